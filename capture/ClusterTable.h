#pragma once
// What the whole-list results window shows, worked out without widgets: the
// columns a list carries, which values of a group agree, and the evidence of
// a scored pair in words.
#include "lists/Dedupe.h"

#include <QList>
#include <QLocale>
#include <QString>

#include <utility>

namespace tarnwick {

// A column of the results: a contact line 0-11, dedupe::kExtraColumn + k for
// extra column k, or dedupe::kLanguageColumn.
struct ResultColumn {
    int source = 0;
    QString header;
};

// The twelve fields that hold a value in some contact, then the extra
// columns, then the language when the list gave one; headers in `language`.
QList<ResultColumn> resultColumns(const dedupe::ListInput &list, int language);
// A contact's value in a column; its language named in `language`.
QString columnValue(const dedupe::Record &record, int source, int language);
// The compared field a column feeds, or -1 (the language, free text...).
int fieldOfColumn(const dedupe::ListInput &list, int source);
// Whether a pair's level on `field` reads its two values as the same one
// (the evidence's "agrees exactly", "the same number"...).
bool readsAsSame(dedupe::Field field, int level);
// A value in the form two values of its column are compared in for the marks:
// a date of birth as the date it reads as, a post code, telephone number or
// identifier without its spaces and punctuation.
QString comparableValue(const dedupe::ListInput &list, int source, const QString &value);

// A member's value in its group: none, the only value (the others are empty:
// nothing to compare), one another member shares (values compared without
// case and extra spaces, or two the comparison read as the same: a pair of
// positions in `same`), or one that another member contradicts.
enum class Agreement { Empty, Alone, Agrees, Differs };
QList<Agreement> agreementOf(const QStringList &values, const QList<std::pair<int, int>> &same = {});

// Numbers and probabilities as the language writes them.
QLocale localeOf(int language);
QString percentText(int language, double probability);

// One field of a pair's evidence.
struct EvidenceRow {
    dedupe::Field field;
    QString name, valueA, valueB, level, weight, reason;
    bool missing = false;
};
// The fields the list carries, in field order, in `language`.
QList<EvidenceRow> evidenceRows(const dedupe::ListInput &list, const dedupe::Model &model,
                                const dedupe::ScoredPair &pair, int language);
// What the user should know of the model behind the groups: a check it
// failed after learning (the fallback then in use), and whether the list was
// read as one of households. Empty when neither.
QString modelNotice(const dedupe::ListInput &list, const dedupe::Model &model, int language);

// The agreement a level stands for, in words.
QString levelText(int language, dedupe::Field field, int level, int levels, bool swappedNames);

}  // namespace tarnwick
