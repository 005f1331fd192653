#include "phonetic/GenderMarks.h"

#include <algorithm>
#include <array>
#include <map>
#include <atomic>
#include <unordered_map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dict/Forenames.h"
#include "dict/Store.h"
#include "match/EditDistance.h"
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
        marks->forms.push_back({fk, gender == 'M' ? 1 : 2, foldedHash(key, n)});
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

bool isForenameKey(Lang lang, const char *key, int keyLength)
{
    const auto &k = marksFor(lang).keyGenders;
    return k.find(foldedHash(key, keyLength)) != k.end();
}

bool isOtherSexMistyped(Lang lang, const char *key, int keyLength, const char *folded, int length)
{
    const Marks &m = marksFor(lang);
    const std::uint64_t keyHash = foldedHash(key, keyLength);
    const auto keyed = m.keyGenders.find(keyHash);
    if (keyed == m.keyGenders.end() || length < 2 || length > match::kMaxWordChars)
        return false;
    const int keySexes = keyed->second;
    match::PatternMasks masks;
    match::buildMasks(folded, length, masks);
    char d[match::kMaxWordChars];
    int slipSexes = 0;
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
        }
    }
    // One sex's name slipped into the key of the other's only (Edin: Edwin,
    // keyed like Edna); a slip as near a name of the key's own sex (Filipe:
    // Filip, Filipa) reads as that one.
    return (slipSexes & ~keySexes) && !(slipSexes & keySexes);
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
