#include "RelationsBuilder.h"

#include "ShortForms.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "dict/Forenames.h"
#include "dict/Store.h"
#include "match/EditDistance.h"
#include "phonetic/Encoder.h"
#include "phonetic/Phonetic.h"
#include "text/Charset.h"
#include "text/Keyboard.h"

namespace veskor::match {

namespace {

constexpr int kForenames = 12;
// Keys at least this alike would score as one name; a man's and a woman's
// forename this close are marked as two people.
constexpr float kLookAlike = 0.5f;
constexpr size_t kShortKey = 4;

// The key word GeneratePHK writes for a one-word form, folded as scoring folds
// it; empty for forms that key to several words, unless joined: then their
// key words run together, as scoring lays a text's words out.
std::string keyWord(const std::string &form, Lang lang, bool marks = true, bool joined = false)
{
    char key[256];
    if (marks)
        phonetic::generateListedKey(form.c_str(), lang, key, 255);
    else
        phonetic::generatePlainKey(form.c_str(), lang, key, 255);
    std::string k;
    for (const char *p = key; *p; ++p) {
        if (*p == ' ' && !joined)
            return {};
        if (*p != '.' && *p != '?' && *p != ' ')
            k.push_back(static_cast<char>(*p >= 'A' && *p <= 'Z' ? *p - 'A' + 'a' : *p));
    }
    return k;
}

// A word of the other side, ready for many comparisons.
struct Prepared {
    std::string key;
    bool own;
    PatternMasks masks;
};

float alike(const std::string &a, const Prepared &b)
{
    if (a.empty() || b.key.empty() || a.size() > kMaxWordChars || b.key.size() > kMaxWordChars)
        return 0;
    const int d = osaDistance(b.masks, static_cast<int>(b.key.size()), a.data(), static_cast<int>(a.size()));
    const size_t longer = a.size() > b.key.size() ? a.size() : b.key.size();
    return 1.0f - static_cast<float>(d) / static_cast<float>(longer);
}

std::uint64_t hashOf(const std::string &k) { return Relations::hashOf(k.data(), static_cast<int>(k.size())); }

// Pass 0: the names every form stands for; pass 1: look-alikes of the other gender.
void addLanguage(RelationsBuilder &r, Lang lang, int pass)
{
    const dict::Dictionary &names = dict::dictionary(lang, kForenames);
    struct Named {
        std::string key;
        char gender;
        bool own;  // from the language's own forenames
    };
    std::vector<Named> named;
    for (size_t i = 0; pass == 0 && i < names.size(); ++i) {
        const dict::Entry &e = names.entry(i);
        if (e.shared) {
            const std::string own = keyWord(e.canonical, lang);
            for (std::uint32_t t : e.targets) {
                const std::string target = keyWord(names.entry(t).canonical, lang);
                if (!own.empty() && !target.empty() && own != target)
                    r.add(own, target, Relation::SameName);
            }
        }
        if (e.shared)
            continue;
        const std::string canonical = keyWord(e.canonical, lang, true, true);
        for (const std::string &form : e.forms) {
            const std::string k = keyWord(form, lang);
            if (k.empty())
                continue;
            if (!canonical.empty() && k != canonical)
                r.add(k, canonical, Relation::SameName);
        }
    }
    if (pass == 0)
        return;
    // Names of the same sex that only their marks key apart (John / Jonah).
    std::map<std::pair<std::string, char>, std::vector<std::string>> soundAlike;
    char plain[256];
    for (size_t i = 0; i < names.size(); ++i) {
        const dict::Entry &e = names.entry(i);
        if (e.shared || (e.gender != 'M' && e.gender != 'F'))
            continue;
        const std::string k = keyWord(e.canonical, lang);
        if (k.empty())
            continue;
        phonetic::generatePlainKey(e.canonical.c_str(), lang, plain, 255);
        soundAlike[{plain, e.gender}].push_back(k);
    }
    for (const auto &[plainKey, keyed] : soundAlike)
        for (size_t a = 0; a < keyed.size(); ++a)
            for (size_t b = a + 1; b < keyed.size(); ++b)
                if (keyed[a] != keyed[b])
                    r.add(keyed[a], keyed[b], Relation::OtherName);
    std::set<std::pair<std::string, char>> seen;
    dict::forEachGenderedForename(lang, [&](const std::string &form, char gender, bool own) {
        std::string k = keyWord(form, lang);
        if (!k.empty() && seen.emplace(k, gender).second)
            named.push_back({std::move(k), gender, own});
    });
    // Women's keys by their first two letters: look-alikes that begin apart
    // are told apart by the letters already.
    const auto bucketOf = [](const std::string &k) { return k.substr(0, 2); };
    std::map<std::string, std::vector<Prepared>> women;
    for (const Named &f : named)
        if (f.gender == 'F' && f.key.size() <= kMaxWordChars) {
            Prepared p{f.key, f.own, {}};
            buildMasks(p.key.data(), static_cast<int>(p.key.size()), p.masks);
            women[bucketOf(f.key)].push_back(std::move(p));
        }
    for (const Named &m : named) {
        if (m.gender != 'M')
            continue;
        const auto bucket = women.find(bucketOf(m.key));
        if (bucket == women.end())
            continue;
        for (const Prepared &f : bucket->second) {
            const size_t longer = m.key.size() > f.key.size() ? m.key.size() : f.key.size();
            const size_t shorter = m.key.size() + f.key.size() - longer;
            if (f.key == m.key || static_cast<float>(shorter) < kLookAlike * static_cast<float>(longer))
                continue;
            // Keys of three letters say little: only the language's own names may
            // set them apart (Jan / Jana), not a form borrowed from another.
            if (shorter < kShortKey && !(m.own && f.own))
                continue;
            if (alike(m.key, f) >= kLookAlike && r.between(hashOf(m.key), hashOf(f.key)) == Relation::None)
                r.add(m.key, f.key, Relation::OtherGender);
        }
    }
}

// A form with one typing slip after its first letter:
// a letter dropped, doubled, swapped with the next or struck next to it.
template <typename Visit>
void forEachSlip(const std::string &form, Visit visit)
{
    std::string v;
    for (size_t i = 1; i < form.size(); ++i) {
        v = form;
        v.erase(i, 1);
        visit(v);
        v = form;
        v.insert(i, 1, form[i]);
        visit(v);
        if (i + 1 < form.size() && form[i] != form[i + 1]) {
            v = form;
            std::swap(v[i], v[i + 1]);
            visit(v);
        }
        const char lower = form[i] >= 'A' && form[i] <= 'Z' ? static_cast<char>(form[i] - 'A' + 'a') : form[i];
        for (const char *n = text::keyboardNeighbours(lower); *n; ++n) {
            v = form;
            v[i] = *n;
            visit(v);
        }
    }
}

bool oneWordOfLetters(const std::string &form)
{
    for (char c : form)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0xC0))
            return false;
    return true;
}

