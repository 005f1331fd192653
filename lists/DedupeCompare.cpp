#include "DedupeCompare.h"

#include "DedupeText.h"
#include "NameGeneration.h"
#include "engine/Engine.h"

#include <utility>

namespace tarnwick::dedupe {
namespace {

constexpr double kSlipSimilarity = 0.92;
constexpr double kWeakSimilarity = 0.87;
constexpr double kStreetSimilarity = 0.85;
constexpr int kSoundsSame = 90;
constexpr int kSoundsClose = 75;
// MatchIt's score for two forenames it holds apart (a man's and a woman's).
constexpr int kHeldApart = 20;
// Below this the texts share too little for the engine to find them alike.
constexpr double kAskEngine = 0.60;

// "j" for "jean", "j l" for "jean luc" (J.-L. for Jean-Luc): letters and
// single spaces, each letter the start of the name's word in its place.
bool isInitialOf(const QString &initials, const QString &name)
{
    if (initials.size() >= name.size() || initials.size() % 2 == 0)
        return false;
    qsizetype at = 0;  // start of the name's current word
    for (qsizetype i = 0; i < initials.size(); i += 2) {
        if (i > 0) {
            if (initials[i - 1] != u' ')
                return false;
            at = name.indexOf(u' ', at);
            if (at < 0)
                return false;
            ++at;
        }
        if (at >= name.size() || name[at] != initials[i])
            return false;
    }
    return name.indexOf(u' ', at) < 0;  // as many words
}

// Every word of the shorter among the other's words: "jean" in "jean pierre".
bool wordsWithin(const QString &a, const QString &b)
{
    const QString &shorter = a.size() <= b.size() ? a : b;
    const QString &longer = a.size() <= b.size() ? b : a;
    if (!longer.contains(u' '))
        return false;
    for (const QStringView w : QStringView(shorter).tokenize(u' ')) {
        bool found = false;
        for (const QStringView x : QStringView(longer).tokenize(u' '))
            found = found || x == w;
        if (!found)
            return false;
    }
    return true;
}

// "r" for "rue", "pl" for "platz", "avda" for "avenida": the short word's
// letters in order in the long one, from its first letter.
bool abbreviates(QStringView shorter, QStringView longer)
{
    if (shorter.isEmpty() || shorter.size() >= longer.size() || shorter[0] != longer[0])
        return false;
    qsizetype k = 0;
    for (QChar c : longer)
        if (k < shorter.size() && c == shorter[k])
            ++k;
    return k == shorter.size();
}

// An abbreviation with one letter typed wrong or in too many ("p9stpl" for
// "postplatz"): the short word's letters in order in the long one but one.
bool abbreviatesWithSlip(QStringView shorter, QStringView longer)
{
    constexpr qsizetype kMinLetters = 5;
    if (shorter.size() < kMinLetters || shorter.size() >= longer.size() || shorter[0] != longer[0])
        return false;
    for (qsizetype skip = 1; skip < shorter.size(); ++skip) {
        qsizetype k = 0;
        for (QChar c : longer) {
            if (k == skip)
                ++k;
            if (k < shorter.size() && c == shorter[k])
                ++k;
        }
        if (k == skip)
            ++k;
        if (k == shorter.size())
            return true;
    }
    return false;
}

bool wordsAbbreviated(const QList<QStringView> &x, const QList<QStringView> &y)
{
    constexpr qsizetype kSlipAnchor = 5;
    if (x.size() != y.size())
        return false;
    bool anchored = false, slipped = false;
    for (qsizetype i = 0; i < x.size(); ++i) {
        if (x[i] == y[i]) {
            anchored = anchored || x[i].size() >= 3;
            continue;
        }
        const qsizetype shortest = std::min(x[i].size(), y[i].size());
        // One word may carry a slip besides (a street typed short and wrong
        // alike): a long word one edit from the other's anchors the street as
        // an equal one would; a short one ("du" / "u") needs another anchor.
        if (withinOneEdit(x[i], y[i])) {
            if (std::exchange(slipped, true))
                return false;
            anchored = anchored || shortest >= kSlipAnchor;
            continue;
        }
        if (abbreviates(x[i], y[i]) || abbreviates(y[i], x[i])) {
            if (x.size() == 1)
                anchored = shortest >= 4 && (x[i].startsWith(y[i].left(4)));
            continue;
        }
        if (std::exchange(slipped, true) || !(abbreviatesWithSlip(x[i], y[i]) || abbreviatesWithSlip(y[i], x[i])))
            return false;
        anchored = anchored || x.size() == 1;
    }
    return anchored;
}

// The same street written with some of its words cut short ("r pasteur" /
// "rue pasteur", "lindenpl" / "lindenplatz"): word for word equal or one the
// other's abbreviation, with a word of three letters or more written out alike
// on both sides, or one long word whose end alone is cut short.
bool abbreviatedStreet(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty() || a[0] != b[0])
        return false;
    const QList<QStringView> x = QStringView(a).split(u' '), y = QStringView(b).split(u' ');
    if (wordsAbbreviated(x, y))
        return true;
    // A street type cut short inside ("P.za", "V.le") reads as a letter and a
    // word: the two are one word.
    const QList<QStringView> &more = x.size() > y.size() ? x : y, &fewer = x.size() > y.size() ? y : x;
    if (more.size() != fewer.size() + 1 || more[0].size() != 1)
        return false;
    const QString joined = more[0].toString() + more[1].toString();
    QList<QStringView> merged = more.mid(1);
    merged[0] = joined;
    return wordsAbbreviated(merged, fewer);
}

bool isForm(int text, const std::array<int, 5> &forms)
{
    return text != kNone && std::find(forms.begin(), forms.end(), text) != forms.end();
}

bool shareForm(const std::array<int, 5> &a, const std::array<int, 5> &b)
{
    for (int x : a)
        for (int y : b)
            if (x != kNone && x == y)
                return true;
    return false;
}

std::int8_t exactOr(int a, int b, std::int8_t disagree)
{
    if (a == kNone || b == kNone)
        return kMissing;
    return a == b ? 0 : disagree;
}

std::int8_t oneEditLevel(const PreparedList &l, int a, int b)
{
    if (a == kNone || b == kNone)
        return kMissing;
    if (a == b)
        return 0;
    return withinOneEdit(l.text(a), l.text(b)) ? 1 : 2;
}

// A further column of the list: the same, one typing error apart, or not.
// Short values (a gender's M / F, a code) are one error apart from another
// value without being it.
std::int8_t otherLevel(const PreparedList &l, int a, int b)
{
    constexpr qsizetype kShortest = 4;
    if (a == kNone || b == kNone)
        return kMissing;
    if (a == b)
        return 0;
    const QString &x = l.text(a), &y = l.text(b);
    return std::min(x.size(), y.size()) >= kShortest && withinOneEdit(x, y) ? 1 : 2;
}

}  // namespace

