// Clusters from the scored pairs. Links (pairs at or above the threshold, not
// marked as different people, neither contact taken out) are taken strongest
// first; a link joins the groups of its two contacts, with a guard against
// chains: two groups of two or more join only when at least half of their
// cross pairs are links themselves (never more than kEnoughPerMember links
// for each member of the smaller group needed, so large groups of one person,
// compared only within a window, still join). One weak link between two
// people's groups therefore never makes them one. A single contact joins on
// its strongest link: asking it for more (half the group) lost five to ten
// times more true pairs than false ones on every list we measured, copies of
// one person with heavy slips above all. Two contacts marked as different
// people, or held apart by the search (two generations of one name), never
// end in one cluster.
#include "lists/Dedupe.h"

#include <QHash>

#include <algorithm>
#include <numeric>
#include <unordered_map>
#include <vector>

namespace tarnwick::dedupe {
namespace {

constexpr qint64 kEnoughPerMember = 3;

struct Groups {
    std::vector<int> parent;
    std::vector<std::vector<int>> members;
    explicit Groups(int n) : parent(static_cast<size_t>(n)), members(static_cast<size_t>(n))
    {
        std::iota(parent.begin(), parent.end(), 0);
        for (int i = 0; i < n; ++i)
            members[size_t(i)] = {i};
    }
    int find(int x)
    {
        while (parent[size_t(x)] != x)
            x = parent[size_t(x)] = parent[size_t(parent[size_t(x)])];
        return x;
    }
    void join(int into, int from)
    {
        parent[size_t(from)] = into;
        auto &m = members[size_t(into)];
        m.insert(m.end(), members[size_t(from)].begin(), members[size_t(from)].end());
        std::vector<int>().swap(members[size_t(from)]);
    }
};

// Each contact's other ends of the given pairs: contact c's are
// other[start[c] .. start[c + 1]).
struct Neighbours {
    std::vector<int> start, other;
    Neighbours(int count, const QList<ScoredPair> &pairs, const std::vector<int> &chosen)
        : start(static_cast<size_t>(count) + 1, 0), other(chosen.size() * 2)
    {
        for (int i : chosen) {
            ++start[size_t(pairs[i].a) + 1];
            ++start[size_t(pairs[i].b) + 1];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (int i : chosen) {
            other[size_t(fill[size_t(pairs[i].a)]++)] = pairs[i].b;
            other[size_t(fill[size_t(pairs[i].b)]++)] = pairs[i].a;
        }
    }
};

}  // namespace

QList<Cluster> formClusters(int count, const QList<ScoredPair> &pairs, double threshold, const Decisions &decisions)
{
    std::vector<int> links;
    for (int i = 0; i < int(pairs.size()); ++i) {
        const ScoredPair &p = pairs[i];
        if (p.probability < threshold || p.a < 0 || p.b < 0 || p.a >= count || p.b >= count || p.a == p.b)
            continue;
        if (decisions.takenOut.contains(p.a) || decisions.takenOut.contains(p.b))
            continue;
        if (p.heldApart || decisions.differentPeople.contains({std::min(p.a, p.b), std::max(p.a, p.b)}))
            continue;
        links.push_back(i);
    }
    std::stable_sort(links.begin(), links.end(),
                     [&](int x, int y) { return pairs[x].probability > pairs[y].probability; });

    // Each contact's linked neighbours, to count the links between two groups.
    const Neighbours linked(count, pairs, links);
    QHash<int, QList<int>> different;
    for (const auto &d : decisions.differentPeople) {
        different[d.first].append(d.second);
        different[d.second].append(d.first);
    }
    // Pairs the search held apart, as neighbour lists: a hostile list may hold
    // one for every pair compared.
    std::vector<int> held;
    for (int i = 0; i < int(pairs.size()); ++i) {
        const ScoredPair &p = pairs[i];
        if (p.heldApart && p.a >= 0 && p.b >= 0 && p.a < count && p.b < count && p.a != p.b)
            held.push_back(i);
    }
    const Neighbours apartFrom(count, pairs, held);

    Groups groups(count);
    std::vector<float> weakest(static_cast<size_t>(count), 1.f);
    std::unordered_map<std::uint64_t, qint64> refused;  // group pairs that failed, at their joint size then
    for (int l : links) {
        int ra = groups.find(pairs[l].a), rb = groups.find(pairs[l].b);
        if (ra == rb)
            continue;
        if (groups.members[size_t(ra)].size() < groups.members[size_t(rb)].size())
            std::swap(ra, rb);  // rb is the smaller
        const qint64 sa = qint64(groups.members[size_t(ra)].size()), sb = qint64(groups.members[size_t(rb)].size());
        const std::uint64_t tried = std::uint64_t(std::min(ra, rb)) << 32 | std::uint32_t(std::max(ra, rb));
        if (const auto it = refused.find(tried); it != refused.end() && it->second == sa + sb)
            continue;
        bool apart = false;
        for (int m : groups.members[size_t(rb)]) {
            for (int other : different.value(m))
                apart = apart || groups.find(other) == ra;
            for (int k = apartFrom.start[size_t(m)]; k < apartFrom.start[size_t(m) + 1] && !apart; ++k)
                apart = groups.find(apartFrom.other[size_t(k)]) == ra;
        }
        if (!apart && sb >= 2) {
            qint64 cross = 0;
            for (int m : groups.members[size_t(rb)])
                for (int k = linked.start[size_t(m)]; k < linked.start[size_t(m) + 1]; ++k)
                    cross += groups.find(linked.other[size_t(k)]) == ra;
            const qint64 needed = std::min((sa * sb + 1) / 2, kEnoughPerMember * sb);
            apart = cross < needed;
        }
        if (apart) {
            refused[tried] = sa + sb;
            continue;
        }
        weakest[size_t(ra)] = std::min({weakest[size_t(ra)], weakest[size_t(rb)], pairs[l].probability});
        groups.join(ra, rb);
    }

    QHash<int, int> clusterOf;  // root -> index in result
    QList<Cluster> clusters;
    for (int i = 0; i < count; ++i) {
        const int r = groups.find(i);
        if (groups.members[size_t(r)].size() < 2 || clusterOf.contains(r))
            continue;
        Cluster c;
        std::vector<int> m = groups.members[size_t(r)];
        std::sort(m.begin(), m.end());
        c.members = QList<int>(m.begin(), m.end());
        c.probability = weakest[size_t(r)];
        clusterOf.insert(r, int(clusters.size()));
        clusters.append(c);
    }
    for (int l : links) {
        const int r = groups.find(pairs[l].a);
        if (r == groups.find(pairs[l].b))
            if (auto it = clusterOf.constFind(r); it != clusterOf.constEnd())
                clusters[*it].links.append(l);
    }
    for (Cluster &c : clusters)
        std::sort(c.links.begin(), c.links.end());
    std::stable_sort(clusters.begin(), clusters.end(), [](const Cluster &x, const Cluster &y) {
        return x.members.size() != y.members.size() ? x.members.size() > y.members.size()
                                                    : x.members.front() < y.members.front();
    });
    return clusters;
}

}  // namespace tarnwick::dedupe