bool hasVowel(const std::string &word)
{
    for (char c : word) {
        const auto b = text::foldBase(static_cast<text::Byte>(c));
        if (b == 'a' || b == 'e' || b == 'i' || b == 'o' || b == 'u' || b == 'y')
            return true;
    }
    return false;
}

// The key word of a word of letters, as scoring folds it.
std::string soundsOf(const std::string &word, const phonetic::Encoder &encoder)
{
    char sounds[phonetic::kMaxWordKey];
    const int n = encoder.encode(reinterpret_cast<const unsigned char *>(word.data()), static_cast<int>(word.size()),
                                 sounds, false);
    std::string k(sounds, static_cast<size_t>(n));
    for (char &c : k)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return k;
}

// Keys at least this alike already score as one name.
constexpr float kSlipAlike = 0.8f;
constexpr size_t kMinSlipLetters = 4;
// Shorter keys are shared by too many different words to take one for a slip.
constexpr size_t kMinSlipKey = 3;

// Pass 2: every one-word form's slipped spellings whose keys fall apart from
// the name's key (a rule that no longer fires, a nickname no longer expanded).
// A slip that spells another known name's key is that name, not a slip.
void addSlips(RelationsBuilder &r, Lang lang)
{
    const dict::Dictionary &names = dict::dictionary(lang, kForenames);
    const phonetic::Encoder &encoder = phonetic::encoderFor(lang);
    // Keys of the names people are called by: a written abbreviation ("Jos",
    // "Wm") is no name a slip could be taken for.
    std::unordered_set<std::string> known;
    for (size_t i = 0; i < names.size(); ++i)
        for (const std::string &form : names.entry(i).forms)
            if (form != names.entry(i).shortForm)
                known.insert(keyWord(form, lang));
    dict::forEachGenderedForename(lang, [&](const std::string &form, char, bool) { known.insert(keyWord(form, lang)); });
    for (const std::string &k : known)
        if (!k.empty())
            r.addName(k);
    for (size_t i = 0; i < names.size(); ++i) {
        const dict::Entry &e = names.entry(i);
        if (e.shared)
            continue;
        // A nickname of a name of two words (Chema: José María) meets it whole.
        const std::string canonical = keyWord(e.canonical, lang, true, true);
        for (const std::string &form : e.forms) {
            if (form.size() < kMinSlipLetters || !oneWordOfLetters(form))
                continue;
            const std::string own = keyWord(form, lang);
            std::vector<Prepared> targets;
            for (const std::string *t : {&canonical, &own})
                if (!t->empty() && t->size() <= kMaxWordChars && (targets.empty() || targets[0].key != *t)) {
                    Prepared p{*t, true, {}};
                    buildMasks(p.key.data(), static_cast<int>(p.key.size()), p.masks);
                    targets.push_back(std::move(p));
                }
            // A slipped spelling is no listed form: its key carries no marks
            // but the '?' that keying drops here anyway, and a word with vowels
            // keys as its letters sound (no number, no word cut short).
            forEachSlip(form, [&](const std::string &slip) {
                const std::string k = hasVowel(slip) ? soundsOf(slip, encoder) : keyWord(slip, lang, false);
                if (k.size() < kMinSlipKey)
                    return;
                const Relation r2 = known.count(k) ? Relation::SlipIfUnknown : Relation::Slip;
                for (const Prepared &t : targets)
                    if (k[0] != t.key[0] || alike(k, t) < kSlipAlike)
                        r.add(k, t.key, r2);
            });
        }
    }
}

