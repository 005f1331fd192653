/*
 * Turns a read contact list into the de-duplication's input. It copies headers and kinds, padding
 * missing kinds with Other, then looks for an ID column, but only when every contact has a row of
 * extras. Each record takes its contact's fields, extras and language, plus an ID. The ID comes
 * from that column, or else from the row number, shifted by the rejected rows that stand before
 * the contact's line.
 */
#include "ListInput.h"

#include "ContactColumns.h"

#include <QSet>

namespace tarnwick::dedupe {
namespace {

bool namesId(const QString &header)
{
    static const QStringList kNames = {u"id"_qs, u"recid"_qs, u"recordid"_qs, u"contactid"_qs, u"idcontact"_qs,
                                       u"kontaktid"_qs, u"idcontatto"_qs, u"idcontacto"_qs};
    // The header is folded with foldedName before the lookup, so the list holds only folded forms.
    return kNames.contains(foldedName(header));
}

// Every contact has a value in extra column k and no two share it.
bool uniqueIds(const ContactList &list, qsizetype k)
{
    QSet<QString> seen;
    for (const QStringList &row : list.extras) {
        // A row too short to reach column k counts as empty, so it rules the column out.
        const QString v = k < row.size() ? row[k].trimmed() : QString();
        if (v.isEmpty() || seen.contains(v))
            return false;
        seen.insert(v);
    }
    // With no rows of extras at all there is no ID column.
    return !list.extras.isEmpty();
}

// The extra column that holds unique IDs, -1 when none does: the row-ID
// column of the roles, or for a list without roles one named so.
int idColumn(const ContactList &list)
{
    if (!list.roles.isEmpty()) {
        // With no RowId role the index equals roles.size(), and headerSource.value then gives -1,
        // so no column is found.
        const qsizetype column = std::find_if(list.roles.begin(), list.roles.end(), [](const ColumnRoleChoice &c) {
                                     return c.role == ColumnRole::RowId;
                                 }) - list.roles.begin();
        const int source = list.headerSource.value(column, -1);
        // Sources from kExtraColumn up are extra columns: a source of 103 is extra column 3.
        const qsizetype k = source - kExtraColumn;
        return source >= kExtraColumn && uniqueIds(list, k) ? int(k) : -1;
    }
    for (qsizetype k = 0; k < list.extraHeaders.size(); ++k)
        if (namesId(list.extraHeaders[k]) && uniqueIds(list, k))
            return int(k);
    return -1;
}

}  // namespace

ListInput toListInput(const ContactList &list, int engineLanguage)
{
    ListInput in;
    in.engineLanguage = engineLanguage;
    in.extraHeaders = list.extraHeaders;
    in.extraKinds = list.extraKinds;
    while (in.extraKinds.size() < in.extraHeaders.size())
        in.extraKinds.append(ExtraKind::Other);
    in.header = list.header;
    in.headerSource = list.headerSource;
    // Requiring an extras row per contact, together with uniqueIds checking each row's length,
    // keeps r.extra[ids] below in range.
    const int ids = list.extras.size() == list.contacts.size() ? idColumn(list) : -1;
    in.idExtra = ids;
    QList<int> rejectedLines;
    for (const ContactListRejection &r : list.rejected)
        rejectedLines.append(r.line);
    std::sort(rejectedLines.begin(), rejectedLines.end());
    in.records.reserve(list.contacts.size());
    qsizetype rejectedBefore = 0;
    for (qsizetype i = 0; i < list.contacts.size(); ++i) {
        Record r;
        r.fields = list.contacts[i];
        if (i < list.extras.size())
            r.extra = list.extras[i];
        r.language = i < list.languages.size() ? list.languages[i] : 0;
        if (ids >= 0) {
            r.id = r.extra[ids].trimmed();
        } else {
            const int line = i < list.lines.size() ? list.lines[i] : 0;
            // The count only moves forward, so it relies on the contacts' lines rising through the
            // list.
            while (rejectedBefore < rejectedLines.size() && rejectedLines[rejectedBefore] < line)
                ++rejectedBefore;
            // For example, the third contact (i = 2) with one rejected line before its own gets ID
            // "4"; a missing line number counts as 0, with no rejections before it.
            r.id = QString::number(i + 1 + rejectedBefore);
        }
        in.records.append(std::move(r));
    }
    return in;
}

}  // namespace tarnwick::dedupe