bool Comparer::streetsAlike(int x, int y)
{
    if (x == kNone || y == kNone)
        return false;
    if (x == y)
        return true;
    // Streets recur within a post code and a town: the last answers are kept.
    const std::uint64_t texts = std::uint64_t(std::uint32_t(std::min(x, y))) << 32 | std::uint32_t(std::max(x, y));
    StreetAnswer &slot = m_streets[(texts * 0x9E3779B97F4A7C15ull) >> (64 - kStreetBits)];
    if (slot.alike >= 0 && slot.texts == texts)
        return slot.alike;
    const QString &s = m_list.text(std::min(x, y)), &t = m_list.text(std::max(x, y));
    const bool alike = jaroWinkler(s, t) >= kStreetSimilarity || withinOneEdit(s, t) || wordsWithin(s, t)
                       || abbreviatedStreet(s, t);
    slot = {texts, std::int8_t(alike)};
    return alike;
}

std::int8_t Comparer::addressLevel(const Prepared &a, const Prepared &b)
{
    // A house number without its street is no address to compare.
    if (a.street == kNone || b.street == kNone)
        return kMissing;
    if (a.address == b.address)
        return 0;
    // The words as typed as well: a language read wrong from a short address
    // writes them out wrong ("Pl. del Mar" read as French: "place del marechal").
    const bool similar = streetsAlike(a.street, b.street)
                         || ((a.typedStreet != a.street || b.typedStreet != b.street)
                             && streetsAlike(a.typedStreet, b.typedStreet));
    if (!similar)
        return 3;
    // A number left out on one side is no other number (no evidence either
    // way): the street agreeing is all there is to say.
    if (a.houseNumber < 0 || b.houseNumber < 0)
        return 1;
    return a.houseNumber == b.houseNumber ? 1 : 2;
}

