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

// Each group a ring of its members (next[]), so a join is two swaps and
// forming the groups allocates nothing per contact.
struct Groups {
    std::vector<int> parent, next, size;
    explicit Groups(int n)
        : parent(static_cast<size_t>(n)), next(static_cast<size_t>(n)), size(static_cast<size_t>(n), 1)
    {
        std::iota(parent.begin(), parent.end(), 0);
        std::iota(next.begin(), next.end(), 0);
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
        size[size_t(into)] += size[size_t(from)];
        std::swap(next[size_t(into)], next[size_t(from)]);
    }
    template <typename F>
    void forEachMember(int root, F f) const
    {
        int m = root;
        do {
            f(m);
            m = next[size_t(m)];
        } while (m != root);
    }
};

// A link as the joining reads it, apart from the pair's evidence: sorting
// these small entries is several times faster than sorting pair indices
// that reach into the pairs at every comparison.
struct Link {
    float probability;
    int a, b, index;
};

// Each contact's other ends of the given pairs: contact c's are
// other[start[c] .. start[c + 1]).
struct Neighbours {
    std::vector<int> start, other;
    template <typename Ends>
    Neighbours(int count, const std::vector<Ends> &ends)
        : start(static_cast<size_t>(count) + 1, 0), other(ends.size() * 2)
    {
        for (const Ends &e : ends) {
            ++start[size_t(e.a) + 1];
            ++start[size_t(e.b) + 1];
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        std::vector<int> fill(start.begin(), start.end() - 1);
        for (const Ends &e : ends) {
            other[size_t(fill[size_t(e.a)]++)] = e.b;
            other[size_t(fill[size_t(e.b)]++)] = e.a;
        }
    }
};

}  // namespace

QList<Cluster> formClusters(int count, const QList<ScoredPair> &pairs, double threshold, const Decisions &decisions)
{
    std::vector<Link> links;
    // Pairs the search held apart, as neighbour lists: a hostile list may hold
    // one for every pair compared.
    std::vector<Link> held;
    for (int i = 0; i < int(pairs.size()); ++i) {
        const ScoredPair &p = pairs[i];
        if (p.a < 0 || p.b < 0 || p.a >= count || p.b >= count || p.a == p.b)
            continue;
        if (p.heldApart) {
            held.push_back({p.probability, p.a, p.b, i});
            continue;
        }
        if (!(p.probability >= threshold) || decisions.takenOut.contains(p.a) || decisions.takenOut.contains(p.b))
            continue;
        if (decisions.differentPeople.contains({std::min(p.a, p.b), std::max(p.a, p.b)}))
            continue;
        links.push_back({p.probability, p.a, p.b, i});
    }
    // Strongest first; equals in the pairs' order.
    std::sort(links.begin(), links.end(), [](const Link &x, const Link &y) {
        return x.probability != y.probability ? x.probability > y.probability : x.index < y.index;
    });

    // Each contact's linked neighbours, to count the links between two groups.
    const Neighbours linked(count, links);
    QHash<int, QList<int>> different;
    for (const auto &d : decisions.differentPeople) {
        different[d.first].append(d.second);
        different[d.second].append(d.first);
    }
    const Neighbours apartFrom(count, held);

    Groups groups(count);
    std::vector<float> weakest(static_cast<size_t>(count), 1.f);
    std::unordered_map<std::uint64_t, qint64> refused;  // group pairs that failed, at their joint size then
    for (const Link &l : links) {
        int ra = groups.find(l.a), rb = groups.find(l.b);
        if (ra == rb)
            continue;
        if (groups.size[size_t(ra)] < groups.size[size_t(rb)])
            std::swap(ra, rb);  // rb is the smaller
        const qint64 sa = groups.size[size_t(ra)], sb = groups.size[size_t(rb)];
        const std::uint64_t tried = std::uint64_t(std::min(ra, rb)) << 32 | std::uint32_t(std::max(ra, rb));
        if (const auto it = refused.find(tried); it != refused.end() && it->second == sa + sb)
            continue;
        bool apart = false;
        groups.forEachMember(rb, [&](int m) {
            if (apart)
                return;
            if (const auto d = different.constFind(m); d != different.constEnd())
                for (int other : *d)
                    apart = apart || groups.find(other) == ra;
            for (int k = apartFrom.start[size_t(m)]; k < apartFrom.start[size_t(m) + 1] && !apart; ++k)
                apart = groups.find(apartFrom.other[size_t(k)]) == ra;
        });
        if (!apart && sb >= 2) {
            qint64 cross = 0;
            groups.forEachMember(rb, [&](int m) {
                for (int k = linked.start[size_t(m)]; k < linked.start[size_t(m) + 1]; ++k)
                    cross += groups.find(linked.other[size_t(k)]) == ra;
            });
            const qint64 needed = std::min((sa * sb + 1) / 2, kEnoughPerMember * sb);
            apart = cross < needed;
        }
        if (apart) {
            refused[tried] = sa + sb;
            continue;
        }
        weakest[size_t(ra)] = std::min({weakest[size_t(ra)], weakest[size_t(rb)], l.probability});
        groups.join(ra, rb);
    }

    std::vector<int> clusterOf(static_cast<size_t>(count), -1);  // root -> index in result
    QList<Cluster> clusters;
    for (int i = 0; i < count; ++i) {
        const int r = groups.find(i);
        if (groups.size[size_t(r)] < 2 || clusterOf[size_t(r)] >= 0)
            continue;
        Cluster c;
        c.members.reserve(groups.size[size_t(r)]);
        groups.forEachMember(r, [&c](int m) { c.members.append(m); });
        std::sort(c.members.begin(), c.members.end());
        c.probability = weakest[size_t(r)];
        clusterOf[size_t(r)] = int(clusters.size());
        clusters.append(std::move(c));
    }
    for (const Link &l : links) {
        const int r = groups.find(l.a);
        if (r == groups.find(l.b) && clusterOf[size_t(r)] >= 0)
            clusters[clusterOf[size_t(r)]].links.append(l.index);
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
