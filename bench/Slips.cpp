/*
 * Makes single typing slips of one-word names taken from labelled pairs, and measures how often
 * the product key still matches the original. It sets this against how often distinct names match
 * each other. Names of one kind are collected and grouped by union-find over same-labelled pairs.
 * Each name gets one slip of each of the four kinds from a seeded generator, and forename slips
 * that spell a known name are counted apart. Every pair of names from different groups is scored
 * to count false matches.
 */
#include "Slips.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <set>

#include "Cp1252.h"
#include "KeyPipeline.h"
#include "text/Language.h"
#include "dict/Dictionary.h"
#include "dict/Store.h"

namespace bench {

namespace {

// Shorter names are left out of both the slip counts and the cross-name counts.
constexpr size_t kMinLetters = 5;
constexpr int kForenameGroup = 12;

// Neighbours on a QWERTY keyboard, by lower-case letter.
const char *neighbours(char c)
{
    static const char *const table[26] = {"qwsz", "vghn", "xdfv", "serfcx", "wsdr", "drtgvc", "ftyhbv", "gyujnb",
                                          "ujko", "huikmn", "jiolm", "kop", "njk", "bhjm", "iklp", "ol",
                                          "wa", "edft", "awedxz", "rfgy", "yhji", "cfgb", "qase", "zsdc",
                                          "tghu", "asx"};
    return c >= 'a' && c <= 'z' ? table[c - 'a'] : nullptr;
}

bool asciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

bool allLetters(const std::string &s)
{
    // Bytes from 0xC0 up count as letters so accented CP-1252 names pass; any digit, space or
    // hyphen excludes the name.
    return std::all_of(s.begin(), s.end(), [](char c) { return asciiLetter(c) || static_cast<unsigned char>(c) >= 0xC0; });
}

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// One slip of the given kind at a random position after the first letter;
// empty when the name has no position where the slip changes it.
std::string slip(const std::string &name, int kind, std::mt19937 &rng)
{
    std::vector<size_t> at;
    // Starting at 1 keeps the first letter untouched; only ASCII letters are slip positions, so
    // accented letters are never slipped.
    for (size_t i = 1; i < name.size(); ++i) {
        if (!asciiLetter(name[i]))
            continue;
        // A swap needs a different ASCII letter after it: in Anna, position 1 (n before n) is
        // skipped and position 2 (n before a) qualifies.
        if (kind == 3 && (i + 1 >= name.size() || lower(name[i + 1]) == lower(name[i]) || !asciiLetter(name[i + 1])))
            continue;
        at.push_back(i);
    }
    if (at.empty())
        return {};
    const size_t i = at[std::uniform_int_distribution<size_t>(0, at.size() - 1)(rng)];
    std::string s = name;
    switch (kind) {
    case 0:
        s.erase(i, 1);
        break;
    case 1:
        // Doubling inserts a copy at position i, so Maria at 2 gives Marria.
        s.insert(i, 1, s[i]);
        break;
    case 2: {
        // The replacement is drawn from the lower-case letter's QWERTY neighbours, so a capital is
        // replaced by a lower-case letter.
        const std::string n = neighbours(lower(s[i]));
        s[i] = n[std::uniform_int_distribution<size_t>(0, n.size() - 1)(rng)];
        break;
    }
    default:
        std::swap(s[i], s[i + 1]);
    }
    return s;
}

// Maps each name to a representative; names never joined are their own roots, and find shortens
// the chain as it returns.
struct UnionFind {
    std::map<std::string, std::string> parent;
    std::string find(const std::string &x)
    {
        auto it = parent.find(x);
        if (it == parent.end() || it->second == x)
            return x;
        return it->second = find(it->second);
    }
    void join(const std::string &a, const std::string &b)
    {
        const std::string ra = find(a), rb = find(b);
        if (ra != rb)
            parent[ra] = rb;
    }
};

}  // namespace

SlipFigures slipFigures(const std::vector<Pair> &pairs, const std::string &kind, int lang, double threshold,
                        unsigned seed, bool list)
{
    // Names spelled in one word; those written as one entity in a labelled pair
    // are one name, whatever the spelling (Catherine, Kathryn, Cathy).
    std::set<std::string> names;
    UnionFind same;
    for (const Pair &p : pairs) {
        if (p.kind != kind)
            continue;
        for (const std::string *t : {&p.text1, &p.text2})
            if (t->size() >= kMinLetters && allLetters(*t))
                names.insert(*t);
        // Joins the raw texts, even short or non-letter ones, so a short form can link two longer
        // spellings into one group.
        if (p.same)
            same.join(p.text1, p.text2);
    }
    const std::vector<std::string> sorted(names.begin(), names.end());
    // A slip of a forename that spells another forename (Denise / Denis,
    // Louise / Louis) cannot be told from that name, and two known forenames
    // of opposite sex are rightly kept apart.
    std::set<std::string> spelled;
    for (const std::string &n : sorted)
        spelled.insert(veskor::dict::Dictionary::keyOf(n));
    const veskor::dict::Dictionary &forenames = veskor::dict::dictionary(veskor::langFrom(lang), kForenameGroup);
    auto anotherName = [&](const std::string &s) {
        const std::string key = veskor::dict::Dictionary::keyOf(s);
        // Only forename slips are tested; a slip counts as another name when its dictionary key
        // matches a collected name or is in the language's forename list.
        return kind == "forenames" && (spelled.count(key) || forenames.lookupKey(key));
    };
    std::vector<std::string> keys;
    // The originals' keys are computed once and reused for every slip and every cross pair.
    for (const std::string &n : sorted)
        keys.push_back(productKey(kind, n, lang));

    SlipFigures f;
    // One generator for the whole run, so the same seed and pairs give the same slips.
    std::mt19937 rng(seed);
    for (size_t i = 0; i < sorted.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            const std::string s = slip(sorted[i], k, rng);
            // Empty means the name had no position for this kind; a result equal to the name is
            // not counted either.
            if (s.empty() || s == sorted[i])
                continue;
            const std::string key = productKey(kind, s, lang);
            const int score = matchIt(keys[i], key);
            if (anotherName(s)) {
                ++f.otherNames;
                f.otherNamesFound += score >= threshold;
                if (list && score < threshold)
                    std::printf("    slip %s %-9s %3d %s / %s spells another name, left out\n", kLangFolders[lang - 1],
                                kSlipKinds[k], score, toUtf8(sorted[i]).c_str(), toUtf8(s).c_str());
                continue;
            }
            ++f.slips;
            ++f.byKind[k];
            if (score >= threshold) {
                ++f.slipsFound;
                ++f.foundByKind[k];
            } else if (list) {
                std::printf("    slip %s %-9s %3d %s / %s | %s | %s\n", kLangFolders[lang - 1], kSlipKinds[k], score,
                            toUtf8(sorted[i]).c_str(), toUtf8(s).c_str(), keys[i].c_str(), key.c_str());
            }
        }
    for (size_t i = 0; i < sorted.size(); ++i)
        for (size_t j = i + 1; j < sorted.size(); ++j) {
            // Two spellings of one entity are not counted as different names.
            if (same.find(sorted[i]) == same.find(sorted[j]))
                continue;
            ++f.others;
            const int score = matchIt(keys[i], keys[j]);
            if (score >= threshold) {
                ++f.othersFound;
                if (list)
                    std::printf("    other %s %3d %s / %s | %s | %s\n", kLangFolders[lang - 1], score,
                                toUtf8(sorted[i]).c_str(), toUtf8(sorted[j]).c_str(), keys[i].c_str(), keys[j].c_str());
            }
        }
    return f;
}

}  // namespace bench
