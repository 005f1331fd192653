/*
 * Splits a trailing generation mark (junior, senior, II and the like in five languages) off a
 * name. The engine first normalises the name as a name suffix; the result is folded, and each mark
 * is tried in table order as the last whole words. The name returned is the normalised words
 * before the mark. generationsApart then tells whether two marks name different people of one
 * kind.
 */
#include "NameGeneration.h"

#include "DedupeText.h"
#include "engine/Engine.h"

#include <QStringList>

namespace tarnwick::dedupe {
namespace {

enum Generation { kNoMark, kYounger, kElder, kSecond, kThird, kFourth };

// The written-out marks of the five languages, folded.
struct Mark {
    const char *words;
    Generation generation;
};
constexpr Mark kMarks[] = {
    {"junior", kYounger},     {"fils", kYounger},  {"le jeune", kYounger}, {"der jungere", kYounger},
    {"hijo", kYounger},       {"cadet", kYounger}, {"senior", kElder},     {"pere", kElder},
    {"der altere", kElder},   {"padre", kElder},   {"aine", kElder},
    {"ii", kSecond},          {"iii", kThird},     {"iv", kFourth},
};

bool isNumeral(int g) { return g >= kSecond; }

}  // namespace

NameGeneration splitGeneration(Engine &engine, const QString &text, int lang)
{
    NameGeneration out{text, kNoMark};
    // A single word leaves no name in front of a mark.
    if (!text.contains(u' '))
        return out;
    const QString written = engine.normalise(text, lang, ElementGroup::NameSuffix);
    const QStringList words = written.split(u' ', Qt::SkipEmptyParts);
    const QString all = folded(written);
    for (const Mark &m : kMarks) {
        const QLatin1StringView mark(m.words);
        // The mark must follow a space: folded "smith iii" ends in "ii", but it is preceded by
        // "i", so only "iii" matches.
        if (all.size() <= mark.size() || !all.endsWith(mark) || all[all.size() - mark.size() - 1] != u' ')
            continue;
        const qsizetype markWords = mark.count(u' ') + 1;
        // At least one word must remain for the name.
        if (words.size() <= markWords)
            continue;
        out.name = words.first(words.size() - markWords).join(u' ');
        out.generation = m.generation;
        return out;
    }
    return out;
}

bool generationsApart(int a, int b)
{
    // Junior and Senior are apart, as are II and III; Junior and II are not, since only marks of
    // the same kind are compared, and an unmarked name is never apart.
    if (a == kNoMark || b == kNoMark || a == b)
        return false;
    return isNumeral(a) == isNumeral(b);
}

}  // namespace tarnwick::dedupe
