#include "DedupeBlocking.h"

#include "DedupeParallel.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace tarnwick::dedupe {
namespace {

std::uint64_t mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    h *= 0xBF58476D1CE4E5B9ull;
    return h ^ (h >> 31);
}

std::uint64_t key(int pass, std::uint64_t x, std::uint64_t y = 0)
{
    return mix(mix(std::uint64_t(pass) + 1, x), y);
}

std::uint64_t textHash(QStringView s)
{
    std::uint64_t h = 1469598103934665603ull;
    for (QChar c : s)
        h = (h ^ c.unicode()) * 1099511628211ull;
    return h;
}

struct Entry {
    std::uint64_t key;
    int contact;
    std::uint8_t pass;
    bool loose;  // a key too weak to walk when its block is oversized
    bool operator<(const Entry &o) const { return key < o.key || (key == o.key && contact < o.contact); }
};

constexpr std::uint32_t bit(Field f) { return 1u << f; }

// The fields each pass's key is made of.
constexpr std::array<std::uint32_t, 18> kPassFields = {
    bit(Surname),                                 // 0 surname key
    bit(FirstName) | bit(Surname),                // 1 both keys
    bit(FirstName) | bit(Surname),                // 2 first key, surname's start
    bit(FirstName) | bit(Surname),                // 3 first key, surname's end
    bit(PostCode),                                // 4
    bit(PostCode) | bit(Surname),                 // 5
    bit(PostCode) | bit(FirstName),               // 6
    bit(Address) | bit(Town),                     // 7
    bit(DateOfBirth),                             // 8
    bit(Telephone),                               // 9
    // An e-mail address is mostly written from the names: choosing pairs by
    // it chooses them by their names too.
    bit(Email) | bit(FirstName) | bit(Surname),   // 10
    bit(Email) | bit(FirstName) | bit(Surname),   // 11 the part before @
    bit(Identifier),                              // 12
    bit(Company),                                 // 13
    bit(PostCode) | bit(Address),                 // 14
    bit(FirstName) | bit(Surname),                // 15
    bit(Town) | bit(Address),                     // 16
    bit(Town) | bit(FirstName) | bit(Surname),    // 17
};

// A finer key inside an oversized block: the first of these its own key is
// not made of. kNone where the contact has no value.
constexpr std::array<Field, 5> kSplitFields = {Surname, FirstName, DateOfBirth, PostCode, Town};

qint64 splitValue(const Prepared &c, Field f)
{
    switch (f) {
    case Surname: return c.surnameKey[0];
    case FirstName: return c.firstNameKey[0];
    case DateOfBirth: return c.dateOfBirth ? c.dateOfBirth / 10000 : kNone;
    case PostCode: return c.postCode;
    case Town: return c.town;
    default: return kNone;
    }
}

// Passes from this one on are weak keys (one town and a number, or two
// initials): a few contacts sharing one meet what slipped past the other
// keys; in a town where many do, the key says too little to compare them.
constexpr int kLoosePasses = 16;

