#include "match/Assignment.h"

namespace veskor::match {

namespace {

// A word missing from one side costs less than a word that is there and
// different: a dropped middle name or initial should not sink the score.
constexpr float kUnmatchedWeight = 0.4f;
// Each pair of words out of order costs a little (Smith John / John Smith).
constexpr float kInversionCost = 0.02f;
// How much the worst matched word pair pulls the whole score down.
constexpr float kWeakestLinkShare = 0.5f;
// Enumerate every pairing up to this many words; greedy beyond.
constexpr int kExactRows = 4;
constexpr int kExactCols = 6;

// What assignmentValue sums over the rows paired so far. The exact search
// carries it down from row to row, adding in the same order, so every pairing
// is valued as assignmentValue values it without walking its rows again.
struct Sums {
    float num = 0, den = 0, matchedCols = 0, weakest = 1;
    int inversions = 0;
};

float valueOf(const Assignment &a, float colTotal, Sums t)
{
    t.den += kUnmatchedWeight * (colTotal - t.matchedCols);
    if (t.den <= 0)
        return 0;
    const float order = 1.0f - kInversionCost * static_cast<float>(t.inversions < 3 ? t.inversions : 3);
    // One word that does not match at all says more than an average shows
    // (Harwick Foods / Brambley Foods share a word, not a company).
    const float weakestLink = a.rows < 2 ? 1.0f : 1.0f - kWeakestLinkShare * (1.0f - (t.weakest > 0 ? t.weakest : 0));
    return t.num / t.den * order * weakestLink;
}

// Row r paired with column c, after the rows before it (their columns in used).
Sums withPair(const Assignment &a, Sums t, int r, int c, unsigned used)
{
    const float w = a.rowWeight[r] + a.colWeight[c];
    const float s = a.sim[r][c];
    t.num += s * w;
    t.weakest = s < t.weakest ? s : t.weakest;
    t.den += w;
    t.matchedCols += a.colWeight[c];
    for (unsigned right = used >> c; right; right &= right - 1)  // earlier rows paired further right
        ++t.inversions;
    return t;
}

float assignmentValue(const Assignment &a, float colTotal, const int *colOf)
{
    Sums t;
    unsigned used = 0;
    for (int r = 0; r < a.rows; ++r) {
        t = withPair(a, t, r, colOf[r], used);
        used |= 1u << colOf[r];
    }
    return valueOf(a, colTotal, t);
}

// One level per row, so that the compiler can lay the few levels out inline.
template <int Row>
void bestExact(const Assignment &a, float colTotal, unsigned used, const Sums &sums, float &best)
{
    if (Row == a.rows) {
        const float v = valueOf(a, colTotal, sums);
        if (v > best)
            best = v;
        return;
    }
    if constexpr (Row < kExactRows) {
        for (int c = 0; c < a.cols; ++c)
            if (!(used & (1u << c)))
                bestExact<Row + 1>(a, colTotal, used | (1u << c), withPair(a, sums, Row, c, used), best);
    }
}

float total(const float *weights, int n)
{
    float sum = 0;
    for (int i = 0; i < n; ++i)
        sum += weights[i];
    return sum;
}

float bestGreedy(const Assignment &a)
{
    int colOf[kMaxWords];
    bool rowDone[kMaxWords] = {}, colDone[kMaxWords] = {};
    for (int k = 0; k < a.rows; ++k) {
        int br = -1, bc = -1;
        float bv = -1e9f;
        for (int r = 0; r < a.rows; ++r)
            for (int c = 0; c < a.cols && !rowDone[r]; ++c)
                if (!colDone[c] && a.sim[r][c] > bv) {
                    bv = a.sim[r][c];
                    br = r;
                    bc = c;
                }
        rowDone[br] = colDone[bc] = true;
        colOf[br] = bc;
    }
    return assignmentValue(a, total(a.colWeight, a.cols), colOf);
}

}  // namespace

float bestAssignment(const Assignment &a)
{
    // Word pairs that share nothing make 0 whichever way they are paired
    // (weights are positive): most pairs of a scan.
    bool anyAlike = false;
    for (int r = 0; r < a.rows && !anyAlike; ++r)
        for (int c = 0; c < a.cols; ++c)
            anyAlike = anyAlike || a.sim[r][c] > 0;
    if (!anyAlike)
        return 0;
    if (a.rows <= kExactRows && a.cols <= kExactCols) {
        float best = 0;
        bestExact<0>(a, total(a.colWeight, a.cols), 0, Sums{}, best);
        return best;
    }
    // Greedy from both orientations when the counts are equal, so that a tie
    // broken one way or the other cannot make the score asymmetric.
    float best = bestGreedy(a);
    if (a.rows == a.cols) {
        float transposed[kMaxWords][kMaxWords];
        for (int r = 0; r < a.rows; ++r)
            for (int c = 0; c < a.cols; ++c)
                transposed[c][r] = a.sim[r][c];
        const float other = bestGreedy(Assignment{a.cols, a.rows, transposed, a.colWeight, a.rowWeight});
        best = other > best ? other : best;
    }
    return best > 0 ? best : 0;
}

}  // namespace veskor::match