// Pass 3: short forms made by rule (ShortForms.h) and the name they are cut
// from, after the listed nicknames and the look-alikes, so that a listed pair
// keeps its level and two people held apart stay apart. A short form that
// spells or keys like another name of its own (Martin from Martina, Marion
// from Marie) is that name, not a short form.
void addShortForms(RelationsBuilder &r, Lang lang, const std::unordered_set<std::string> &fullNames)
{
    const dict::Dictionary &names = dict::dictionary(lang, kForenames);
    // The language's names and nicknames, keyed, with their entry: a cut that
    // keys like one belongs to it (Jack is John's, not Jackson's), unless it is
    // a nickname of a name that begins or ends as this one does: then it is
    // both names' short form (Christy: Christopher, Christine; Tina: Christina,
    // Martina), as a `*` line would list it. A name of its own stays its own.
    constexpr size_t kSeveral = ~size_t{0};
    std::unordered_map<std::string, size_t> listed;
    std::unordered_set<std::string> ownNames;
    for (size_t i = 0; i < names.size(); ++i)
        if (!names.entry(i).shared) {
            ownNames.insert(keyWord(names.entry(i).canonical, lang));
            for (const std::string &form : names.entry(i).forms) {
                const auto [at, fresh] = listed.emplace(keyWord(form, lang), i);
                if (!fresh && at->second != i)
                    at->second = kSeveral;
            }
        }
    const auto sharesEnd = [](const std::string &a, const std::string &b) {
        const std::string x = dict::Dictionary::keyOf(a), y = dict::Dictionary::keyOf(b);
        constexpr size_t kShared = 3;
        return x.size() >= kShared && y.size() >= kShared &&
               (x.compare(0, kShared, y, 0, kShared) == 0 ||
                x.compare(x.size() - kShared, kShared, y, y.size() - kShared, kShared) == 0);
    };
    for (size_t i = 0; i < names.size(); ++i) {
        const dict::Entry &e = names.entry(i);
        if (e.shared)
            continue;
        const std::string canonical = keyWord(e.canonical, lang, true, true);
        for (const std::string &form : e.forms) {
            // The name and its other spellings, not its nicknames.
            if (!oneWordOfLetters(form) || form.size() + 1 < e.canonical.size() || form == e.shortForm)
                continue;
            const std::string own = keyWord(form, lang);
            for (const std::string &cut : shortFormsOf(form, lang, e.gender)) {
                if (fullNames.count(dict::Dictionary::keyOf(cut)))
                    continue;
                const std::string k = keyWord(cut, lang);
                if (k.size() < 2 || k == own || k == canonical)
                    continue;
                if (const auto at = listed.find(k); at != listed.end() && at->second != i &&
                    (at->second == kSeveral || ownNames.count(k) ||
                     !sharesEnd(names.entry(at->second).canonical, e.canonical)))
                    continue;
                // The name's own key: its other spellings' keys reach it through Normalise.
                if (!canonical.empty())
                    r.add(k, canonical, Relation::ShortForm);
            }
        }
    }
}

}  // namespace