namespace {

std::int8_t telephoneLevel(const PreparedList &l, const Prepared &a, const Prepared &b)
{
    if (a.telephone == kNone || b.telephone == kNone)
        return kMissing;
    if (a.telephone == b.telephone)
        return a.mobile && b.mobile ? 0 : 1;
    const QString &x = l.text(a.telephone), &y = l.text(b.telephone);
    constexpr int kLocal = 7;
    if (withinOneEdit(x, y)
        || (x.size() >= kLocal && y.size() >= kLocal && QStringView(x).right(kLocal) == QStringView(y).right(kLocal)))
        return 2;
    return 3;
}

std::int8_t dateLevel(int a, int b)
{
    if (a == 0 || b == 0)
        return kMissing;
    if (a == b)
        return 0;
    const int ya = a / 10000, ma = a / 100 % 100, da = a % 100;
    const int yb = b / 10000, mb = b / 100 % 100, db = b % 100;
    if (ya == yb && ma == db && da == mb)
        return 1;
    // One digit typed wrong, or two neighbouring digits swapped.
    int x[8], y[8], differ = 0, first = -1;
    for (int i = 7, u = a, v = b; i >= 0; --i, u /= 10, v /= 10) {
        x[i] = u % 10;
        y[i] = v % 10;
    }
    for (int i = 0; i < 8; ++i)
        if (x[i] != y[i]) {
            ++differ;
            if (first < 0)
                first = i;
        }
    if (differ == 1 || (differ == 2 && first < 7 && x[first] == y[first + 1] && x[first + 1] == y[first]))
        return 1;
    return ya == yb ? 2 : 3;
}

}  // namespace

std::int8_t Comparer::nameLevel(int textA, int textB, int keyA, int keyB, bool sameForm, bool forenames)
{
    if (textA == kNone || textB == kNone)
        return kMissing;
    if (textA == textB)
        return 0;
    if ((keyA != kNone && keyA == keyB) || sameForm)
        return 1;
    // Names recur (first names above all): the last answers are kept in a
    // small table indexed by the four numbers, each key beside its own name
    // (two calls with the same names and keys paired the other way are two
    // questions), asked in one order whichever order the pair came in.
    if (textA > textB) {
        std::swap(textA, textB);
        std::swap(keyA, keyB);
    }
    const std::uint64_t texts = std::uint64_t(std::uint32_t(textA)) << 32 | std::uint32_t(textB);
    const std::uint64_t keys = std::uint64_t(std::uint32_t(keyA)) << 32 | std::uint32_t(keyB);
    NameAnswer &slot = m_recent[(texts * 0x9E3779B97F4A7C15ull ^ keys * 0xC2B2AE3D27D4EB4Full) >> (64 - kRecentBits)];
    if (slot.level >= 0 && slot.texts == texts && slot.keys == keys && slot.forenames == forenames)
        return slot.level;
    slot = {texts, keys, uncachedNameLevel(textA, textB, keyA, keyB, forenames), forenames};
    return slot.level;
}