void contactKeys(const PreparedList &l, int i, std::vector<Entry> &out)
{
    const Prepared &c = l.contacts[size_t(i)];
    auto add = [&](int pass, std::uint64_t x, std::uint64_t y = 0) {
        out.push_back({key(pass, x, y), i, std::uint8_t(pass), pass >= kLoosePasses});
    };
    auto present = [](int id) { return id != kNone; };
    const QString surname = present(c.surname) ? l.text(c.surname) : QString();
    const QString first = present(c.firstName) ? l.text(c.firstName) : QString();
    for (size_t k = 0; k < 2; ++k) {
        if (k == 1 && c.surnameKey[1] == c.surnameKey[0] && c.firstNameKey[1] == c.firstNameKey[0])
            break;
        const int fk = c.firstNameKey[k], sk = c.surnameKey[k];
        if (present(sk))
            add(0, std::uint64_t(sk));
        if (present(fk) && present(sk))
            add(1, std::uint64_t(std::min(fk, sk)), std::uint64_t(std::max(fk, sk)));
        if (present(fk) && surname.size() >= 2) {
            add(2, std::uint64_t(fk), textHash(QStringView(surname).left(3)));
            add(3, std::uint64_t(fk), textHash(QStringView(surname).right(3)));
        }
    }
    if (present(c.postCode)) {
        // The post code alone: rows whose names are missing, shifted or typed
        // over on both sides still share it (an oversized block is split).
        add(4, std::uint64_t(c.postCode));
        if (!surname.isEmpty())
            add(5, std::uint64_t(c.postCode), surname[0].unicode());
        if (!first.isEmpty())
            add(6, std::uint64_t(c.postCode), first[0].unicode());
        // One address however its street is written.
        if (c.houseNumber >= 0)
            add(14, std::uint64_t(c.postCode), std::uint64_t(c.houseNumber));
    }
    // The first three letters of both names, in either order: swapped
    // entries with a slip or a nickname's key.
    if (first.size() >= 3 && surname.size() >= 3) {
        const std::uint64_t x = textHash(QStringView(first).left(3)), y = textHash(QStringView(surname).left(3));
        add(15, std::min(x, y), std::max(x, y));
    }
    // A street and number recur from town to town: in one town they are one home.
    if (present(c.address))
        add(7, std::uint64_t(c.address), std::uint64_t(std::uint32_t(c.town)));
    if (present(c.town)) {
        // One number in one town, however the street is written or cut short
        // (its post code slipped or left out).
        if (c.houseNumber >= 0)
            add(16, std::uint64_t(c.town), std::uint64_t(c.houseNumber));
        // The initials of both names, either way round, in one town: both names slipped.
        if (!first.isEmpty() && !surname.isEmpty()) {
            const std::uint64_t x = first[0].unicode(), y = surname[0].unicode();
            add(17, std::uint64_t(c.town), std::min(x, y) << 16 | std::max(x, y));
        }
    }
    if (c.dateOfBirth)
        add(8, std::uint64_t(c.dateOfBirth));
    if (present(c.telephone))
        add(9, std::uint64_t(c.telephone));
    if (present(c.email))
        add(10, std::uint64_t(c.email));
    if (present(c.emailLocal))
        add(11, std::uint64_t(c.emailLocal));
    if (present(c.identifier))
        add(12, std::uint64_t(c.identifier));
    if (present(c.companyKey[0]))
        add(13, std::uint64_t(c.companyKey[0]));
}

// Position of each contact when sorted by surname, first name, post code and
// street: the order an oversized block is walked in.
std::vector<int> sortRanks(const PreparedList &l, int threads, Progress &progress)
{
    const int n = int(l.contacts.size());
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    auto text = [&](int id) { return id == kNone ? QStringView() : QStringView(l.text(id)); };
    auto before = [&](int x, int y) {
        const Prepared &a = l.contacts[size_t(x)], &b = l.contacts[size_t(y)];
        for (auto field : {&Prepared::surname, &Prepared::firstName, &Prepared::postCode, &Prepared::street})
            if (const int c = text(a.*field).compare(text(b.*field)); c != 0)
                return c < 0;
        return x < y;
    };
    // Runs sorted on all threads, then merged pairwise: the same order as
    // one sort, and a cancel heard between runs and between merges.
    constexpr qint64 kRun = 1 << 15;
    const qint64 runs = (qint64(n) + kRun - 1) / kRun;
    progress.total += runs;
    if (!parallelChunks(threads, runs, 1, progress, [&](qint64 r, qint64, int) {
            std::sort(order.begin() + r * kRun, order.begin() + std::min<qint64>(n, (r + 1) * kRun), before);
        }))
        return {};
    for (qint64 width = kRun; width < n; width *= 2)
        for (qint64 begin = 0; begin + width < n; begin += 2 * width) {
            if (progress.cancel)
                return {};
            std::inplace_merge(order.begin() + begin, order.begin() + begin + width,
                               order.begin() + std::min<qint64>(n, begin + 2 * width), before);
        }
    std::vector<int> rank(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r)
        rank[size_t(order[size_t(r)])] = r;
    return rank;
}

// Each contact's keys, sorted, with the fields each is made of: contact i's
// are keys[start[i]] to keys[start[i + 1]].
struct KeyTable {
    std::vector<size_t> start;
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keys;
};

// Stops early (a partial table) once the search is cancelled: the caller checks.
KeyTable keyTable(const PreparedList &list, const Progress &progress)
{
    const int n = int(list.contacts.size());
    KeyTable t;
    t.start.assign(static_cast<size_t>(n) + 1, 0);
    std::vector<Entry> own;
    for (int i = 0; i < n; ++i) {
        if ((i & 0xFFFF) == 0 && progress.cancel)
            break;
        own.clear();
        contactKeys(list, i, own);
        std::sort(own.begin(), own.end());
        for (const Entry &e : own)
            t.keys.push_back({e.key, kPassFields[e.pass]});
        t.start[size_t(i) + 1] = t.keys.size();
    }
    return t;
}

// f(key, fields) for each key x and y share, in key order, until f returns false.
template <class F>
void sharedKeys(const KeyTable &t, int x, int y, F f)
{
    size_t i = t.start[size_t(x)], j = t.start[size_t(y)];
    const size_t iEnd = t.start[size_t(x) + 1], jEnd = t.start[size_t(y) + 1];
    while (i < iEnd && j < jEnd) {
        if (t.keys[i].first < t.keys[j].first) {
            ++i;
        } else if (t.keys[j].first < t.keys[i].first) {
            ++j;
        } else {
            if (!f(t.keys[i].first, t.keys[i].second))
                return;
            ++i;
            ++j;
        }
    }
}

