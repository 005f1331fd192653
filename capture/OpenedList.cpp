/*
 * Builds the store that follows the opened list's contacts by grid ID, and turns the grid back
 * into the whole-list search's input. fromFile() copies the file's columns and keeps extras and
 * languages under IDs 1..N, the grid's own numbering, plus the file's IDs when they differ.
 * decisionId() maps a grid ID to the one decisions are kept under, and listInputOf() joins each
 * grid row with what is stored for its ID.
 */
#include "OpenedList.h"

#include "ContactGrid.h"
#include "widgets/TAdvStringGrid.h"
#include "lists/DecisionsFile.h"
#include "lists/ListInput.h"

#include <QFileInfo>

#include <algorithm>

namespace tarnwick {
namespace {

// The program's own names of the contact fields, as its lists are headed.
const char *const kFieldNames[contact::kFieldCount] = {"Title",   "FirstName", "Surname",  "Position",
                                                       "CompanyName", "Address1", "Address2", "Town",
                                                       "County",  "PostCode",  "TelephoneNo", "EMailAddress"};

}  // namespace

OpenedList OpenedList::fromFile(const QString &path, const ContactList &list)
{
    OpenedList opened;
    opened.fileName = QFileInfo(path).fileName();
    opened.path = path;
    opened.roles = list.roles;
    opened.examples = list.examples;
    opened.extraHeaders = list.extraHeaders;
    opened.extraKinds = list.extraKinds;
    opened.header = list.header;
    opened.headerSource = list.headerSource;
    opened.byId.reserve(list.contacts.size());
    for (qsizetype i = 0; i < list.contacts.size(); ++i) {
        Extras extras{list.extras.value(i), list.languages.value(i)};
        // A contact with neither extra values nor a language gets no entry. Index 0 is stored
        // under "1", the ID the grid gives it.
        if (!extras.values.isEmpty() || extras.language != 0)
            opened.byId.insert(QString::number(i + 1), std::move(extras));
    }
    // The IDs exactly as the tool gives them, from the tool's own reading.
    const dedupe::ListInput asTheToolReadsIt = dedupe::toListInput(list, 1);
    opened.idExtra = asTheToolReadsIt.idExtra;
    opened.fileContacts = int(asTheToolReadsIt.records.size());
    // The file's IDs are kept only when one differs from its position. With "1", "2", "5" the
    // third differs, so all three are kept, and the loop stops once they are.
    for (int i = 0; i < opened.fileContacts && opened.fileIds.isEmpty(); ++i)
        if (asTheToolReadsIt.records[i].id != QString::number(i + 1))
            opened.fileIds = dedupe::recordIds(asTheToolReadsIt);
    return opened;
}

QString OpenedList::decisionId(const QString &gridId) const
{
    if (path.isEmpty())
        return gridId;
    bool number = false;
    const int n = gridId.toInt(&number);
    // With 100 file contacts, grid ID "101" becomes "added 101". "7" gives the file's seventh ID,
    // or "7" itself when no file IDs were kept.
    if (!number || n < 1 || n > fileContacts)
        return QStringLiteral("added ") + gridId;
    return fileIds.isEmpty() ? gridId : fileIds.at(n - 1);
}

dedupe::ListInput listInputOf(const TAdvStringGrid &grid, const OpenedList &opened, int engineLanguage)
{
    dedupe::ListInput input;
    input.extraHeaders = opened.extraHeaders;
    input.extraKinds = opened.extraKinds;
    input.header = opened.header;
    input.headerSource = opened.headerSource;
    input.engineLanguage = engineLanguage;
    const int end = entryRow(&grid);
    // Rows 1 up to, but not including, the entry row are contacts, so one less than the entry row
    // counts them.
    input.records.reserve(end - 1);
    for (int row = 1; row < end; ++row) {
        dedupe::Record record;
        record.id = grid.cell(row, contact::kIdColumn);
        record.fields = rowFields(&grid, row);
        // A contact added since the list was read has no entry and gets no extras from the store.
        const auto it = opened.byId.constFind(record.id);
        if (it != opened.byId.cend()) {
            record.extra = it->values;
            record.language = it->language;
        }
        // Every record carries a value, maybe empty, for every extra column.
        while (record.extra.size() < input.extraHeaders.size())
            record.extra.append(QString());
        input.records.append(std::move(record));
    }
    // A field typed in since the list was opened, in a column the file does
    // not have, is written under the program's own name rather than lost.
    if (!input.header.isEmpty())
        for (int line = 0; line < contact::kFieldCount; ++line)
            if (!input.headerSource.contains(line) &&
                std::any_of(input.records.cbegin(), input.records.cend(),
                            [line](const dedupe::Record &r) { return !r.fields[size_t(line)].trimmed().isEmpty(); })) {
                // New columns are appended at the end, so existing columns keep their places;
                // headerSource records which field line each new column holds.
                input.header.append(QLatin1String(kFieldNames[line]));
                input.headerSource.append(line);
            }
    return input;
}

}  // namespace tarnwick
