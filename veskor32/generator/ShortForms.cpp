#include "ShortForms.h"

#include <algorithm>
#include <iterator>

#include "text/Charset.h"

namespace veskor::match {

namespace {

// To add an ending: a line in the language's table; the gender is the sex of
// the names that take it (Italian -ino for a man, -ina for a woman).
constexpr PetEnding kEnglish[] = {{"ie", 0, true, true}, {"y", 0, true, true}, {"ey", 0, true, true}};
constexpr PetEnding kFrench[] = {{"ette", 'F'}, {"ot", 0}, {"on", 0}};
constexpr PetEnding kGerman[] = {{"i", 0, true, true}, {"el", 0}, {"chen", 0}, {"le", 0}};
constexpr PetEnding kItalian[] = {{"ino", 'M'},   {"ina", 'F'},   {"etto", 'M'}, {"etta", 'F'},
                                  {"uccio", 'M'}, {"uccia", 'F'}, {"uzzo", 'M'}, {"uzza", 'F'}};
constexpr PetEnding kSpanish[] = {{"ito", 'M'},  {"ita", 'F'},  {"itos", 'M'}, {"illo", 'M'},
                                  {"illa", 'F'}, {"cito", 'M'}, {"cita", 'F'},  {"i", 0, true}};

// Shorter stems are no name's start (a bare "N" or "Ma").
constexpr size_t kMinStem = 2;
// A short form without an ending is a cut: at least this much shorter than
// the name, so that two names of their own (Martin / Martina) are not taken
// for one cut from the other.
constexpr size_t kMinCut = 2;
// Stems are taken from the first two syllables and the last two.
constexpr size_t kSyllables = 2;
constexpr size_t kMinSyllableName = 4;

using text::Byte;

char folded(char c) { return static_cast<char>(text::foldBase(static_cast<Byte>(c))); }

bool isVowelAt(const std::string &w, size_t i)
{
    const char c = folded(w[i]);
    if (c == 'u' && i > 0 && (folded(w[i - 1]) == 'q' || folded(w[i - 1]) == 'g') && i + 1 < w.size())
        return false;  // the u of qu and gu is no syllable of its own (Jacques, Miguel)
    if (c == 'y' && i == 0)
        return false;  // Yolanda
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
}

// Two consonants that may start a syllable together (Fred, Christ, Theo).
bool onsetPair(char a, char b)
{
    a = folded(a);
    b = folded(b);
    return b == 'r' || b == 'l' || (b == 'h' && (a == 'c' || a == 's' || a == 't' || a == 'p'));
}

struct Group {
    size_t begin, end;
};

}  // namespace

std::vector<PetEnding> petEndings(Lang lang)
{
    switch (lang) {
    case Lang::French: return {std::begin(kFrench), std::end(kFrench)};
    case Lang::German: return {std::begin(kGerman), std::end(kGerman)};
    case Lang::Italian: return {std::begin(kItalian), std::end(kItalian)};
    case Lang::Spanish: return {std::begin(kSpanish), std::end(kSpanish)};
    case Lang::English: break;
    }
    return {std::begin(kEnglish), std::end(kEnglish)};
}

std::vector<std::string> shortFormsOf(const std::string &form, Lang lang, char gender)
{
    std::vector<std::string> out;
    const size_t n = form.size();
    std::vector<Group> groups;
    for (size_t i = 0; i < n;) {
        if (!isVowelAt(form, i)) {
            ++i;
            continue;
        }
        const size_t b = i;
        while (i < n && isVowelAt(form, i))
            ++i;
        groups.push_back({b, i});
    }
    if (groups.size() < 2)
        return out;  // one syllable: no shorter form to make by rule

    const auto lower = [](std::string s) {
        for (char &c : s)
            c = static_cast<char>(text::toLower(static_cast<Byte>(c)));
        return s;
    };
    const auto capital = [](std::string s) {
        if (!s.empty())
            s[0] = static_cast<char>(text::toUpper(static_cast<Byte>(s[0])));
        return s;
    };
    std::vector<std::string> cuts;   // stand on their own
    std::vector<std::string> stems;  // cut syllables that take an ending
    std::vector<std::string> wholes;  // the whole name as a stem
    // The first syllables, closed at each point of the consonants after them
    // (Wol, Wolf) or open (Isa, Fede).
    for (size_t k = 0; k < kSyllables && k + 1 < groups.size(); ++k) {
        for (size_t j = groups[k].end + 1; j <= groups[k + 1].begin; ++j) {
            cuts.push_back(form.substr(0, j));
            stems.push_back(form.substr(0, j));
        }
        // Open ones are Romance (Fede, Isa, Ale); English and German close them (Fred, Flo is Florence's).
        if ((k > 0 || groups[k].end >= 3) && lang != Lang::English && lang != Lang::German)
            cuts.push_back(form.substr(0, groups[k].end));
    }
    // The last syllables, from a consonant that may start one (Tina, Rick,
    // Nando), and their first syllable as a stem (Basti, Rickie).
    const size_t firstTail = groups.size() > kSyllables ? groups.size() - kSyllables : 1;
    for (size_t k = firstTail; k < groups.size(); ++k) {
        const size_t vowel = groups[k].begin;
        if (vowel < 1 || vowel - 1 < groups[k - 1].end)
            continue;  // two vowels apart: no consonant starts the syllable
        for (size_t onset = vowel - 1;; --onset) {
            const std::string tail = form.substr(onset);
            // One syllable makes a name only when it is a full one (Rick, Beth; not Son, Ton).
            if (k + 1 < groups.size() || tail.size() >= kMinSyllableName)
                cuts.push_back(capital(lower(tail)));
            const size_t close = k + 1 < groups.size() ? groups[k + 1].begin : n;
            for (size_t j = groups[k].end + 1; j <= close && j < n; ++j)
                stems.push_back(capital(lower(form.substr(onset, j - onset))));
            if (onset == 0 || onset - 1 < groups[k - 1].end || !onsetPair(form[onset - 1], form[onset]))
                break;
        }
    }
    // The whole name without its last vowel or its -es/-os (Giovann-ino,
    // Jacqu-ot, Carl-itos), or whole when it ends in a consonant (Juan-ito).
    const Group &last = groups.back();
    if (last.end == n) {
        wholes.push_back(form.substr(0, n - 1));
        wholes.push_back(form.substr(0, last.begin));
    } else if (last.end + 1 == n && folded(form[n - 1]) == 's' && last.end - last.begin == 1) {
        wholes.push_back(form.substr(0, last.begin));
    } else {
        wholes.push_back(form);
    }

    const size_t cutLimit = n >= kMinCut ? n - kMinCut : 0;
    for (const std::string &c : cuts)
        if (c.size() >= kMinStem && c.size() <= cutLimit)
            out.push_back(c);
    for (const PetEnding &e : petEndings(lang)) {
        if (e.gender && gender != 'U' && gender != e.gender)
            continue;
        for (const std::string &s : e.cut ? stems : wholes) {
            // A cut stem leaves out a syllable's worth (Dan-i, not Brun-i for Bruno).
            if (s.size() < kMinStem || (e.cut && s.size() > cutLimit))
                continue;
            std::string stem = s;
            const char end = folded(stem.back()), first = e.ending[0];
            // Italian keeps c and g hard before e and i (Franceschino).
            if (lang == Lang::Italian && (end == 'c' || end == 'g') && (first == 'e' || first == 'i'))
                stem.push_back('h');
            const bool vowelEnd = isVowelAt(stem, stem.size() - 1);
            if (vowelEnd && (first == 'a' || first == 'e' || first == 'i' || first == 'o' || first == 'u'))
                stem.pop_back();  // Maria: Mari-uccia, not Maria-uccia
            if (stem.size() < kMinStem)
                continue;
            out.push_back(stem + e.ending);
            if (e.doubles && stem.size() >= 2 && !isVowelAt(stem, stem.size() - 1) && isVowelAt(stem, stem.size() - 2))
                out.push_back(stem + stem.back() + e.ending);
        }
    }
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace veskor::match