// The shard of a pair: by the first key its contacts share; every blocked
// pair shares one (the key of the block that found it).
int shardOf(const KeyTable &t, int x, int y, int shards)
{
    std::uint64_t owner = mix(std::uint64_t(x), std::uint64_t(y));
    sharedKeys(t, x, y, [&](std::uint64_t key, std::uint32_t) {
        owner = key;
        return false;
    });
    return int(mix(owner, 0x5A4D) % std::uint64_t(shards));
}

}  // namespace

std::vector<std::uint64_t> blockedPairs(const PreparedList &list, int threads, Progress &progress, Shard shard)
{
    const int n = int(list.contacts.size());
    const KeyTable ownKeys = shard.count > 1 ? keyTable(list, progress) : KeyTable{};
    progress.stage = 1;
    // Keys are hashes, even in their top bits: they are sorted in parts by
    // those bits, the parts on all threads, so that a million contacts' keys
    // sort in the time of a part and a cancel is heard between parts.
    constexpr int kPartBits = 6;
    std::vector<std::vector<Entry>> parts(size_t(1) << kPartBits);
    {
        std::vector<Entry> own;
        for (int i = 0; i < n; ++i) {
            if ((i & 0xFFFF) == 0 && progress.cancel)
                return {};
            own.clear();
            contactKeys(list, i, own);
            for (const Entry &e : own)
                parts[size_t(e.key >> (64 - kPartBits))].push_back(e);
        }
    }
    progress.total += qint64(parts.size());
    if (!parallelChunks(threads, qint64(parts.size()), 1, progress, [&](qint64 p, qint64, int) {
            std::vector<Entry> &part = parts[size_t(p)];
            std::sort(part.begin(), part.end());
            // A contact with the same key twice (both languages alike) counts once.
            part.erase(std::unique(part.begin(), part.end(),
                                   [](const Entry &a, const Entry &b) { return a.key == b.key && a.contact == b.contact; }),
                       part.end());
        }))
        return {};
    std::vector<Entry> entries;
    {
        size_t total = 0;
        for (const auto &part : parts)
            total += part.size();
        entries.reserve(total);
        for (auto &part : parts) {
            entries.insert(entries.end(), part.begin(), part.end());
            std::vector<Entry>().swap(part);
        }
    }

    struct Block {
        size_t begin, end;
        bool loose;
    };
    std::vector<Block> blocks;
    for (size_t b = 0; b < entries.size();) {
        size_t e = b + 1;
        while (e < entries.size() && entries[e].key == entries[b].key)
            ++e;
        if (e - b > 1)
            blocks.push_back({b, e, entries[b].loose});
        b = e;
    }
    const std::vector<int> rank = sortRanks(list, threads, progress);
    if (progress.cancel)
        return {};

    // Pairs land in buckets by their first contact, so that each bucket is
    // sorted and made unique on its own, in parallel.
    const int buckets = 64;
    const int t = std::max(1, threads);
    std::vector<std::vector<std::vector<std::uint64_t>>> found(static_cast<size_t>(t),
                                                                std::vector<std::vector<std::uint64_t>>(buckets));
    // A pair found by several keys is held once: a bucket that has doubled
    // since it was last made unique is made unique again.
    constexpr size_t kCompactFrom = size_t(1) << 16;
    std::vector<std::vector<size_t>> compactAt(static_cast<size_t>(t), std::vector<size_t>(buckets, kCompactFrom));
    auto addPair = [&](int thread, int a, int b) {
        if (a > b)
            std::swap(a, b);
        if (shard.count > 1 && shardOf(ownKeys, a, b, shard.count) != shard.index)
            return;
        const size_t bucket = size_t(qint64(a) * buckets / n);
        std::vector<std::uint64_t> &v = found[size_t(thread)][bucket];
        v.push_back(std::uint64_t(a) << 32 | std::uint32_t(b));
        if (v.size() >= compactAt[size_t(thread)][bucket]) {
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            compactAt[size_t(thread)][bucket] = std::max(kCompactFrom, 2 * v.size());
        }
    };
    // An oversized block is walked in name and address order, each member
    // with its kWindow neighbours, and split by a finer key its own is not
    // made of (a date block by surname, a surname block by first name, then
    // year of birth...): members that agree on that too are compared in full
    // where few enough, or walked and split again.
    constexpr int kSplitDepth = 3;
    auto walk = [&](auto &self, std::vector<int> &members, std::uint32_t fixed, int depth, int thread) -> void {
        const size_t size = members.size();
        if (size <= size_t(kMaxBlock)) {
            for (size_t x = 0; x < size; ++x)
                for (size_t y = x + 1; y < size; ++y)
                    addPair(thread, members[x], members[y]);
            return;
        }
        std::sort(members.begin(), members.end(), [&](int x, int y) { return rank[size_t(x)] < rank[size_t(y)]; });
        for (size_t x = 0; x < size; ++x)
            for (size_t y = x + 1; y < size && y <= x + size_t(kWindow); ++y)
                addPair(thread, members[x], members[y]);
        if (depth == kSplitDepth)
            return;
        for (const Field f : kSplitFields) {
            if (fixed & bit(f))
                continue;
            std::vector<std::pair<qint64, int>> byValue;
            byValue.reserve(size);
            for (int m : members)
                if (const qint64 v = splitValue(list.contacts[size_t(m)], f); v != kNone)
                    byValue.push_back({v, m});
            std::sort(byValue.begin(), byValue.end());
            // One value for all: this key tells none of them apart, try the next.
            if (byValue.empty() || byValue.front().first == byValue.back().first)
                continue;
            std::vector<int> sub;
            for (size_t b = 0; b < byValue.size();) {
                size_t e = b;
                sub.clear();
                while (e < byValue.size() && byValue[e].first == byValue[b].first)
                    sub.push_back(byValue[e++].second);
                if (sub.size() > 1)
                    self(self, sub, fixed | bit(f), depth + 1, thread);
                b = e;
            }
            return;
        }
    };
    progress.total += qint64(blocks.size());
    if (!parallelChunks(threads, qint64(blocks.size()), 16, progress, [&](qint64 begin, qint64 end, int thread) {
            std::vector<int> members;
            for (qint64 k = begin; k < end; ++k) {
                const Block &block = blocks[size_t(k)];
                members.clear();
                for (size_t e = block.begin; e < block.end; ++e)
                    members.push_back(entries[e].contact);
                if (members.size() > size_t(kLooseBlock) && block.loose)
                    continue;
                walk(walk, members, kPassFields[entries[block.begin].pass], 0, thread);
            }
        }))
        return {};

    // The keys are done with: their memory goes before the pairs are merged.
    std::vector<Entry>().swap(entries);
    std::vector<Block>().swap(blocks);
    std::vector<std::vector<std::uint64_t>> merged(buckets);
    std::vector<size_t> sizes(buckets);
    progress.total += buckets;
    if (!parallelChunks(threads, buckets, 1, progress, [&](qint64 b, qint64, int) {
            std::vector<std::uint64_t> &m = merged[size_t(b)];
            for (auto &perThread : found) {
                m.insert(m.end(), perThread[size_t(b)].begin(), perThread[size_t(b)].end());
                std::vector<std::uint64_t>().swap(perThread[size_t(b)]);
            }
            std::sort(m.begin(), m.end());
            m.erase(std::unique(m.begin(), m.end()), m.end());
        }))
        return {};
    std::vector<std::uint64_t> pairs;
    size_t total = 0;
    for (const auto &m : merged)
        total += m.size();
    pairs.reserve(total);
    for (auto &m : merged) {
        pairs.insert(pairs.end(), m.begin(), m.end());
        std::vector<std::uint64_t>().swap(m);
    }
    return pairs;
}

