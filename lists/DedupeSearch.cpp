// The search: contacts prepared once, blocked pairs compared, the model
// learnt, every compared pair scored. With SearchOptions::allPairs the model
// is still learnt from the blocked pairs (so both runs share one model) and
// then every pair of the list is scored: the reference blocking is measured
// against.
#include "lists/Dedupe.h"

#include "DedupeBlocking.h"
#include "DedupeCompare.h"
#include "DedupeModel.h"
#include "DedupeParallel.h"
#include "DedupePrepare.h"

#include <random>

namespace tarnwick::dedupe {
namespace {

constexpr qint64 kRandomPairs = 200'000;
constexpr size_t kLearnPairs = 1'000'000;
constexpr std::uint64_t kSeed = 0x7A17'0C0F'FEE5'EEDull;
constexpr std::uint64_t kSwappedBit = std::uint64_t(1) << 63;
// Two generations of one name: never one person, and nothing to learn from.
constexpr std::uint64_t kApartBit = std::uint64_t(1) << 62;
constexpr std::uint64_t kFirstCrossedBit = std::uint64_t(1) << 61;
constexpr std::uint64_t kFlagBits = kSwappedBit | kApartBit | kFirstCrossedBit;

void addCounts(PatternCounts &into, const PatternCounts &from)
{
    for (const auto &[k, v] : from)
        into[k] += v;
}

// Random pairs (a != b) from a fixed seed, so a list always gives one model.
std::vector<std::uint64_t> randomPairs(int n)
{
    std::vector<std::uint64_t> pairs;
    if (n < 2)
        return pairs;
    const qint64 all = qint64(n) * (n - 1) / 2;
    std::mt19937_64 rng(kSeed);
    if (all <= kRandomPairs) {
        for (int a = 0; a < n; ++a)
            for (int b = a + 1; b < n; ++b)
                pairs.push_back(std::uint64_t(a) << 32 | std::uint32_t(b));
        return pairs;
    }
    std::uniform_int_distribution<int> pick(0, n - 1);
    pairs.reserve(size_t(kRandomPairs));
    while (qint64(pairs.size()) < kRandomPairs) {
        int a = pick(rng), b = pick(rng);
        if (a == b)
            continue;
        if (a > b)
            std::swap(a, b);
        pairs.push_back(std::uint64_t(a) << 32 | std::uint32_t(b));
    }
    return pairs;
}

std::uint64_t packedComparison(const Comparison &cmp)
{
    return packLevels(cmp.level) | (cmp.swapped ? kSwappedBit : 0) | (cmp.apart ? kApartBit : 0)
           | (cmp.firstCrossed ? kFirstCrossedBit : 0);
}

// Model-level pattern counts of `pairs`; with `levels`, each pair's own
// levels are kept too.
bool comparePairs(Engine &engine, const PreparedList &prepared, const std::vector<std::uint64_t> &pairs,
                  int threads, Progress &progress, bool households, PatternCounts *counts,
                  std::vector<std::uint64_t> *levels)
{
    constexpr qint64 kChunk = 2048;
    const int t = threadsFor(threads, qint64(pairs.size()), kChunk);
    std::vector<PatternCounts> perThread(static_cast<size_t>(t));
    std::vector<Comparer> comparers(static_cast<size_t>(t), Comparer(engine, prepared));
    if (levels)
        levels->resize(pairs.size());
    progress.total += qint64(pairs.size());
    const bool done = parallelChunks(t, qint64(pairs.size()), kChunk, progress, [&](qint64 b, qint64 e, int th) {
        Comparer &comparer = comparers[size_t(th)];
        PatternCounts &c = perThread[size_t(th)];
        for (qint64 k = b; k < e; ++k) {
            const std::uint64_t p = pairs[size_t(k)];
            const Comparison cmp = comparer.compare(pairFirst(p), pairSecond(p));
            if (counts && !cmp.apart)
                ++c[packLevels(modelLevels(cmp.level, households))];
            if (levels)
                (*levels)[size_t(k)] = packedComparison(cmp);
        }
    });
    if (counts)
        for (const PatternCounts &c : perThread)
            addCounts(*counts, c);
    return done;
}

// Model-level pattern counts of the compared pairs' levels (those held apart
// teach the model nothing).
bool countPatterns(const std::vector<std::uint64_t> &levels, const std::vector<std::uint32_t> &learnable,
                   qint64 weight, bool households, int threads, Progress &progress, PatternCounts &counts)
{
    constexpr qint64 kChunk = 1 << 16;
    threads = threadsFor(threads, qint64(levels.size()), kChunk);
    std::vector<PatternCounts> perThread(static_cast<size_t>(threads));
    progress.total += qint64(levels.size());
    if (!parallelChunks(threads, qint64(levels.size()), kChunk, progress, [&](qint64 b, qint64 e, int th) {
            PatternCounts &c = perThread[size_t(th)];
            for (qint64 k = b; k < e; ++k)
                if (const std::uint64_t packed = levels[size_t(k)]; !(packed & kApartBit))
                    c[withLearnable(packLevels(modelLevels(unpackLevels(packed & ~kFlagBits), households)),
                                    learnable[size_t(k)])] += weight;
        }))
        return false;
    for (const PatternCounts &c : perThread)
        addCounts(counts, c);
    return true;
}

ScoredPair scoredPair(int a, int b, std::uint64_t packed)
{
    ScoredPair s;
    s.a = a;
    s.b = b;
    s.swappedNames = packed & kSwappedBit;
    s.firstCrossed = packed & kFirstCrossedBit;
    s.heldApart = packed & kApartBit;
    s.level = unpackLevels(packed & ~kFlagBits);
    return s;
}

// What learning compared: every stride-th blocked pair and its levels, which
// scoring takes instead of comparing the pair again.
struct Learnt {
    Model model;
    size_t stride = 1;
    std::vector<std::uint64_t> levels;
};

// The model from a list's blocked pairs. Where they are many, an even sample
// of them (a million pairs tell the few dozen rates apart as well as all)
// teaches m and tells whether the list holds households; u comes from the
// list's values and random pairs.
bool learn(Engine &engine, const PreparedList &prepared, const std::vector<std::uint64_t> &blocked, int threads,
           Progress &progress, Learnt &learnt)
{
    progress.stage = 2;
    const int n = int(prepared.contacts.size());
    learnt.stride = std::max<size_t>(1, (blocked.size() + kLearnPairs - 1) / kLearnPairs);
    std::vector<std::uint64_t> sampledPairs;
    if (learnt.stride > 1)
        for (size_t k = 0; k < blocked.size(); k += learnt.stride)
            sampledPairs.push_back(blocked[k]);
    const auto &learnPairs = learnt.stride > 1 ? sampledPairs : blocked;
    if (!comparePairs(engine, prepared, learnPairs, threads, progress, true, nullptr, &learnt.levels))
        return false;
    qint64 addresses = 0;
    for (const Prepared &c : prepared.contacts)
        addresses += c.street != kNone;
    const bool households = listHoldsHouseholds(learnt.levels, addresses);
    PatternCounts sampled, blockedCounts;
    if (!comparePairs(engine, prepared, randomPairs(n), threads, progress, households, &sampled, nullptr))
        return false;
    const std::vector<std::uint32_t> learnable = learnableFields(prepared, learnPairs, threads, progress);
    if (progress.cancel
        || !countPatterns(learnt.levels, learnable, qint64(learnt.stride), households, threads, progress,
                          blockedCounts))
        return false;
    learnt.model = uFromList(prepared, sampled);
    learnt.model.households = households;
    learnM(learnt.model, blockedCounts, n);
    return true;
}

// Every pair of `pairs` (ascending) compared and scored, those at or above
// the keep floor (and those held apart) appended in order. With `learnt`
// (pairs are then the whole blocked list) the pairs learning compared are
// not compared again.
bool scoreBlocked(Engine &engine, const PreparedList &prepared, const Model &model,
                  const std::vector<std::uint64_t> &pairs, const Learnt *learnt, double keepFloor, int threads,
                  Progress &progress, QList<ScoredPair> &kept)
{
    progress.stage = 3;
    const Scorer scorer(model, prepared);
    // Chunks in order per thread would interleave; keep each chunk's pairs by chunk.
    constexpr qint64 kChunk = 4096;
    const qint64 chunks = (qint64(pairs.size()) + kChunk - 1) / kChunk;
    const int t = threadsFor(threads, chunks, 1);
    std::vector<Comparer> comparers(static_cast<size_t>(t), Comparer(engine, prepared));
    std::vector<QList<ScoredPair>> byChunk(static_cast<size_t>(chunks));
    progress.total += chunks;
    if (!parallelChunks(t, chunks, 1, progress, [&](qint64 c, qint64, int th) {
            const qint64 end = std::min<qint64>(qint64(pairs.size()), (c + 1) * kChunk);
            for (qint64 k = c * kChunk; k < end; ++k) {
                const std::uint64_t p = pairs[size_t(k)];
                const std::uint64_t packed
                    = learnt && size_t(k) % learnt->stride == 0
                          ? learnt->levels[size_t(k) / learnt->stride]
                          : packedComparison(comparers[size_t(th)].compare(pairFirst(p), pairSecond(p)));
                ScoredPair s = scoredPair(pairFirst(p), pairSecond(p), packed);
                if (!s.heldApart)
                    scorer.score(s);
                if (s.heldApart || s.probability >= keepFloor)
                    byChunk[size_t(c)].append(s);
            }
        }))
        return false;
    for (const auto &c : byChunk)
        kept.append(c);
    return true;
}

SearchResult cancelledResult()
{
    SearchResult r;
    r.cancelled = true;
    return r;
}

}  // namespace

SearchResult search(Engine &engine, const ListInput &list, const SearchOptions &options, Progress &progress)
{
    SearchResult result;
    const int threads = usableThreads(options.threads);
    const PreparedList prepared = prepare(engine, list, threads, progress);
    if (progress.cancel)
        return cancelledResult();
    const int n = int(prepared.contacts.size());

    std::vector<std::uint64_t> blocked = blockedPairs(prepared, threads, progress);
    if (progress.cancel)
        return cancelledResult();
    Learnt learnt;
    if (!learn(engine, prepared, blocked, threads, progress, learnt))
        return cancelledResult();
    result.model = learnt.model;

    if (!options.allPairs) {
        result.comparisons = qint64(blocked.size());
        if (!scoreBlocked(engine, prepared, result.model, blocked, &learnt, options.keepFloor, threads, progress,
                          result.pairs))
            return cancelledResult();
        return result;
    }
    std::vector<std::uint64_t>().swap(blocked);
    progress.stage = 3;
    const Scorer scorer(result.model, prepared);
    const int t = threads;
    result.comparisons = qint64(n) * (n - 1) / 2;
    std::vector<QList<ScoredPair>> byRow(static_cast<size_t>(n));
    std::vector<Comparer> comparers(static_cast<size_t>(threadsFor(t, n, 1)), Comparer(engine, prepared));
    progress.total += n;
    if (!parallelChunks(t, n, 1, progress, [&](qint64 a, qint64, int th) {
            for (int b = int(a) + 1; b < n; ++b) {
                ScoredPair s = scoredPair(int(a), b, packedComparison(comparers[size_t(th)].compare(int(a), b)));
                if (!s.heldApart)
                    scorer.score(s);
                if (s.heldApart || s.probability >= options.keepFloor)
                    byRow[size_t(a)].append(s);
            }
        }))
        return cancelledResult();
    for (const auto &r : byRow)
        result.pairs.append(r);
    return result;
}

SearchResult learnModel(Engine &engine, const ListInput &list, const SearchOptions &options, Progress &progress)
{
    const int threads = usableThreads(options.threads);
    const PreparedList prepared = prepare(engine, list, threads, progress);
    if (progress.cancel)
        return cancelledResult();
    const std::vector<std::uint64_t> blocked = blockedPairs(prepared, threads, progress);
    Learnt learnt;
    if (progress.cancel || !learn(engine, prepared, blocked, threads, progress, learnt))
        return cancelledResult();
    SearchResult result;
    result.model = learnt.model;
    result.comparisons = qint64(blocked.size());
    return result;
}

SearchResult scoreShard(Engine &engine, const ListInput &list, const Model &model, int shard, int shards,
                        const SearchOptions &options, Progress &progress)
{
    const int threads = usableThreads(options.threads);
    const PreparedList prepared = prepare(engine, list, threads, progress);
    if (progress.cancel)
        return cancelledResult();
    const std::vector<std::uint64_t> blocked = blockedPairs(prepared, threads, progress, {shard, shards});
    SearchResult result;
    result.model = model;
    result.comparisons = qint64(blocked.size());
    if (progress.cancel
        || !scoreBlocked(engine, prepared, model, blocked, nullptr, options.keepFloor, threads, progress,
                         result.pairs))
        return cancelledResult();
    return result;
}

}  // namespace tarnwick::dedupe
