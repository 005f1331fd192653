// Clusters from scored pairs: strongest links first, one weak link never
// joins two people's groups, the user's decisions hold.
#include "lists/Dedupe.h"

#include <QtTest>

using namespace tarnwick::dedupe;

namespace {

// Builds a pair that sets only the two row indices and its probability, which are the inputs these
// tests vary.
ScoredPair link(int a, int b, float p)
{
    ScoredPair s;
    s.a = a;
    s.b = b;
    s.probability = p;
    return s;
}

// Keeps only each cluster's member list, in the order formClusters returned the clusters, so a
// comparison checks grouping and ordering together.
QList<QList<int>> members(const QList<Cluster> &clusters)
{
    QList<QList<int>> out;
    for (const Cluster &c : clusters)
        out.append(c.members);
    return out;
}

}  // namespace

class TestDedupeClusters : public QObject {
    Q_OBJECT
private slots:
    void clusters_data()
    {
        QTest::addColumn<QList<ScoredPair>>("pairs");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<QList<QList<int>>>("expected");
        const QList<ScoredPair> twoGroups = {link(0, 1, 0.99f), link(2, 3, 0.99f), link(1, 2, 0.6f)};
        // The 0.6 link 1–2 is one of the four cross pairs between {0,1} and {2,3}, which is under
        // half, so the groups stay apart.
        QTest::newRow("one weak link keeps two groups apart") << twoGroups << 0.5 << QList<QList<int>>{{0, 1}, {2, 3}};
        // Adding 0–3 makes two links of the four cross pairs, which is half, so the two groups
        // merge.
        QTest::newRow("two cross links of four join them")
            << (twoGroups + QList<ScoredPair>{link(0, 3, 0.7f)}) << 0.5 << QList<QList<int>>{{0, 1, 2, 3}};
        // Row 4 is a single contact, so it joins {0,1} through its stronger 0.8 link to 1.
        QTest::newRow("a single contact joins its strongest group")
            << (twoGroups + QList<ScoredPair>{link(1, 4, 0.8f), link(3, 4, 0.7f)}) << 0.5
            << QList<QList<int>>{{0, 1, 4}, {2, 3}};
        // No probability reaches 0.995, so nothing links, and unlinked rows yield no clusters at
        // all.
        QTest::newRow("the threshold moves") << twoGroups << 0.995 << QList<QList<int>>{};
        QTest::newRow("below the threshold, no link") << QList<ScoredPair>{link(0, 1, 0.49f)} << 0.5
                                                      << QList<QList<int>>{};
        // {0,1} comes before {5,6} even though it is given later, so the order comes from size and
        // then the first member.
        QTest::newRow("largest first, then by first member")
            << QList<ScoredPair>{link(5, 6, 0.9f), link(0, 1, 0.9f), link(7, 8, 0.9f), link(8, 9, 0.9f),
                                 link(7, 9, 0.9f)}
            << 0.5 << QList<QList<int>>{{7, 8, 9}, {0, 1}, {5, 6}};
        // A chain of weak links through single contacts: each joins, as
        // nothing but it links them; the guard is about groups.
        QTest::newRow("a chain of singles")
            << QList<ScoredPair>{link(0, 1, 0.6f), link(1, 2, 0.6f)} << 0.5 << QList<QList<int>>{{0, 1, 2}};
        // A single row joins on its strongest link; groups need half their
        // cross pairs as links, however large they are.
        const QList<ScoredPair> three = {link(0, 1, 0.99f), link(1, 2, 0.99f), link(0, 2, 0.99f)};
        const QList<ScoredPair> other = {link(4, 5, 0.99f), link(5, 6, 0.99f), link(4, 6, 0.99f)};
        QTest::newRow("a row joins a group on its strongest link")
            << (three + QList<ScoredPair>{link(2, 3, 0.9f)}) << 0.5 << QList<QList<int>>{{0, 1, 2, 3}};
        // Once 3 has joined the first trio, 3–4 is one link among 4×3 = 12 cross pairs, so the
        // second trio stays separate.
        QTest::newRow("a sparse row bridges no two people")
            << (three + other + QList<ScoredPair>{link(2, 3, 0.95f), link(3, 4, 0.95f)}) << 0.5
            << QList<QList<int>>{{0, 1, 2, 3}, {4, 5, 6}};
        // 4 of 9 cross links falls below half (4.5); the next row adds a fifth link and passes.
        QTest::newRow("four cross links of nine keep two groups of three apart")
            << (three + other + QList<ScoredPair>{link(0, 4, 0.9f), link(1, 5, 0.9f), link(2, 6, 0.9f), link(0, 5, 0.9f)})
            << 0.5 << QList<QList<int>>{{0, 1, 2}, {4, 5, 6}};
        QTest::newRow("five cross links of nine join them")
            << (three + other
                + QList<ScoredPair>{link(0, 4, 0.9f), link(1, 5, 0.9f), link(2, 6, 0.9f), link(0, 5, 0.9f), link(1, 6, 0.9f)})
            << 0.5 << QList<QList<int>>{{0, 1, 2, 4, 5, 6}};
    }
    void clusters()
    {
        QFETCH(QList<ScoredPair>, pairs);
        QFETCH(double, threshold);
        QFETCH(QList<QList<int>>, expected);
        // Ten rows, so every index used in the rows above is in range.
        QCOMPARE(members(formClusters(10, pairs, threshold)), expected);
    }

    void clusterCarriesItsLinksAndWeakest()
    {
        const QList<ScoredPair> pairs = {link(0, 1, 0.99f), link(1, 2, 0.7f), link(0, 2, 0.9f), link(3, 4, 0.2f)};
        // The 0.2 link from 3 to 4 falls below the 0.5 threshold, so only one cluster forms.
        const QList<Cluster> c = formClusters(5, pairs, 0.5);
        QCOMPARE(c.size(), 1);
        // The links are positions in the pairs list, so the dropped fourth pair does not appear.
        QCOMPARE(c[0].links, (QList<int>{0, 1, 2}));
        QCOMPARE(c[0].probability, 0.9f);  // 0.7 only closes a loop
    }

    void decisions()
    {
        // 2 links strongly to both 0 and 1; the user said 0 and 1 are different people.
        const QList<ScoredPair> pairs = {link(0, 2, 0.99f), link(1, 2, 0.98f), link(0, 1, 0.9f), link(3, 4, 0.9f)};
        Decisions d;
        // Row 2 joins 0 through its stronger link; 1 is barred from 0, so it stays out.
        d.differentPeople.insert({0, 1});
        QCOMPARE(members(formClusters(5, pairs, 0.5, d)), (QList<QList<int>>{{0, 2}, {3, 4}}));
        // With 2 removed, 0 and 1 have only the link the user forbade.
        d.takenOut.insert(2);
        QCOMPARE(members(formClusters(5, pairs, 0.5, d)), (QList<QList<int>>{{3, 4}}));
        // These are fresh decisions, so 0 and 1 may join again; taking out 4 breaks the 3–4
        // cluster.
        Decisions out;
        out.takenOut.insert(4);
        QCOMPARE(members(formClusters(5, pairs, 0.5, out)), (QList<QList<int>>{{0, 1, 2}}));
    }

    void badPairsAreIgnored()
    {
        // Index 7 lies beyond the three rows, −1 is negative, and 1–1 pairs a row with itself.
        const QList<ScoredPair> pairs = {link(0, 7, 0.99f), link(-1, 2, 0.99f), link(1, 1, 0.99f)};
        QVERIFY(formClusters(3, pairs, 0.5).isEmpty());
    }
};

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestDedupeClusters)
#include "test_dedupe_clusters.moc"