std::int8_t Comparer::uncachedNameLevel(int textA, int textB, int keyA, int keyB, bool forenames)
{
    const QString &a = m_list.text(textA), &b = m_list.text(textB);
    const double jw = jaroWinkler(a, b);
    const bool slip = (std::min(a.size(), b.size()) >= 3 && withinOneEdit(a, b)) || jw >= kSlipSimilarity;
    if (slip && !forenames)
        return 2;
    // A nickname unlike its name is short (Jo, Chus, Enzo, Gigi): first names
    // that share too little are asked about only when one of them is.
    const bool nickname = forenames && std::min(a.size(), b.size()) <= kNicknameLength;
    const int sound = (nickname || slip || jw >= kAskEngine) && keyA != kNone && keyB != kNone ? soundsAlike(keyA, keyB) : 0;
    // A man's and a woman's forenames a letter apart (Mario / Maria, José /
    // Josefa) are two people, the engine says: not a slip, however close.
    if (forenames && sound == kHeldApart)
        return 4;
    if (slip || sound >= kSoundsSame)
        return 2;
    if (sound >= kSoundsClose || jw >= kWeakSimilarity || isInitialOf(a, b) || isInitialOf(b, a) || wordsWithin(a, b))
        return 3;
    return 4;
}

int Comparer::soundsAlike(int keyA, int keyB)
{
    const std::uint64_t keys = std::uint64_t(std::uint32_t(std::min(keyA, keyB))) << 32
                               | std::uint32_t(std::max(keyA, keyB));
    SoundAnswer &slot = m_sounds[(keys * 0xC2B2AE3D27D4EB4Full) >> (64 - kSoundBits)];
    if (slot.score < 0 || slot.keys != keys)
        // In one order, whichever order the pair came in.
        slot = {keys, std::int8_t(m_engine.matchIt(m_list.text(std::min(keyA, keyB)), m_list.text(std::max(keyA, keyB))))};
    return slot.score;
}

std::int8_t Comparer::companyLevel(const Prepared &a, const Prepared &b, size_t lang)
{
    if (a.company == kNone || b.company == kNone)
        return kMissing;
    if (a.company == b.company)
        return 0;
    if (a.companyKey[lang] != kNone && a.companyKey[lang] == b.companyKey[lang])
        return 1;
    const std::int8_t asName = nameLevel(a.company, b.company, a.companyKey[lang], b.companyKey[lang]);
    return asName <= 2 ? 2 : 3;
}

std::int8_t Comparer::firstNameLevel(const Prepared &a, const Prepared &b, size_t lang)
{
    if (a.firstName == kNone || b.firstName == kNone)
        return kMissing;
    if (a.firstName == b.firstName)
        return 0;
    // The answer depends on the two texts, the language they are compared in
    // and the keys they were given: one folded text may carry other keys
    // (Andrés and Andres), and an answer kept for one must not serve the
    // other, or it would depend on which pair a thread met first.
    const int common = lang ? a.language : 0;
    const std::uint64_t texts = std::uint64_t(std::uint32_t(std::min(a.firstName, b.firstName))) << 32
                                | std::uint32_t(std::max(a.firstName, b.firstName));
    auto keysOf = [](const Prepared &c) {
        std::uint64_t h = std::uint32_t(c.firstNameKey[0]) * 0x9E3779B97F4A7C15ull ^ std::uint32_t(c.firstNameKey[1]);
        for (int k : c.firstNameKeyIn)
            h = (h ^ std::uint32_t(k)) * 0xBF58476D1CE4E5B9ull;
        return h;
    };
    const Prepared &first = a.firstName < b.firstName ? a : b, &second = a.firstName < b.firstName ? b : a;
    const std::uint64_t keys = keysOf(first) * 0xC2B2AE3D27D4EB4Full ^ keysOf(second);
    FirstNameAnswer &slot = m_firstNames[((texts + std::uint64_t(common)) * 0x9E3779B97F4A7C15ull ^ keys) >> (64 - kSoundBits)];
    if (slot.level >= 0 && slot.texts == texts && slot.language == common && slot.keys == keys)
        return slot.level;
    std::int8_t level = nameLevel(a.firstName, b.firstName, a.firstNameKey[lang], b.firstNameKey[lang],
                                  shareForm(a.firstNameForms, b.firstNameForms), true);
    // Contacts of no one language: a nickname of any of the five counts (a
    // list without a Language column keyed in English still holds Jo for
    // Johannes).
    // MatchIt reads key words alone: a language whose keys are those already
    // compared has nothing to add.
    const bool shortName = std::min(m_list.text(a.firstName).size(), m_list.text(b.firstName).size()) <= kNicknameLength;
    for (size_t l = 0; l < 5 && level >= 3 && !lang && shortName; ++l) {
        const int ka = a.firstNameKeyIn[l], kb = b.firstNameKeyIn[l];
        bool tried = ka == a.firstNameKey[0] && kb == b.firstNameKey[0];
        for (size_t k = 0; k < l && !tried; ++k)
            tried = ka == a.firstNameKeyIn[k] && kb == b.firstNameKeyIn[k];
        if (!tried)
            level = std::min(level, nameLevel(a.firstName, b.firstName, ka, kb, false, true));
    }
    slot = {texts, keys, common, level};
    return level;
}

