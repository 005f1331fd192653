#include "match/Match.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "match/Assignment.h"
#include "match/SlipCost.h"
#include "match/Words.h"
#include "phonetic/Particles.h"

namespace veskor::match {

namespace {

// Same letters, different case or accents: most of the difference is kept
// for the cleansing steps to win back, but the texts are still the same word.
constexpr float kCaseCost = 0.1f;
// Two different numbers (house numbers, postcodes) are evidence against, not
// a typo to forgive.
constexpr float kNumberMismatch = -0.5f;
constexpr float kMinNumberWeight = 4;
// An initial against a word starting with that letter.
constexpr float kInitialMatch = 0.75f;
// Words run together or split (Gian Luca / Gianluca, Mac Donald / MacDonald).
constexpr float kJoinedCost = 0.97f;
// A word cut short with a full stop that starts the other word ("Gymn." /
// "Gymnasium"), or whose letters the other holds in order from the same first
// letter, a contraction ("Bgm." / "Burgermeister"). Without the full stop a
// shorter word is a name of its own (Martin / Martinez, Bianchi / Bianchini).
constexpr float kTruncation = 0.92f;
constexpr float kContraction = 0.85f;
// A nickname and a name it stands for; a man's and a woman's look-alike forenames.
constexpr float kSameName = 0.92f;
// A short form made by rule: below a listed nickname, above the threshold.
constexpr float kShortForm = 0.86f;
constexpr float kOtherGender = 0.2f;
// A known forename and a spelling of it with one typing slip.
constexpr float kSlip = 0.85f;
// A surname with its particle left off (Le Roux / Roux): related, but the
// particle is evidence of its own: below the particle written apart or
// joined (Leroux), and below what a name alone needs to be taken for one.
constexpr float kParticleLeftOff = 0.65f;
constexpr int kMinParticleName = 3;
constexpr int kMaxParticleKey = 6;

struct Side {
    const Words &words;
    const char *raw;
    const Relations::Partners *partners = nullptr;  // the prepared side's
    const Relations *related = nullptr;             // set when any of them has partners
};

float caseSimilarity(const char *a, int na, const char *b, int nb)
{
    const int shorter = na < nb ? na : nb, longer = na < nb ? nb : na;
    int differing = longer - shorter;
    for (int i = 0; i < shorter; ++i)
        differing += a[i] != b[i];
    return differing == 0 ? 1.0f : 1.0f - kCaseCost * static_cast<float>(differing) / static_cast<float>(longer);
}

constexpr bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

// A slip that drops, adds or moves a vowel moves which vowels a key keeps
// (Davies / Dvies: DAVS / DVES; Baker / Bkaer: BAKR / BKAER) but leaves the
// consonants: the same first letter and the same consonants after it, at
// least kSkeletonConsonants of them, are one word slipped. A vowel moved
// past a consonant may make another rule write it (Giraud / Griaud: JIRO /
// GRIO, König / Köngi: KONIH / KONGI), so letters the rules trade count as one.
constexpr int kSkeletonConsonants = 2;
// A first letter that a rule wrote otherwise is evidence enough with one
// consonant after it, in keys this long (Giraud / Griaud: JIRO / GRIO; not
// Rossi / Russo).
constexpr int kMinTradedKey = 4;
constexpr float kSkeletonSlip = 0.8f;
// One edit between key words of this many letters or more is one slip.
constexpr int kMinSlipKey = 3;
// More vowels apart than one slip moves is another word (Marin / Moreno).
constexpr int kSkeletonEdits = 2;

bool sameSkeleton(const char *a, int na, const char *b, int nb)
{
    // A silent h is no first letter to trade (Cullen / Hollane: KULN / HOLN).
    if (!sameOrRuleRelated(a[0], b[0]) || (a[0] != b[0] && (a[0] == 'h' || b[0] == 'h')))
        return false;
    // An ending vowel more after a traded letter is another name's ending
    // (Lang / Lange: LANK / LANGE), not a rule a slip made fire.
    const bool endsInVowel = isVowel(a[na - 1]), otherEndsInVowel = isVowel(b[nb - 1]);
    const int shorter = na < nb ? na : nb;
    bool traded = false;
    int i = 1, j = 1, consonants = 0;
    for (;;) {
        while (i < na && isVowel(a[i]))
            ++i;
        while (j < nb && isVowel(b[j]))
            ++j;
        if (i == na || j == nb)
            return i == na && j == nb && consonants >= (a[0] != b[0] && shorter >= kMinTradedKey ? 1 : kSkeletonConsonants) &&
                   !(traded && endsInVowel != otherEndsInVowel);
        if (!sameOrRuleRelated(a[i], b[j]))
            return false;
        traded = a[i++] != b[j++];
        ++consonants;
    }
}

// Normalised edit distance, raised for a shared start (Winkler's observation:
// names that start alike are more often the same).
// *skeleton, when given, allows the raise for one slip (one edit, or a vowel
// dropped or moved) and tells whether it was made.
float letterSimilarity(const char *a, int na, const char *b, int nb, const PatternMasks &bMasks,
                       bool *skeleton = nullptr)
{
    const int longer = na > nb ? na : nb;
    // A cheap lower bound on the distance first: most pairs in a scan are
    // unrelated and need no full comparison.
    if (3 * (longer - sharedLetters(bMasks, a, na)) > 2 * longer)
        return 0;
    const int distance = osaDistance(bMasks, nb, a, na);
    if (3 * distance > 2 * longer)
        return 0;  // under a third of the letters in common: unrelated words
    float s = 1.0f - static_cast<float>(distance) / static_cast<float>(longer);
    if (s >= 0.5f) {
        int prefix = 0;
        while (prefix < 4 && prefix < na && prefix < nb && a[prefix] == b[prefix])
            ++prefix;
        s += 0.1f * static_cast<float>(prefix) * (1.0f - s);
    }
    if (skeleton && s < kSkeletonSlip && distance == 1 && (na < nb ? na : nb) >= kMinSlipKey) {
        *skeleton = true;
        s = kSkeletonSlip;
    }
    if (skeleton && s < kSkeletonSlip && distance <= kSkeletonEdits && sameSkeleton(a, na, b, nb)) {
        *skeleton = true;
        s = kSkeletonSlip;
    }
    // A slip that makes a silent letter heard is two edits of the keys.
    if (skeleton && s < kSkeletonSlip && distance >= 2 && distance <= kMaxSlipEdits &&
        (oneSlipApart(a, na, b, nb) ||
         (distance == 2 && ruleSlipApart(a, na, b, nb)))) {
        *skeleton = true;
        s = kSkeletonSlip;
    }
    return s;
}

// How a word written cut short (short, with its full stop) stands to a longer
// word: 0 when it is no cut of it.
float truncationSimilarity(const char *cut, int nc, const char *full, int nf)
{
    if (nc >= nf || cut[0] != full[0])
        return 0;
    if (std::memcmp(cut, full, static_cast<size_t>(nc)) == 0)
        return kTruncation;
    int k = 1;
    for (int i = 1; i < nf && k < nc; ++i)
        k += full[i] == cut[k];
    return k == nc ? kContraction : 0;
}

// Hashes of text1's words, made when a prepared word first needs one.
// 0 for a word no relation holds (told by its length and letters, without hashing).
struct LazyHashes {
    explicit LazyHashes(const Relations *r) : relations(r) {}
    const Relations *relations;  // null: the prepared side has no related words
    std::uint64_t value[kMaxWords];
    std::uint32_t made = 0;
    std::uint64_t of(const Words &w, int i)
    {
        if (!(made & (1u << i))) {
            const char *folded = w.folded + w.word[i].folded;
            const int length = w.word[i].length;
            value[i] = relations->mayRelate(folded, length) ? Relations::hashOf(folded, length) : 0;
            made |= 1u << i;
        }
        return value[i];
    }
};

// What the forename relations say of two words, or -1 where they say nothing.
// unknownSpelling: either word is marked as spelled as no list spells it.
float relationSimilarity(Relation r, bool unknownSpelling)
{
    if (r == Relation::SameName)
        return kSameName;
    if (r == Relation::ShortForm)
        return kShortForm;
    if (holdsApart(r) && !unknownSpelling)
        return kOtherGender;
    if (r == Relation::Slip || ((r == Relation::SlipIfUnknown || r == Relation::ApartUnlessSlip) && unknownSpelling))
        return kSlip;
    return -1;
}

// Whether one key word is the other with a particle's key in front (LERU / RU).
// Most pairs in a scan fail on the two letters compared first.
bool particleLeftOff(const char *a, int na, const char *b, int nb)
{
    if (na == nb)
        return false;
    const char *longer = na > nb ? a : b, *shorter = na > nb ? b : a;
    const int nl = na > nb ? na : nb, ns = na > nb ? nb : na, head = nl - ns;
    if (longer[head] != shorter[0] || longer[nl - 1] != shorter[ns - 1] || head > kMaxParticleKey ||
        ns < kMinParticleName)
        return false;
    return std::memcmp(longer + head, shorter, static_cast<size_t>(ns)) == 0 && phonetic::isParticleKey(longer, head);
}

float wordSimilarity(const Side &x, int i, const Side &y, int j, const PatternMasks &masks, LazyHashes &hashes)
{
    const Word &a = x.words.word[i], &b = y.words.word[j];
    const char *fa = x.words.folded + a.folded, *fb = y.words.folded + b.folded;
    if (a.length == b.length && std::memcmp(fa, fb, static_cast<size_t>(a.length)) == 0)
        return caseSimilarity(x.raw + a.raw, a.rawLength, y.raw + b.raw, b.rawLength);
    if (a.numeric && b.numeric)
        return kNumberMismatch;
    // A short form made by rule is a floor: its letters may say more (Lorenzo / Lorenzi).
    float floor = 0;
    if (hashes.relations && y.partners[j].count && !a.numeric && y.partners[j].mayHold(fa[0])) {
        const Relation r = y.partners[j].find(hashes.of(x.words, i));
        const float s = relationSimilarity(r, a.unplaced || b.unplaced);
        if (r == Relation::ShortForm)
            floor = s;
        else if (s >= 0)
            return s;
    }
    if (a.truncated || b.truncated) {
        const float t = a.length < b.length ? (a.truncated ? truncationSimilarity(fa, a.length, fb, b.length) : 0)
                                            : (b.truncated ? truncationSimilarity(fb, b.length, fa, a.length) : 0);
        if (t > 0)
            return t;
    }
    if ((a.length == 1 || b.length == 1) && fa[0] == fb[0])
        return kInitialMatch;
    bool skeleton = false;
    float s = letterSimilarity(fa, a.length, fb, b.length, masks, &skeleton);
    // Two known names are two names, however alike (Jens / Jonas, Jan / Jon);
    // a spelling marked as no list's is not one of them.
    if (skeleton && !a.unplaced && !b.unplaced) {
        const Relations &known = relations();
        if (known.isName(Relations::hashOf(fa, a.length)) && known.isName(Relations::hashOf(fb, b.length)))
            s = letterSimilarity(fa, a.length, fb, b.length, masks);
    }
    s = s > 0 ? s * std::sqrt(s) : 0;
    if (s < kParticleLeftOff && particleLeftOff(fa, a.length, fb, b.length))
        s = kParticleLeftOff;
    return s > floor ? s : floor;
}

// Longer words carry more of the identity, up to a point; a number carries
// more per character than letters do.
float weight(const Word &w)
{
    const float letters = static_cast<float>(w.length < 12 ? w.length : 12);
    return w.numeric && letters < kMinNumberWeight ? kMinNumberWeight : letters;
}

bool sameNumbers(const Words &x, const Words &y)
{
    if (!x.hasDigits && !y.hasDigits)
        return true;
    int i = 0, j = 0;
    for (;; ++i, ++j) {
        while (i < x.count && !x.word[i].numeric)
            ++i;
        while (j < y.count && !y.word[j].numeric)
            ++j;
        if (i == x.count || j == y.count)
            return i == x.count && j == y.count;
        const Word &a = x.word[i], &b = y.word[j];
        if (a.length != b.length ||
            std::memcmp(x.folded + a.folded, y.folded + b.folded, static_cast<size_t>(a.length)) != 0)
            return false;
    }
}

// A nickname, or one slipped, against the name of several words it stands
// for (Chema, Chea / José María): one word on one side, all the other's words
// run together.
float nicknameOfWholeName(const Words &x, const Words &y)
{
    if ((x.count == 1) == (y.count == 1) || x.foldedLength > kMaxWordChars || y.foldedLength > kMaxWordChars)
        return 0;
    const Words &single = x.count == 1 ? x : y;
    const Relations &known = relations();
    if (single.word[0].numeric || !known.mayRelate(x.folded, x.foldedLength) ||
        !known.mayRelate(y.folded, y.foldedLength))
        return 0;
    const float s = relationSimilarity(known.between(Relations::hashOf(x.folded, x.foldedLength),
                                                     Relations::hashOf(y.folded, y.foldedLength)),
                                       single.word[0].unplaced);
    return s > kOtherGender ? s : 0;
}

float joinedSimilarity(const Words &x, const PreparedWords &y)
{
    // Only where the split is the difference: the word counts differ and the
    // numbers are the same (Tannen-Straße 4 / Tannenstraße 4, never 12 / 1 2).
    if (x.count == y.words.count || x.foldedLength > kMaxWordChars || y.words.foldedLength > kMaxWordChars ||
        !sameNumbers(x, y.words))
        return 0;
    return kJoinedCost * letterSimilarity(x.folded, x.foldedLength, y.words.folded, y.words.foldedLength, y.joined);
}

float similarity(const Side &x, const Side &y, const PatternMasks *yMasks)
{
    const int n1 = x.words.count, n2 = y.words.count;
    const bool xRows = n1 <= n2;
    float sim[kMaxWords][kMaxWords];
    float w1[kMaxWords], w2[kMaxWords];
    for (int i = 0; i < n1; ++i)
        w1[i] = weight(x.words.word[i]);
    for (int j = 0; j < n2; ++j)
        w2[j] = weight(y.words.word[j]);
    LazyHashes hashes(y.related);
    for (int i = 0; i < n1; ++i)
        for (int j = 0; j < n2; ++j) {
            const float s = wordSimilarity(x, i, y, j, yMasks[j], hashes);
            if (xRows)
                sim[i][j] = s;
            else
                sim[j][i] = s;
        }
    return bestAssignment(Assignment{xRows ? n1 : n2, xRows ? n2 : n1, sim, xRows ? w1 : w2, xRows ? w2 : w1});
}

// One-against-many: the duplicate scan keeps text2 fixed, so its words and
// masks are kept until a call brings a different text2 (compared by content).
// A few slots, because a scan row scores name, company and address in turn.
// One cache per thread: threads scanning different lists keep their own hits.
constexpr int kCacheSlots = 4;

struct CacheSlot {
    bool valid = false;
    int length = 0;
    char text[kMaxTextBytes + 1];
    PreparedWords prepared;
};

struct Cache {
    CacheSlot slot[kCacheSlots];
    int next = 0;  // slot to reuse next (round robin)
};

// Thread-local access in a shared library costs a call, so it is paid once per
// score(): constant-initialised (no first-use guard) and not inlined, which
// would let the compiler fetch the thread's block again at every use.
[[gnu::noinline]] Cache &cache()
{
    constinit thread_local Cache c{};
    return c;
}

const CacheSlot &preparedFor(Cache &c, const char *text, size_t length)
{
    for (const CacheSlot &s : c.slot)
        if (s.valid && static_cast<size_t>(s.length) == length && std::memcmp(s.text, text, length) == 0)
            return s;
    CacheSlot &s = c.slot[c.next];
    c.next = (c.next + 1) % kCacheSlots;
    std::memcpy(s.text, text, length + 1);
    s.length = static_cast<int>(length);
    prepare(s.text, relations(), s.prepared);
    s.valid = true;
    return s;
}

}  // namespace

int score(const char *text1, const char *text2)
{
    if (!text1 || !text2 || !*text1 || !*text2)
        return 0;
    if (std::strcmp(text1, text2) == 0)
        return 100;

    const size_t length2 = strnlen(text2, kMaxTextBytes + 1);
    const PreparedWords *second;
    const char *raw2;
    constinit thread_local PreparedWords uncached{};  // too long to keep; per thread like the cache
    if (length2 > kMaxTextBytes) {
        prepare(text2, relations(), uncached);
        second = &uncached;
        raw2 = text2;
    } else {
        const CacheSlot &slot = preparedFor(cache(), text2, length2);
        second = &slot.prepared;
        raw2 = slot.text;
    }

    Words first;
    splitWords(text1, first);
    if (first.count == 0 || second->words.count == 0)
        return 0;
    const float words = similarity(Side{first, text1}, Side{second->words, raw2, second->partners, second->related}, second->masks);
    const float joined = std::max(joinedSimilarity(first, *second), nicknameOfWholeName(first, second->words));
    const float s = words > joined ? words : joined;
    int result = s > 0 ? static_cast<int>(s * 100.0f + 0.5f) : 0;
    // 100 means byte-identical; anything else that rounds up stays just below.
    if (result >= 100)
        result = 99;
    return result;
}

void forgetPreparedTexts()
{
    for (CacheSlot &s : cache().slot)
        s.valid = false;
}

// The relations are compiled in: other threads' prepared texts stay good.
void release() { forgetPreparedTexts(); }

}  // namespace veskor::match
