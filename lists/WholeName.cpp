#include "WholeName.h"

#include "lists/ContactColumns.h"
#include "engine/Engine.h"

#include <QStringList>

#include <algorithm>

namespace tarnwick {
namespace {

// The engine's word-group calls answer at most this many characters.
constexpr qsizetype kEngineText = 200;
constexpr int kCompanyPattern = 0;
constexpr int kSpanish = 5;

QString joined(const QStringList &words, qsizetype from, qsizetype to)
{
    return words.mid(from, to - from).join(u' ');
}

// Which of `words` the engine left out of `kept`; none when the two cannot be
// lined up word for word (the engine also folds letters it cannot hold).
QList<bool> leftOut(const QStringList &words, const QString &kept)
{
    const QStringList keptWords = kept.split(u' ', Qt::SkipEmptyParts);
    QList<bool> out(words.size(), false);
    qsizetype j = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (j < keptWords.size() && foldedName(keptWords[j]) == foldedName(words[i]))
            ++j;
        else
            out[i] = true;
    }
    if (j != keptWords.size())
        out.fill(false);
    return out;
}

// How many of the first words belong to a group (titles, forenames).
qsizetype leadingInGroup(const QStringList &words, Engine *engine, int language, int group)
{
    if (!engine || words.isEmpty())
        return 0;
    const QString text = words.join(u' ');
    if (text.size() > kEngineText)
        return 0;
    const QList<bool> removed = leftOut(words, engine->exclude(text, language, group));
    return std::find(removed.begin(), removed.end(), false) - removed.begin();
}

bool allCapitals(const QString &word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isLetter(); })
           && std::none_of(word.begin(), word.end(), [](QChar c) { return c.isLower(); });
}

// A surname written in capitals, not initials ("J", "JR", "A.").
bool surnameInCapitals(const QString &word)
{
    return allCapitals(word) && std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); }) >= 3;
}

// A particle written in lower case starts the surname: "Ludwig van Beethoven".
qsizetype particleAt(const QStringList &words)
{
    for (qsizetype i = 1; i + 1 < words.size(); ++i)
        if (!words[i].isEmpty() && words[i][0].isLower())
            return i;
    return -1;
}

// A forename and one word a company pattern takes for a trade's (Peter Bank,
// Marco Banca) is a person of that surname: a company would carry a legal
// form, which Exclude removes, or more words.
bool forenameAndTradeWord(const QString &text, Engine *engine, int language)
{
    QStringList words = QString(text).split(u' ', Qt::SkipEmptyParts);
    words = words.mid(leadingInGroup(words, engine, language, ElementGroup::NamePrefix));
    if (words.size() != 2 || leadingInGroup(words, engine, language, ElementGroup::Name) != 1)
        return false;
    const QList<bool> removed = leftOut(words, engine->exclude(words.join(u' '), language, ElementGroup::Business));
    return removed.size() == 2 && !removed[0] && !removed[1];
}

}  // namespace

NameParts splitWholeName(const QString &whole, Engine *engine, int language)
{
    NameParts parts;
    const QString text = whole.simplified();
    if (text.isEmpty())
        return parts;
    if (engine && text.size() <= kEngineText && engine->patternMatch(text, language, kCompanyPattern) != 0
        && !forenameAndTradeWord(text, engine, language)) {
        parts.company = text;
        return parts;
    }
    // "Rossi, Anna", "Rossi, Dr Anna": the surname first, then a comma.
    if (const qsizetype comma = text.indexOf(u','); comma > 0) {
        QString rest = text.mid(comma + 1);
        const QStringList words = rest.replace(u',', u' ').split(u' ', Qt::SkipEmptyParts);
        const qsizetype titles = leadingInGroup(words, engine, language, ElementGroup::NamePrefix);
        parts.surname = text.left(comma).trimmed();
        parts.title = joined(words, 0, titles);
        parts.firstName = joined(words, titles, words.size());
        return parts;
    }
    QStringList words = QString(text).replace(u',', u' ').split(u' ', Qt::SkipEmptyParts);
    // Titles lead, and leave a surname behind them.
    const qsizetype titles =
        std::min(leadingInGroup(words, engine, language, ElementGroup::NamePrefix), words.size() - 1);
    parts.title = joined(words, 0, titles);
    words = words.mid(titles);
    qsizetype surnameFrom = words.size() - 1;
    if (words.size() > 1 && surnameInCapitals(words[0]) && !allCapitals(words.last())) {
        // "DUPONT Jean": the surname in capitals comes first.
        const qsizetype capitals =
            std::find_if(words.begin(), words.end(), [](const QString &w) { return !allCapitals(w); }) - words.begin();
        parts.surname = joined(words, 0, capitals);
        parts.firstName = joined(words, capitals, words.size());
        return parts;
    }
    // Spanish names carry two surnames: the forenames come first ("José Luis",
    // "María del Carmen"), the rest is the surname.
    const qsizetype forenames =
        language == kSpanish && words.size() > 2 ? leadingInGroup(words, engine, language, ElementGroup::Name) : 0;
    if (forenames > 0)
        surnameFrom = std::min(forenames, words.size() - 1);
    else if (const qsizetype particle = particleAt(words); particle > 0)
        surnameFrom = particle;
    parts.firstName = joined(words, 0, surnameFrom);
    parts.surname = joined(words, surnameFrom, words.size());
    return parts;
}

}  // namespace tarnwick