bool Comparer::leadsCompound(int word, int compound) const
{
    const QString &w = m_list.text(word), &c = m_list.text(compound);
    return c.size() > w.size() && c[w.size()] == u' ' && c.startsWith(w);
}

Comparison Comparer::compare(int ia, int ib)
{
    const Prepared &a = m_list.contacts[size_t(ia)];
    const Prepared &b = m_list.contacts[size_t(ib)];
    const size_t lang = a.language >= 1 && a.language <= 5 && a.language == b.language ? 1 : 0;
    Comparison c;
    c.apart = generationsApart(a.generation, b.generation);
    auto &L = c.level;
    L[FirstName] = firstNameLevel(a, b, lang);
    L[Surname] = nameLevel(a.surname, b.surname, a.surnameKey[lang], b.surnameKey[lang]);
    auto score = [](std::int8_t l) { return l == kMissing ? 5 : int(l); };
    // Crossed only when one name at least is the same either way round: the
    // same text or key, a full form of the other's first name in any language
    // (Ortegga | José for Pepe Ortega), or the first of two surnames (a
    // nickname typed in the surname's place and the second surname left out:
    // Orzuado | Toni for Antonio Orzuado García).
    auto leads = [&](int x, int y) { return x != kNone && y != kNone && (leadsCompound(x, y) || leadsCompound(y, x)); };
    auto same = [&](int textA, int textB, int keyA, int keyB) {
        return textA != kNone && (textA == textB || (keyA != kNone && keyA == keyB) || leads(textA, textB));
    };
    // Or one a slip of the other (Dronstedt | Enzo for Vincenzo Dornstedt).
    auto slip = [&](int x, int y) {
        return x != kNone && y != kNone && withinOneEdit(m_list.text(x), m_list.text(y));
    };
    const bool firstAsSurname = isForm(b.surname, a.firstNameForms);
    const bool surnameAsFirst = isForm(a.surname, b.firstNameForms);
    if (score(L[FirstName]) + score(L[Surname]) > 2
        && (firstAsSurname || surnameAsFirst || same(a.firstName, b.surname, a.firstNameKey[lang], b.surnameKey[lang])
            || same(a.surname, b.firstName, a.surnameKey[lang], b.firstNameKey[lang])
            || slip(a.firstName, b.surname) || slip(a.surname, b.firstName))) {
        // A short name in the surname's place is compared as a first name,
        // by first-name keys: a nickname is then close to its name (Ted /
        // Edward), as it is where the names stand in their places; with no
        // language in common, in any of the five.
        auto asFirst = [&](const Prepared &c) {
            return c.surnameAsFirstKey[lang] != kNone ? c.surnameAsFirstKey[lang] : c.surnameKey[lang];
        };
        auto crossed = [&](const Prepared &named, const Prepared &other, bool form) {
            std::int8_t level = nameLevel(named.firstName, other.surname, named.firstNameKey[lang], asFirst(other),
                                          form, true);
            for (size_t l = 0; l < 5 && level >= 3 && !lang; ++l) {
                const int ka = named.firstNameKeyIn[l], kb = other.surnameAsFirstKeyIn[l];
                if (ka != kNone && kb != kNone)
                    level = std::min(level, nameLevel(named.firstName, other.surname, ka, kb, false, true));
            }
            return level;
        };
        const std::int8_t f = crossed(a, b, firstAsSurname);
        const std::int8_t s = crossed(b, a, surnameAsFirst);
        // One crossed name the same (or the first of two surnames), the
        // other close, or both a slip or nickname apart: swapped.
        const int sameF = leads(a.firstName, b.surname) ? std::min<int>(f, 1) : f;
        const int sameS = leads(a.surname, b.firstName) ? std::min<int>(s, 1) : s;
        const bool close = (std::min(sameF, sameS) <= 1 && std::max(f, s) <= 3) || std::max(f, s) <= 2;
        // One the very same text or key and the other unlike: typed the wrong
        // way round and the first name typed over, where the name that agrees
        // is no forename (then it is the surname, and at a household's address
        // this is another first name, as it is where the names stand in their
        // places). A forename that agrees crossed is one first name of two
        // people (González Casilla | Andrés and Andrés Alado).
        const bool agreeingForename = (s == 0 && a.surnameIsForename) || (f == 0 && b.surnameIsForename);
        const bool typedOver = !close && std::min(f, s) == 0 && !agreeingForename;
        if (f != kMissing && s != kMissing && (close || typedOver)
            && f + s < score(L[FirstName]) + score(L[Surname])) {
            L[FirstName] = typedOver ? std::max(f, s) : f;
            L[Surname] = typedOver ? 0 : s;
            c.swapped = true;
            c.firstCrossed = typedOver && f == 0;
        }
    }
    L[Company] = companyLevel(a, b, lang);
    L[Address] = addressLevel(a, b);
    L[Town] = kMissing;
    if (a.town != kNone && b.town != kNone)
        L[Town] = a.town == b.town ? 0 : withinOneEdit(m_list.text(a.town), m_list.text(b.town)) ? 1 : 2;
    L[PostCode] = oneEditLevel(m_list, a.postCode, b.postCode);
    L[Telephone] = telephoneLevel(m_list, a, b);
    L[Email] = exactOr(a.email, b.email, 2);
    if (L[Email] == 2 && a.emailLocal == b.emailLocal)
        L[Email] = 1;
    L[Title] = exactOr(a.title, b.title, 1);
    L[Position] = exactOr(a.position, b.position, 1);
    if (L[Position] == 1 && jaroWinkler(m_list.text(a.position), m_list.text(b.position)) >= kSlipSimilarity)
        L[Position] = 0;
    L[DateOfBirth] = dateLevel(a.dateOfBirth, b.dateOfBirth);
    L[Identifier] = oneEditLevel(m_list, a.identifier, b.identifier);
    L[County] = exactOr(a.county, b.county, 1);
    for (int k = 0; k < kOtherFields; ++k)
        L[Other1 + k] = otherLevel(m_list, a.other[size_t(k)], b.other[size_t(k)]);
    return c;
}

std::uint64_t packLevels(const std::array<std::int8_t, FieldCount> &level)
{
    std::uint64_t p = 0;
    for (int f = 0; f < FieldCount; ++f)
        p |= std::uint64_t(level[size_t(f)] == kMissing ? kPackedMissing : level[size_t(f)]) << (kLevelBits * f);
    return p;
}

std::array<std::int8_t, FieldCount> unpackLevels(std::uint64_t packed)
{
    std::array<std::int8_t, FieldCount> level{};
    for (int f = 0; f < FieldCount; ++f) {
        const int v = int(packed >> (kLevelBits * f)) & kPackedMissing;
        level[size_t(f)] = v == kPackedMissing ? kMissing : std::int8_t(v);
    }
    return level;
}

}  // namespace tarnwick::dedupe
