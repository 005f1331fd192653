#include "phonetic/GenderMarks.h"

#include <algorithm>
#include <array>
#include <map>
#include <atomic>
#include <cstring>
#include <unordered_map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dict/Forenames.h"
#include "dict/Store.h"
#include "match/EditDistance.h"
#include "match/Relations.h"
#include "phonetic/Phonetic.h"

namespace veskor::phonetic {

namespace {

constexpr int kForenames = 12;

using Hashes = std::vector<std::uint64_t>;  // sorted

struct Marks {
    Hashes feminine;  // folded forms of the marked women's names
    // Plain key words of the one-word forms: bit 1 a man's, bit 2 a woman's.
    std::unordered_map<std::uint64_t, int> keyGenders;
    // The one-word forms (folded) with their gender bit, and each form's
    // spellings with one letter left out, by hash: two words one slip apart
    // share one of those (or one is the other's).
    struct Form {
        std::string folded;
        int gender;              // bit 1 a man's, bit 2 a woman's
        std::uint64_t plainKey;  // hash of its plain key word
        std::string plain;       // its plain key word, lower-case
        std::uint64_t listed = 0;  // its key word with its marks, as scoring hashes it
    };
    std::vector<Form> forms;
    std::vector<std::uint64_t> deleteHashes;  // sorted
    std::vector<std::uint32_t> deleteForms;   // the form of each hash
    // Folded forms of names keyed like an earlier, different name: their mark.
    std::unordered_map<std::uint64_t, char> distinct;
};

struct Slots {
    std::array<std::atomic<const Marks *>, 5> loaded{};
    std::array<std::unique_ptr<Marks>, 5> owned{};
    std::mutex mutex;
};

Slots &slots()
{
    static Slots s;
    return s;
}

bool singleWord(const std::string &form)
{
    return form.find_first_of(" -.'") == std::string::npos;
}

std::unique_ptr<Marks> build(Lang lang)
{
    // Plain key of every one-word form, and which genders use it.
    std::unordered_map<std::string, int> genders;  // key -> bit 1 man, bit 2 woman
    std::vector<std::pair<std::string, std::string>> women;  // form, key
    char key[256];
    auto marks = std::make_unique<Marks>();
    std::vector<std::pair<std::uint64_t, std::uint32_t>> deletes;
    dict::forEachGenderedForename(lang, [&](const std::string &form, char gender, bool) {
        if (!singleWord(form))
            return;
        const int n = generatePlainKey(form.c_str(), lang, key, 255);
        genders[key] |= gender == 'M' ? 1 : 2;
        if (gender == 'F')
            women.emplace_back(form, key);
        const std::string fk = dict::Dictionary::keyOf(form);
        if (fk.empty() || fk.size() > match::kMaxWordChars)
            return;
        const auto index = static_cast<std::uint32_t>(marks->forms.size());
        std::string plain(key, static_cast<size_t>(n));
        for (char &c : plain)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        marks->forms.push_back({fk, gender == 'M' ? 1 : 2, foldedHash(key, n), std::move(plain)});
        deletes.emplace_back(foldedHash(fk.data(), static_cast<int>(fk.size())), index);
        char d[match::kMaxWordChars];
        for (size_t leftOut = 0; leftOut < fk.size(); ++leftOut) {
            int m = 0;
            for (size_t i = 0; i < fk.size(); ++i)
                if (i != leftOut)
                    d[m++] = fk[i];
            deletes.emplace_back(foldedHash(d, m), index);
        }
    });
    for (const auto &[k, g] : genders)
        marks->keyGenders.emplace(foldedHash(k.data(), static_cast<int>(k.size())), g);
    std::sort(deletes.begin(), deletes.end());
    marks->deleteHashes.reserve(deletes.size());
    marks->deleteForms.reserve(deletes.size());
    for (const auto &[h, index] : deletes) {
        marks->deleteHashes.push_back(h);
        marks->deleteForms.push_back(index);
    }
    for (const auto &[form, k] : women) {
        if (!(genders[k] & 1))
            continue;
        char folded[dict::Dictionary::kMaxKey];
        const std::string fk = dict::Dictionary::keyOf(form);
        const int n = static_cast<int>(std::min(fk.size(), sizeof folded));
        std::copy_n(fk.data(), n, folded);
        marks->feminine.push_back(foldedHash(folded, n));
    }
    std::sort(marks->feminine.begin(), marks->feminine.end());

    // A name keyed exactly like an earlier name of the same sex in the
    // language's own list (Jonah after John), neither being a form of the
    // other: the later name's forms with that key take its last spelled vowel
    // as a mark.
    std::map<std::pair<std::string, char>, size_t> first;
    const dict::Dictionary &own = dict::dictionary(lang, kForenames);
    for (size_t i = 0; i < own.size(); ++i) {
        const dict::Entry &e = own.entry(i);
        if (e.shared || (e.gender != 'M' && e.gender != 'F') || !singleWord(e.canonical))
            continue;
        generatePlainKey(e.canonical.c_str(), lang, key, 255);
        const std::string canonicalKey = key;
        const auto [at, fresh] = first.emplace(std::make_pair(canonicalKey, e.gender), i);
        if (fresh)
            continue;
        for (const std::string &form : e.forms) {
            if (!singleWord(form))
                continue;
            generatePlainKey(form.c_str(), lang, key, 255);
            const std::string fk = dict::Dictionary::keyOf(form);
            const size_t vowel = fk.find_last_of("aeiou");
            if (canonicalKey == key && vowel != std::string::npos)
                marks->distinct.emplace(foldedHash(fk.data(), static_cast<int>(fk.size())),
                                        static_cast<char>(fk[vowel] - 'a' + 'A'));
        }
    }
    // Each form's key word as GeneratePHK writes it, marks and all.
    for (Marks::Form &f : marks->forms) {
        std::string listed = f.plain;
        const int n = static_cast<int>(f.folded.size());
        if (std::binary_search(marks->feminine.begin(), marks->feminine.end(), foldedHash(f.folded.data(), n)))
            listed.push_back('e');
        if (const auto d = marks->distinct.find(foldedHash(f.folded.data(), n)); d != marks->distinct.end())
            listed.push_back(static_cast<char>(d->second - 'A' + 'a'));
        f.listed = match::Relations::hashOf(listed.data(), static_cast<int>(listed.size()));
    }
    return marks;
}

const Marks &marksFor(Lang lang)
{
    Slots &s = slots();
    const int i = langIndex(lang);
    if (const Marks *m = s.loaded[i].load(std::memory_order_acquire))
        return *m;
    std::lock_guard lock(s.mutex);
    if (!s.owned[i]) {
        s.owned[i] = build(lang);
        s.loaded[i].store(s.owned[i].get(), std::memory_order_release);
    }
    return *s.owned[i];
}

// A letter added after a whole name, not doubling its last, makes another
// name of it (Frank / Franke), not a slip.
bool endingAdded(const char *folded, int length, const std::string &name)
{
    const auto n = static_cast<int>(name.size());
    return length == n + 1 && folded[n] != folded[n - 1] && std::memcmp(folded, name.data(), name.size()) == 0;
}

// Keys more than one edit in five apart do not score as one name without the
// slip relations (Antonia / Atonia: ANTNE / ATN); closer ones do (Jacopo /
// Jacomo: JAKOPO / JAKOMO).
constexpr int kLettersPerEdit = 5;
// Shorter words are one slip from too many names to be taken for one of
// them rather than the name they key like (Lam: Liam).
constexpr int kMinSlippedName = 5;

bool keysApart(const match::PatternMasks &key, int keyLength, const std::string &other)
{
    const int n = static_cast<int>(other.size());
    if (n == 0 || n > match::kMaxWordChars)
        return true;
    const int d = match::osaDistance(key, keyLength, other.data(), n);
    return kLettersPerEdit * d > std::max(keyLength, n);
}

// A plain key word (upper-case) hashed as scoring hashes its folded letters.
std::uint64_t scoredHash(const char *key, int length)
{
    char folded[match::kMaxWordChars];
    const int n = std::min(length, match::kMaxWordChars);
    for (int i = 0; i < n; ++i)
        folded[i] = static_cast<char>(key[i] >= 'A' && key[i] <= 'Z' ? key[i] - 'A' + 'a' : key[i]);
    return match::Relations::hashOf(folded, n);
}

}  // namespace

std::uint64_t foldedHash(const char *folded, int length)
{
    std::uint64_t h = 14695981039346656037ull;
    for (int i = 0; i < length; ++i)
        h = (h ^ static_cast<unsigned char>(folded[i])) * 1099511628211ull;
    return h;
}

bool isMarkedFeminine(Lang lang, const char *folded, int length)
{
    const Hashes &m = marksFor(lang).feminine;
    return !m.empty() && std::binary_search(m.begin(), m.end(), foldedHash(folded, length));
}

char distinctNameMark(Lang lang, const char *folded, int length)
{
    const auto &d = marksFor(lang).distinct;
    if (d.empty())
        return 0;
    const auto it = d.find(foldedHash(folded, length));
    return it == d.end() ? 0 : it->second;
}

bool isOtherSexMistyped(Lang lang, const char *key, int keyLength, const char *folded, int length)
{
    const Marks &m = marksFor(lang);
    const std::uint64_t keyHash = foldedHash(key, keyLength);
    const auto keyed = m.keyGenders.find(keyHash);
    const std::uint64_t scored = scoredHash(key, keyLength);
    const match::Relations &related = match::relations();
    // A key no forename of the language has may still be held apart from
    // one, through a name of another language keyed alike (Juliennd: JULIEN).
    if ((keyed == m.keyGenders.end() && !related.partnersOf(scored).apart) || length < 2 ||
        length > match::kMaxWordChars)
        return false;
    const int keySexes = keyed == m.keyGenders.end() ? 0 : keyed->second;
    bool readsAsKeyed = false, heldApart = false, keyedAsAnother = false;
    match::PatternMasks masks, keyMasks;
    match::buildMasks(folded, length, masks);
    char lowerKey[match::kMaxWordChars];
    const int k = std::min(keyLength, match::kMaxWordChars);
    for (int i = 0; i < k; ++i)
        lowerKey[i] = static_cast<char>(key[i] >= 'A' && key[i] <= 'Z' ? key[i] - 'A' + 'a' : key[i]);
    match::buildMasks(lowerKey, k, keyMasks);
    char d[match::kMaxWordChars];
    int slipSexes = 0;
    bool otherSexHeldApart = false;
    for (int leftOut = -1; leftOut < length; ++leftOut) {
        int n = 0;
        for (int i = 0; i < length; ++i)
            if (i != leftOut)
                d[n++] = folded[i];
        const std::uint64_t h = foldedHash(d, n);
        for (auto at = std::lower_bound(m.deleteHashes.begin(), m.deleteHashes.end(), h);
             at != m.deleteHashes.end() && *at == h; ++at) {
            const Marks::Form &f = m.forms[m.deleteForms[static_cast<size_t>(at - m.deleteHashes.begin())]];
            if (match::osaDistance(masks, length, f.folded.data(), static_cast<int>(f.folded.size())) != 1)
                continue;
            // Her name slipped, keyed exactly as both hers and his (Christna).
            if (f.plainKey == keyHash && (keySexes & ~f.gender))
                return true;
            slipSexes |= f.gender;
            otherSexHeldApart = otherSexHeldApart
                                || ((f.gender & ~keySexes) && related.between(scored, f.listed) == match::Relation::OtherGender);
            readsAsKeyed |= f.plainKey == keyHash;
            if (f.plainKey != keyHash && !endingAdded(folded, length, f.folded)) {
                heldApart = heldApart || match::holdsApart(related.between(scored, f.listed));
                keyedAsAnother = keyedAsAnother || (keySexes && length >= kMinSlippedName && keysApart(keyMasks, k, f.plain));
            }
        }
    }
    // One sex's name slipped into the key of the other's only (Edin: Edwin,
    // keyed like Edna). A slip as near a name of the key's own sex reads as
    // that one (Clarke: Clark, Clare); in French, where the man's and the
    // woman's form of one name part at a final letter the key may not sound
    // (Denis / Denise, Alexandre / Alexandra), a slip at the end of either
    // keys like the man's (Denies, Alexandrs): a spelling no list holds then
    // tells nothing of the sex.
    const bool eitherForm = lang == Lang::French && otherSexHeldApart;
    if (keySexes && (slipSexes & ~keySexes) && (!(slipSexes & keySexes) || eitherForm))
        return true;
    // A slip of a name keyed like no name it is one slip from, into the key
    // of a person that name is held apart from (Maryaret: Margaret, keyed
    // like Mart), or into another name's key too far from its own to score
    // as one (Atonia: Antonia, keyed like Aton), tells nothing of that person
    // either: an unknown spelling, taken for the name slipped where a slip
    // keys like that.
    return (heldApart || keyedAsAnother) && !readsAsKeyed;
}

void releaseGenderMarks()
{
    Slots &s = slots();
    std::lock_guard lock(s.mutex);
    for (size_t i = 0; i < s.owned.size(); ++i) {
        s.loaded[i].store(nullptr, std::memory_order_release);
        s.owned[i].reset();
    }
}

}  // namespace veskor::phonetic
