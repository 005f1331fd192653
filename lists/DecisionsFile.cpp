/*
 * Keeps the user's decisions by ID and converts them to and from list positions and a CSV file.
 * decisionIdsOf maps positions to IDs through a list of IDs, and decisionsOf maps them back
 * through a hash of those IDs, counting the IDs it cannot place. formatDecisions writes sorted
 * rows with guarded IDs. parseDecisions checks the header and every later row and throws
 * ListProblem on the first row that fails. readDecisionsFile checks the path, the size and the
 * read before it parses.
 */
#include "lists/DecisionsFile.h"

#include "lists/CsvRows.h"
#include "lists/CsvWrite.h"
#include "lists/ListProblem.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace tarnwick::dedupe {
namespace {

const QString kDifferent = QStringLiteral("different");
const QString kTakenOut = QStringLiteral("taken out");
const QStringList kHeader = {QStringLiteral("Decision"), QStringLiteral("ID"), QStringLiteral("Other ID")};

// The spreadsheet guard of the other outputs, made reversible: an ID it would
// guard, or one that already starts with an apostrophe, gets one more.
QString guarded(const QString &id)
{
    // "=5" becomes "'=5" and "'x" becomes "''x", while "1404" and "-3" stay as they are. unguarded
    // removes exactly one apostrophe, so each ID reads back as written.
    return csv::neutralised(id) != id || id.startsWith(u'\'') ? u'\'' + id : id;
}

QString unguarded(const QString &cell) { return cell.startsWith(u'\'') ? cell.mid(1) : cell; }

// The smaller ID comes first, so a pair has one key in whichever order it arrives.
QPair<QString, QString> ordered(const QString &a, const QString &b) { return a < b ? qMakePair(a, b) : qMakePair(b, a); }

}  // namespace

QStringList recordIds(const ListInput &list)
{
    QStringList ids;
    ids.reserve(list.records.size());
    for (const Record &r : list.records)
        ids.append(r.id);
    return ids;
}

DecisionIds decisionIdsOf(const QStringList &ids, const Decisions &decisions)
{
    // A position outside the list gives an empty ID, and that decision is dropped, as is a pair
    // whose two positions hold one ID.
    const auto idOf = [&](int position) { return position >= 0 && position < ids.size() ? ids[position] : QString(); };
    DecisionIds decided;
    for (const auto &[a, b] : decisions.differentPeople)
        if (const QString x = idOf(a), y = idOf(b); !x.isEmpty() && !y.isEmpty() && x != y)
            decided.different.insert(ordered(x, y));
    for (int m : decisions.takenOut)
        if (const QString x = idOf(m); !x.isEmpty())
            decided.takenOut.insert(x);
    return decided;
}

Decisions decisionsOf(const QStringList &ids, const DecisionIds &decided, int *unknown)
{
    QHash<QString, int> position;
    position.reserve(ids.size());
    // When the list holds an ID twice, the later position replaces the earlier in the hash.
    for (int i = 0; i < int(ids.size()); ++i)
        position.insert(ids[i], i);
    int missing = 0;
    Decisions decisions;
    for (const auto &[x, y] : decided.different) {
        const int a = position.value(x, -1), b = position.value(y, -1);
        // An ID the list lacks, or a pair that maps to one position, is counted and left out.
        if (a < 0 || b < 0 || a == b) {
            ++missing;
            continue;
        }
        decisions.differentPeople.insert({std::min(a, b), std::max(a, b)});
    }
    for (const QString &x : decided.takenOut) {
        const int a = position.value(x, -1);
        if (a < 0)
            ++missing;
        else
            decisions.takenOut.insert(a);
    }
    if (unknown)
        *unknown = missing;
    return decisions;
}

QByteArray formatDecisions(const DecisionIds &ids)
{
    // Sorted, so that the same decisions always give the same file.
    QList<QPair<QString, QString>> different(ids.different.begin(), ids.different.end());
    std::sort(different.begin(), different.end());
    QStringList takenOut(ids.takenOut.begin(), ids.takenOut.end());
    std::sort(takenOut.begin(), takenOut.end());

    // The byte order mark comes first, then the header row.
    QByteArray out(csv::kUtf8Bom);
    csv::appendRow(out, kHeader);
    // The IDs are guarded here already: appendRow leaves an apostrophe alone.
    for (const auto &[a, b] : different)
        csv::appendRow(out, {kDifferent, guarded(a), guarded(b)});
    for (const QString &a : takenOut)
        csv::appendRow(out, {kTakenOut, guarded(a), QString()});
    return out;
}

DecisionIds parseDecisions(QByteArrayView text, const QString &name)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);
    DecisionIds ids;
    bool header = true;
    int badLine = 0;
    // The delimiter is detected, so files saved with a semicolon or a tab are read too. With
    // linesBefore 0, row.line is the file's own line number.
    csv::readRows(text, csv::detectDelimiter(text), 0, [&](csv::Row &&row) {
        QStringList cells = row.cells;
        for (QString &c : cells)
            c = c.trimmed();
        // Padding lets "taken out,1777" without a trailing comma still have three cells. A row
        // with more than three cells fails the size check.
        while (cells.size() < 3)
            cells.append(QString());
        if (header) {
            header = false;
            bool same = !row.broken && cells.size() == 3;
            for (qsizetype i = 0; same && i < 3; ++i)
                same = cells[i].compare(kHeader[i], Qt::CaseInsensitive) == 0;
            // The first row that is not empty must be the header, in any letter case.
            if (!same)
                throw ListProblem(DecisionsNotAFile, {name});
            return true;
        }
        const QString decision = cells[0].toLower();
        const QString a = unguarded(cells[1]), b = unguarded(cells[2]);
        bool good = !row.broken && cells.size() == 3 && !a.isEmpty();
        if (good && decision == kDifferent && !b.isEmpty() && a != b)
            ids.different.insert(ordered(a, b));
        else if (good && decision == kTakenOut && b.isEmpty())
            ids.takenOut.insert(a);
        else
            good = false;
        // The first bad row ends reading, because returning false stops readRows, and its line
        // goes into the message.
        if (!good)
            badLine = row.line;
        return good;
    });
    // No row with content at all, such as an empty file.
    if (header)
        throw ListProblem(DecisionsNotAFile, {name});
    if (badLine > 0)
        throw ListProblem(DecisionsBadLine, {badLine, name});
    return ids;
}

DecisionIds readDecisionsFile(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw ListProblem(ListCannotRead, {path});
    // The size is checked before anything is read; the message gives the limit in MB (64).
    if (file.size() > kDecisionsMaxBytes)
        throw ListProblem(DecisionsTooLarge, {int(kDecisionsMaxBytes >> 20)});
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ListProblem(ListCannotRead, {path});
    // The file name alone, without the folder, goes into the messages.
    return parseDecisions(bytes, QFileInfo(path).fileName());
}

}  // namespace tarnwick::dedupe