std::uint64_t RelationsBuilder::pairKey(std::uint64_t a, std::uint64_t b)
{
    if (a > b) {
        const std::uint64_t t = a;
        a = b;
        b = t;
    }
    return ((a * 0x9E3779B97F4A7C15ull) ^ (b + 0x632BE59BD9B4E019ull + (a << 6) + (a >> 2))) | 1u;
}

Relation RelationsBuilder::between(std::uint64_t a, std::uint64_t b) const
{
    if (keys_.empty())
        return Relation::None;
    const std::uint64_t k = pairKey(a, b);
    for (size_t i = k & (keys_.size() - 1);; i = (i + 1) & (keys_.size() - 1)) {
        if (keys_[i] == 0)
            return Relation::None;
        if (keys_[i] == k)
            return values_[i];
    }
}

void RelationsBuilder::add(const std::string &wordA, const std::string &wordB, Relation r)
{
    const std::uint64_t a = Relations::hashOf(wordA.data(), static_cast<int>(wordA.size()));
    const std::uint64_t b = Relations::hashOf(wordB.data(), static_cast<int>(wordB.size()));
    const std::uint64_t k = pairKey(a, b);
    if (const Relation known = between(a, b); known != Relation::None) {
        // The first relation found wins (a nickname before a look-alike), but
        // a slip in one language is not undone by a known name in another, and
        // two people whose keys a slip joins stay two only while both are known.
        const bool slip = r == Relation::Slip || r == Relation::SlipIfUnknown;
        const Relation upgraded = known == Relation::SlipIfUnknown && r == Relation::Slip ? r
                                  : holdsApart(known) && slip                            ? Relation::ApartUnlessSlip
                                                                                         : known;
        for (size_t i = k & (keys_.size() - 1); upgraded != known && keys_[i] != 0; i = (i + 1) & (keys_.size() - 1))
            if (keys_[i] == k)
                values_[i] = upgraded;
        return;
    }
    if ((used_ + 1) * 2 > keys_.size())
        grow();
    size_t i = k & (keys_.size() - 1);
    while (keys_[i] != 0)
        i = (i + 1) & (keys_.size() - 1);
    keys_[i] = k;
    values_[i] = r;
    ++used_;
    pairs.emplace_back(a, b);
    pairFirsts_.emplace_back(wordA.empty() ? '\0' : wordA[0], wordB.empty() ? '\0' : wordB[0]);
    for (const std::string *w : {&wordA, &wordB}) {
        const std::uint32_t bit = Relations::signature(w->data(), static_cast<int>(w->size()));
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    }
}

void RelationsBuilder::addName(const std::string &word)
{
    names.push_back(Relations::hashOf(word.data(), static_cast<int>(word.size())));
}

