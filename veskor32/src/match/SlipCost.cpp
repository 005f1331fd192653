#include "match/SlipCost.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "match/EditDistance.h"
#include "text/Keyboard.h"

namespace veskor::match {

namespace {

// Edit costs in halves: a vowel the key keeps or drops, a silent h and a
// letter that a neighbouring rule writes instead cost half an edit, since a
// slip that moves a vowel or breaks a digraph changes them beside the letter
// it strikes.
constexpr int kHalf = 1, kWhole = 2;

// One edit of a consonant, or two of the cheap kind.
constexpr int kSlipCost = 2;
// A letter dropped that makes a rule drop or rewrite one more costs one
// cheap edit more; it is taken only where both keys still start and end alike
// (Weber / Weer: VEBER / VER), since different names of that length differ
// there too (Bauer / Becker: BAUER / BEKER), and not for a letter replaced
// (Fichter / Fischer: FIHTER / FIXER).
constexpr int kRewrittenSlipCost = 3;
constexpr int kMinKey = 4;
constexpr int kMinRewrittenKey = 5;

constexpr bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y'; }

// Key letters that spelling rules trade for one another: sch / sc / sh and
// c (X, S, K, C), ph / pf / v (F, P, V), g and j before e or i (G, J, Y, X),
// final devoicing and -ig (K, G, H), b / v, w / v, s / z, qu (K, Q).
constexpr const char *kRelated[] = {"xs", "xk", "ks", "fp", "fv", "jg", "jy", "iy", "kg", "kh",
                                    "hg", "bv", "vw", "sz", "kq", "kc", "sc", "xj"};

struct Costs {
    unsigned char substitution[26][26];
    unsigned char indel[26];
    std::uint32_t near[26];  // letters a letter is, or trades for at half an edit
};

constexpr int letter(char c) { return c >= 'a' && c <= 'z' ? c - 'a' : -1; }

constexpr void halve(Costs &c, char x, char y)
{
    const int i = letter(x), j = letter(y);
    if (i >= 0 && j >= 0 && i != j)
        c.substitution[i][j] = c.substitution[j][i] = kHalf;
}

constexpr Costs makeCosts()
{
    Costs c{};
    for (int a = 0; a < 26; ++a) {
        c.indel[a] = isVowel(static_cast<char>('a' + a)) || a == 'h' - 'a' ? kHalf : kWhole;
        for (int b = 0; b < 26; ++b)
            c.substitution[a][b] = a == b ? 0 : kWhole;
    }
    for (const char *pair : kRelated)
        halve(c, pair[0], pair[1]);
    // A vowel struck as the consonant beside it on the keyboard, or as the
    // letter the key writes for it (q as K, z as S, w as V): the key then keeps
    // the next vowel instead (Walker / Wzlker: WALKR / WSLKER).
    for (const char vowel : {'a', 'e', 'i', 'o', 'u', 'y'})
        for (const char *n = text::keyboardNeighbours(vowel); *n; ++n)
            if (!isVowel(*n)) {
                halve(c, vowel, *n);
                halve(c, vowel, *n == 'q' ? 'k' : *n == 'z' ? 's' : *n == 'w' ? 'v' : *n);
            }
    for (int a = 0; a < 26; ++a)
        for (int b = 0; b < 26; ++b)
            if (c.substitution[a][b] <= kHalf)
                c.near[a] |= 1u << b;
    return c;
}

// Made at compile time: the scan's slip checks read it with no first-use guard.
constexpr Costs kCosts = makeCosts();

constexpr const Costs &costs() { return kCosts; }

// Key letters are a-z; anything else (a digit) costs a whole edit.
int indelCost(const Costs &c, char x)
{
    const int i = letter(x);
    return i < 0 ? kWhole : c.indel[i];
}

int substitutionCost(const Costs &c, char x, char y)
{
    if (x == y)
        return 0;
    const int i = letter(x), j = letter(y);
    return i < 0 || j < 0 ? kWhole : c.substitution[i][j];
}

// The same letter, or one a rule trades for it.
bool near(const Costs &c, char x, char y)
{
    const int i = letter(x), j = letter(y);
    return x == y || (i >= 0 && j >= 0 && ((c.near[i] >> j) & 1u));
}

// A slip inside sch / sh / ch breaks the digraph: its one key letter comes
// out as an s and what is left of the rest (Schulz / Scuulz: XULZ / SKULZ).
// So does a slip inside au / eau / oi, a vowel in the key that comes out as
// two (Moreau / Moreua: MORO / MOREA).
constexpr bool brokenDigraph(char digraph, const char *pair)
{
    if (isVowel(digraph))
        return isVowel(pair[0]) && isVowel(pair[1]);
    return digraph == 'x' && pair[0] == 's' && (pair[1] == 'k' || pair[1] == 'h' || pair[1] == 'z' || pair[1] == 'c');
}

// A slip that strikes the c or h of sch leaves an s and one or two other
// consonants where the key had one letter (Schmitt / Sdhmitt: XMIT / SDMIT,
// Schmid / Sxhmid: XMIT / SKSMIT): one whole slip.
bool brokenTrigraph(char digraph, const char *letters, int n)
{
    if (digraph != 'x' || letters[0] != 's')
        return false;
    for (int i = 1; i < n; ++i)
        if (isVowel(letters[i]) || letters[i] < 'a' || letters[i] > 'z')
            return false;
    return true;
}

// A slip that swaps the u of au with the letter after it parts the digraph
// its key writes as o: "a", that letter, "u". The letter was a silent ending
// after the o (Arnaut / Arnatu: ARNO / ARNATU), or it is the one the key
// writes next (Faure / Farue: FOR / FARU); any other is another name's
// (Corp / Cavour: KOR / KAVUR).
constexpr bool partedAu(const char *three) { return three[0] == 'a' && !isVowel(three[1]) && three[2] == 'u'; }
constexpr bool silentEnding(char c) { return c == 't' || c == 'd' || c == 's' || c == 'x'; }

std::uint32_t letterSet(const char *w, int n)
{
    std::uint32_t set = 0;
    for (int i = 0; i < n; ++i)
        if (const int l = letter(w[i]); l >= 0)
            set |= 1u << l;
    return set;
}

// Consonants of a word that nothing in the other word is, or trades for:
// each costs a whole edit, so two of them are more than one slip (a broken
// sch that leaves two such letters is taken for two). Most pairs of a scan
// stop here, before the table is filled.
int strangers(const Costs &c, const char *w, int n, std::uint32_t other)
{
    int count = 0;
    for (int i = 0; i < n; ++i) {
        const int l = letter(w[i]);
        count += l < 0 || (!isVowel(w[i]) && w[i] != 'h' && !(c.near[l] & other));
    }
    return count;
}

// Weighted distance between two keys, or limit + 1 once it is over limit.
// wholeSubstitution: what a letter replaced by an unrelated one costs.
// setA, setB: the letters of each word (letterSet).
int slipCost(const Costs &k, const char *a, int na, std::uint32_t setA, const char *b, int nb, std::uint32_t setB,
             int limit, int wholeSubstitution)
{
    // Rows i-3 .. i of the table: a broken sch or a parted au reaches three
    // letters back.
    int rows[4][kMaxWordChars + 1];
    int *back[4] = {rows[0], rows[1], rows[2], rows[3]};  // back[1] is row i-1
    int *prev = back[1];
    prev[0] = 0;
    for (int j = 1; j <= nb; ++j)
        prev[j] = prev[j - 1] + indelCost(k, b[j - 1]);
    // Only sch and a parted au reach three letters back; without them two
    // rows over the limit end the search.
    constexpr std::uint32_t x = 1u << ('x' - 'a'), o = 1u << ('o' - 'a'), u = 1u << ('u' - 'a');
    const bool sch = (setA | setB) & x;
    const bool parted = ((setA & o) && (setB & u)) || ((setB & o) && (setA & u));
    const int reach = sch || parted ? 3 : 2;
    int overLimit = 0;  // rows in a row whose best is over the limit
    for (int i = 1; i <= na; ++i) {
        int *row = back[0];
        prev = back[1];
        int *prev2 = back[2], *prev3 = back[3];
        row[0] = prev[0] + indelCost(k, a[i - 1]);
        int best = row[0];
        for (int j = 1; j <= nb; ++j) {
            // A letter more or less at the end is another name's ending, not
            // a moved vowel (Lang / Lange, Bianchi / Bianchini).
            const bool end = i == na && j == nb;
            const int sub = substitutionCost(k, a[i - 1], b[j - 1]);
            int c = prev[j - 1] + (sub == kWhole ? wholeSubstitution : sub);
            c = std::min(c, prev[j] + (end ? kWhole : indelCost(k, a[i - 1])));
            c = std::min(c, row[j - 1] + (end ? kWhole : indelCost(k, b[j - 1])));
            // Two letters swapped, one of them written by another rule once
            // moved (König / Köngi: KONIH / KONGI).
            if (i > 1 && j > 1 && (a[i - 1] == b[j - 2] || a[i - 2] == b[j - 1]) && near(k, a[i - 1], b[j - 2]) &&
                near(k, a[i - 2], b[j - 1]))
                c = std::min(c, prev2[j - 2] + kWhole);
            if (j > 1 && brokenDigraph(a[i - 1], b + j - 2))
                c = std::min(c, prev[j - 2] + kHalf);
            if (i > 1 && brokenDigraph(b[j - 1], a + i - 2))
                c = std::min(c, prev2[j - 1] + kHalf);
            if (parted && j >= 3 && partedAu(b + j - 3)) {
                if (a[i - 1] == 'o' && i == na && silentEnding(b[j - 2]))
                    c = std::min(c, prev[j - 3] + kWhole);
                if (i > 1 && a[i - 2] == 'o' && a[i - 1] == b[j - 2])
                    c = std::min(c, prev2[j - 3] + kWhole);
            }
            if (parted && i >= 3 && partedAu(a + i - 3)) {
                if (b[j - 1] == 'o' && j == nb && silentEnding(a[i - 2]))
                    c = std::min(c, prev3[j - 1] + kWhole);
                if (j > 1 && b[j - 2] == 'o' && b[j - 1] == a[i - 2])
                    c = std::min(c, prev3[j - 2] + kWhole);
            }
            for (int n = 2; sch && n <= 3; ++n) {
                if (j >= n && brokenTrigraph(a[i - 1], b + j - n, n))
                    c = std::min(c, prev[j - n] + kWhole);
                if (i >= n && brokenTrigraph(b[j - 1], a + i - n, n))
                    c = std::min(c, (n == 2 ? prev2 : prev3)[j - 1] + kWhole);
            }
            row[j] = c;
            best = std::min(best, c);
        }
        // As many rows over the limit as a step reaches back: nothing later
        // comes back under it.
        overLimit = best > limit ? overLimit + 1 : 0;
        if (overLimit == reach)
            return limit + 1;
        int *t = back[3];
        back[3] = back[2];
        back[2] = back[1];
        back[1] = back[0];
        back[0] = t;
    }
    return std::min(back[1][nb], limit + 1);
}

}  // namespace

bool oneSlipApart(const char *a, int na, const char *b, int nb)
{
    const int shorter = na < nb ? na : nb, longer = na < nb ? nb : na;
    if (longer > kMaxWordChars || shorter < kMinKey - 1 || longer < kMinKey)
        return false;
    const Costs &c = costs();
    // The slip is never in the first typed letter: keys that start apart
    // start apart by a rule (Giraud / Griaud: JIRO / GRIO) or by a letter the
    // key drops (Hartmann / Hrtmann: HARTMAN / RTMAN). Most pairs of a scan
    // stop here.
    if (a[0] != b[0] && substitutionCost(c, a[0], b[0]) == kWhole && indelCost(c, a[0]) == kWhole &&
        indelCost(c, b[0]) == kWhole && !brokenDigraph(a[0], b) && !brokenDigraph(b[0], a))
        return false;
    const bool endsAlike = longer >= kMinRewrittenKey && a[0] == b[0] && a[1] == b[1] && a[na - 1] == b[nb - 1];
    const int limit = endsAlike ? kRewrittenSlipCost : kSlipCost;
    const std::uint32_t setA = letterSet(a, na), setB = letterSet(b, nb);
    if (kWhole * std::max(strangers(c, a, na, setB), strangers(c, b, nb, setA)) > limit)
        return false;
    return slipCost(c, a, na, setA, b, nb, setB, limit, endsAlike ? kWhole + kHalf : kWhole) <= limit;
}

namespace {

// First letters that keys leave unwritten before the consonant they precede
// (kn, gn, wr, pn, ps).
constexpr bool silentBefore(char first, char next)
{
    return ((first == 'k' || first == 'g' || first == 'p') && next == 'n') || (first == 'w' && next == 'r') ||
           (first == 'p' && next == 's');
}

// Whether a rule slip may hold, from the lengths and the first and last
// letters alone: most pairs of a scan stop here.
bool mayBeRuleSlip(const char *a, int na, const char *b, int nb)
{
    const int apart = na > nb ? na - nb : nb - na;
    if (a[0] != b[0])
        return silentBefore(a[0], b[0]) || silentBefore(b[0], a[0]) ||
               (apart == 1 && ((a[0] == 'p' && b[0] == 'f') || (a[0] == 'f' && b[0] == 'p')));
    // Every other such slip leaves the ends alike.
    return (apart == 1 || apart == 2) && a[na - 1] == b[nb - 1];
}

// Shortest key in which a silent first letter heard is taken for a slip:
// shorter keys are shared by too many different words.
constexpr int kMinRuleSlipKey = 3;

bool isNeighbour(char x, char y)
{
    for (const char *n = text::keyboardNeighbours(x); *n; ++n)
        if (*n == y)
            return true;
    return false;
}

// One key starts with a letter the other's spelling left silent before its
// first key letter, and the slip swapped that next letter with the one after
// it (Knight / Kinght: NIT / KINT, Wright / Wirght: RIT / WIRT) or struck its
// neighbour (Knight / Kmight: NIT / KMIT), so the rule no longer fires; the
// rest is equal.
bool revivedSilentFirst(const char *revived, int nr, const char *other, int no)
{
    if (nr - 1 != no || no < kMinRuleSlipKey || !silentBefore(revived[0], other[0]))
        return false;
    const char *rest = revived + 1;
    const bool swapped = rest[0] == other[1] && rest[1] == other[0];
    const bool struck = !isVowel(rest[0]) && rest[0] != other[0] && rest[1] == other[1] && isNeighbour(other[0], rest[0]);
    return (swapped || struck) && std::memcmp(rest + 2, other + 2, static_cast<size_t>(no - 2)) == 0;
}

// Shortest key in which one consonant written as two is taken for a slip.
constexpr int kMinSplitKey = 4;

// Letters two words share from their start, at most n.
int sharedStart(const char *a, const char *b, int n)
{
    int i = 0;
    while (i < n && a[i] == b[i])
        ++i;
    return i;
}

// One key letter of the shorter key is two in the longer, the rest equal,
// where a slip breaks the rule that wrote one letter for two: an m struck as
// its neighbour leaves the p or b the key kept silent after it heard
// (Simpson / Sijpson: SIMSN / SIJPSN), the h of ph struck as its neighbour
// leaves the p (Phillips / Pjillips: FILPS / PJILPS). Any other consonant
// written as two is another name (Dame / Dante: DAME / DANTE, Weber /
// Werner: VEBER / VERNER).
bool splitConsonant(const char *longer, int nl, const char *shorter, int ns)
{
    if (nl != ns + 1 || ns < kMinSplitKey)
        return false;
    const int at = sharedStart(longer, shorter, ns);
    if (at >= ns - 1 || std::memcmp(longer + at + 2, shorter + at + 1, static_cast<size_t>(ns - at - 1)) != 0)
        return false;
    const char was = shorter[at], first = longer[at], second = longer[at + 1];
    if (was == 'm')
        return at > 0 && isNeighbour('m', first) && (second == 'p' || second == 'b');
    return was == 'f' && first == 'p' && isNeighbour('h', second);
}

// Whether two words of one length differ by one swap of neighbours only.
bool oneSwapApart(const char *a, const char *b, int n)
{
    const int i = sharedStart(a, b, n);
    return i + 1 < n && a[i] == b[i + 1] && a[i + 1] == b[i] &&
           std::memcmp(a + i + 2, b + i + 2, static_cast<size_t>(n - i - 2)) == 0;
}

// The key leaves p unwritten after m (Simpson, Thompson: SIMSN, TOMSN); a
// swap that parts them makes it heard (Smipson: SMIPSN, Tmopson: TMOPSN,
// Smposn: SMPOSN). Less that p, the keys are one swap apart, and end alike.
bool heardP(const char *longer, int nl, const char *shorter, int ns)
{
    if (nl != ns + 1 || ns < kMinSplitKey || longer[nl - 1] != shorter[ns - 1] ||
        !std::memchr(shorter, 'm', static_cast<size_t>(ns)) || std::memchr(shorter, 'p', static_cast<size_t>(ns)))
        return false;
    const auto *p = static_cast<const char *>(std::memchr(longer + 1, 'p', static_cast<size_t>(nl - 1)));
    if (!p || std::memchr(p + 1, 'p', static_cast<size_t>(longer + nl - p - 1)))
        return false;
    char without[kMaxWordChars];
    const auto at = static_cast<size_t>(p - longer);
    std::memcpy(without, longer, at);
    std::memcpy(without + at, p + 1, static_cast<size_t>(nl) - at - 1);
    return oneSwapApart(without, shorter, ns);
}

// Whether a consonant is a keyboard neighbour of some vowel.
bool besideVowel(char c)
{
    for (const char vowel : {'a', 'e', 'i', 'o', 'u', 'y'})
        if (isNeighbour(vowel, c))
            return true;
    return false;
}

// The longer key is the shorter with two consonants more, not at its end: a
// vowel the key did not write struck as the consonant beside it, and the w
// or h that vowel had kept silent, now heard (Mathews / Mathdws: MATS /
// MATDWS).
bool struckVowelBeforeGlide(const char *longer, int nl, const char *shorter, int ns)
{
    if (nl != ns + 2 || ns < kMinSplitKey)
        return false;
    const int at = sharedStart(longer, shorter, ns);
    if (at == 0 || at == ns || std::memcmp(longer + at + 2, shorter + at, static_cast<size_t>(ns - at)) != 0)
        return false;
    const char struck = longer[at], glide = longer[at + 1];
    return !isVowel(struck) && besideVowel(struck) && (glide == 'w' || glide == 'h');
}

}  // namespace

bool ruleSlipApart(const char *a, int na, const char *b, int nb)
{
    if (na > kMaxWordChars || nb > kMaxWordChars || !mayBeRuleSlip(a, na, b, nb))
        return false;
    if (na > nb ? splitConsonant(a, na, b, nb) || heardP(a, na, b, nb)
                : splitConsonant(b, nb, a, na) || heardP(b, nb, a, na))
        return true;
    if (a[0] != b[0])
        return revivedSilentFirst(a, na, b, nb) || revivedSilentFirst(b, nb, a, na);
    return na > nb ? struckVowelBeforeGlide(a, na, b, nb) : struckVowelBeforeGlide(b, nb, a, na);
}

bool sameOrRuleRelated(char a, char b)
{
    const int i = letter(a), j = letter(b);
    return a == b || (i >= 0 && j >= 0 && costs().substitution[i][j] == kHalf && !isVowel(a) && !isVowel(b));
}

}  // namespace veskor::match
