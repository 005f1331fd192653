#pragma once
// The user's corrections of a whole-list result kept apart from the result:
// by the list's own IDs, not by positions, so that they still mean the same
// contacts when the list is read again (another day, with rows added or
// removed), and a review can go on where it stopped.
//
// The decisions file is CSV (UTF-8 with BOM, comma, CR LF when written; a
// semicolon or tab and LF are read too):
//
//     Decision,ID,Other ID
//     different,1404,1813
//     taken out,1777,
//
// "different": the two contacts are not one person, never in one group;
// "taken out": the contact stands alone. An ID a spreadsheet would run as a
// formula, or one that starts with an apostrophe, is written after an extra
// apostrophe, which reading takes off again.
#include "lists/Dedupe.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

namespace tarnwick::dedupe {

struct DecisionIds {
    QSet<QPair<QString, QString>> different;  // first < second
    QSet<QString> takenOut;
    bool isEmpty() const { return different.isEmpty() && takenOut.isEmpty(); }
    bool operator==(const DecisionIds &) const = default;
};

// The catalogue keys of a decisions file that cannot be used (ListProblem);
// the file's own problems, beside ListCannotRead (175, the path).
enum DecisionsProblemKey {
    DecisionsNotAFile = 404,  // %1 the file name: its first line is not the decisions header
    DecisionsBadLine = 405,   // %1 the line, %2 the file name
    DecisionsTooLarge = 406,  // %1 the size limit in MB
};
inline constexpr qint64 kDecisionsMaxBytes = 64ll << 20;

// Decisions by ID and back; `ids` holds each list position's ID (recordIds
// gives the list's own). An ID the list does not hold is left aside and
// counted in `unknown` (a contact deleted since, or another list's file).
QStringList recordIds(const ListInput &list);
DecisionIds decisionIdsOf(const QStringList &ids, const Decisions &decisions);
Decisions decisionsOf(const QStringList &ids, const DecisionIds &decided, int *unknown = nullptr);

QByteArray formatDecisions(const DecisionIds &ids);
// ListProblem (keys above) when the text is not a decisions file or a line
// of it is not a decision; `name` is the file's name for the message.
DecisionIds parseDecisions(QByteArrayView text, const QString &name);
// Also ListProblem ListCannotRead when the file cannot be read.
DecisionIds readDecisionsFile(const QString &path);

}  // namespace tarnwick::dedupe