void RelationsBuilder::index()
{
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    // (word, partner) both ways, sorted by word: each word's partners lie together.
    struct Partner {
        std::uint64_t word;
        Relation relation;
        char first;  // the partner's first folded letter
    };
    std::vector<std::pair<std::uint64_t, Partner>> all;
    all.reserve(pairs.size() * 2);
    for (size_t k = 0; k < pairs.size(); ++k) {
        const auto [a, b] = pairs[k];
        const Relation r = between(a, b);
        all.push_back({a, {b, r, pairFirsts_[k].second}});
        all.push_back({b, {a, r, pairFirsts_[k].first}});
    }
    std::sort(all.begin(), all.end(), [](const auto &x, const auto &y) {
        return x.first != y.first ? x.first < y.first : x.second.word < y.second.word;
    });
    size_t words = 0;
    for (size_t k = 0; k < all.size(); ++k)
        words += k == 0 || all[k].first != all[k - 1].first;
    // At most two thirds full: most lookups are of words that have no slot.
    size_t slotCount = 16;
    while (slotCount * 2 < words * 3)
        slotCount *= 2;
    slots.assign(slotCount * Relations::kSlotWords, 0);
    partnerWords.clear();
    partnerRelations.clear();
    for (size_t k = 0; k < all.size();) {
        const std::uint64_t word = all[k].first;
        const auto first = static_cast<std::uint32_t>(partnerWords.size());
        std::uint64_t bloom = 0;
        std::uint32_t letters = 0;
        bool apart = false;
        for (; k < all.size() && all[k].first == word; ++k) {
            partnerWords.push_back(all[k].second.word);
            partnerRelations.push_back(static_cast<std::uint8_t>(all[k].second.relation));
            bloom |= std::uint64_t{1} << (all[k].second.word & 63);
            letters |= 1u << Relations::letterBit(all[k].second.first);
            apart |= holdsApart(all[k].second.relation);
        }
        size_t i = word & (slotCount - 1);
        while (slots[i * Relations::kSlotWords] != 0)
            i = (i + 1) & (slotCount - 1);
        std::uint64_t *s = slots.data() + i * Relations::kSlotWords;
        const auto count = static_cast<std::uint64_t>(partnerWords.size() - first);
        s[0] = word;
        s[1] = bloom;
        s[2] = first | count << 32;
        s[3] = letters | (apart ? Relations::kApartBit : 0);
    }
}

Relations RelationsBuilder::view() const
{
    return Relations(Relations::Tables{filter.data(), names.data(), names.size(), partnerWords.data(),
                                       partnerRelations.data(), slots.data(), slots.size() / Relations::kSlotWords});
}

void RelationsBuilder::grow()
{
    std::vector<std::uint64_t> oldKeys = std::move(keys_);
    std::vector<Relation> oldValues = std::move(values_);
    const size_t n = oldKeys.empty() ? 1024 : oldKeys.size() * 2;
    keys_.assign(n, 0);
    values_.assign(n, Relation::None);
    for (size_t j = 0; j < oldKeys.size(); ++j) {
        if (oldKeys[j] == 0)
            continue;
        size_t i = oldKeys[j] & (n - 1);
        while (keys_[i] != 0)
            i = (i + 1) & (n - 1);
        keys_[i] = oldKeys[j];
        values_[i] = oldValues[j];
    }
}

void buildRelations(RelationsBuilder &r)
{
    // Nicknames of every language first, then the look-alikes, then the
    // short forms made by rule, then the slips: a pair that is one name
    // somewhere is never held apart, and two people are never taken for a
    // short form or a slip.
    for (int pass = 0; pass < 2; ++pass)
        for (int code = 1; code <= 5; ++code)
            addLanguage(r, langFrom(code), pass);
    std::unordered_set<std::string> fullNames;  // every language's, spelled as looked up
    for (int code = 1; code <= 5; ++code) {
        const dict::Dictionary &names = dict::dictionary(langFrom(code), kForenames);
        for (size_t i = 0; i < names.size(); ++i)
            if (!names.entry(i).shared)
                fullNames.insert(dict::Dictionary::keyOf(names.entry(i).canonical));
    }
    for (int code = 1; code <= 5; ++code)
        addShortForms(r, langFrom(code), fullNames);
    for (int code = 1; code <= 5; ++code)
        addSlips(r, langFrom(code));
    r.index();
}

}  // namespace veskor::match