std::vector<std::uint32_t> learnableFields(const PreparedList &list, const std::vector<std::uint64_t> &pairs,
                                           int threads, Progress &progress)
{
    const KeyTable table = keyTable(list, progress);
    if (progress.cancel)
        return {};
    std::vector<std::uint32_t> learnable(pairs.size(), 0);
    constexpr std::uint32_t kAll = (1u << FieldCount) - 1;
    progress.total += qint64(pairs.size());
    if (!parallelChunks(threads, qint64(pairs.size()), 4096, progress, [&](qint64 b, qint64 e, int) {
            for (qint64 k = b; k < e; ++k) {
                const int x = pairFirst(pairs[size_t(k)]), y = pairSecond(pairs[size_t(k)]);
                // A field may teach its m where a key not made of it brought
                // the pair together; a pair sharing no key (a window's
                // neighbours, every pair compared) was not chosen by any field.
                std::uint32_t fields = 0;
                bool shared = false;
                sharedKeys(table, x, y, [&](std::uint64_t, std::uint32_t keyFields) {
                    shared = true;
                    fields |= kAll & ~keyFields;
                    return true;
                });
                learnable[size_t(k)] = shared ? fields : kAll;
            }
        }))
        return {};
    return learnable;
}

}  // namespace tarnwick::dedupe
