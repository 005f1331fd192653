/*
 * Strips titles (Leading) or name suffixes (Trailing) from one end of a name by having the engine
 * exclude that word group. It tries the contact's language first, then languages 1 to 5 in turn,
 * and returns the first result that ends on whole words at that end of the name; otherwise the
 * name comes back unchanged.
 */
#include "NameTitles.h"

#include "DedupeText.h"
#include "engine/Engine.h"

namespace tarnwick::dedupe {

QString withoutTitles(Engine &engine, const QString &name, int lang, TitleSide side)
{
    const QString words = name.simplified();
    if (!words.contains(u' '))
        return name;
    const int group = side == TitleSide::Leading ? ElementGroup::NamePrefix : ElementGroup::NameSuffix;
    const QString all = folded(words);
    for (int i = 0; i <= 5; ++i) {
        const int l = i == 0 ? lang : i;
        if (i > 0 && l == lang)
            continue;
        const QString kept = engine.exclude(words, l, group).simplified();
        // An empty result would mean every word went; a result no shorter means nothing was found
        // in this language.
        if (kept.isEmpty() || kept.size() >= words.size())
            continue;
        const QString rest = folded(kept);
        if (rest.isEmpty())
            continue;
        // The words left must be the name's own end, after (or before) whole words.
        const bool atEnd = side == TitleSide::Leading
                               ? all.endsWith(rest) && all.size() > rest.size() && all[all.size() - rest.size() - 1] == u' '
                               : all.startsWith(rest) && all.size() > rest.size() && all[rest.size()] == u' ';
        if (atEnd)
            return kept;
    }
    return name;
}

}  // namespace tarnwick::dedupe
