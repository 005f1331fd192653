// The whole search with the real engine: rare names weigh more, huge blocks
// stay linear, blocking finds what comparing every pair finds, bad lists do
// no harm, cancel is honoured.
#include "DedupeFixture.h"
#include "engine/VeskorEngine.h"
#include "lists/DedupeBlocking.h"
#include "lists/DedupeParallel.h"

#include <QtTest>

#include <new>

using namespace tarnwick;
using namespace tarnwick::dedupe;
using namespace tarnwick::testing;

namespace {

const QStringList kFirst = {u"Anna"_qs,  u"Peter"_qs, u"Maria"_qs, u"Thomas"_qs, u"Helen"_qs, u"Oliver"_qs,
                            u"Sophie"_qs, u"Gareth"_qs, u"Fiona"_qs, u"Walter"_qs, u"Emily"_qs, u"Hugo"_qs};
const QStringList kStreets = {u"Mill Lane"_qs, u"High Street"_qs, u"Church Road"_qs, u"Station Road"_qs,
                              u"Park Avenue"_qs, u"Queens Walk"_qs, u"Kings Road"_qs};
const QStringList kTowns = {u"Farrowby"_qs, u"Ashcombe"_qs, u"Kelderby"_qs, u"Westmarch"_qs, u"Dunmoor"_qs};

// Someone different for each i: name, address, post code, birthday.
Person someone(int i, const QString &surname)
{
    return {kFirst[i % kFirst.size()],
            surname,
            QStringLiteral("%1 %2").arg(i % 97 + 1).arg(kStreets[i / 97 % kStreets.size()]),
            kTowns[i % kTowns.size()],
            QStringLiteral("PC%1 %2").arg(i % 50).arg(i % 9),
            QStringLiteral("%1/%2/%3").arg(i % 28 + 1).arg(i / 28 % 12 + 1).arg(1940 + i % 60)};
}

QString syllableSurname(int i)
{
    static const QStringList syl = {u"ash"_qs, u"brack"_qs, u"col"_qs, u"dun"_qs, u"eld"_qs, u"fal"_qs, u"gar"_qs,
                                    u"heth"_qs, u"ing"_qs, u"kett"_qs, u"lyd"_qs, u"march"_qs, u"north"_qs};
    static const QStringList tails = {u"by"_qs, u"ford"_qs, u"well"_qs, u"ton"_qs, u"ley"_qs, u"combe"_qs,
                                      u"ridge"_qs, u"field"_qs, u"wood"_qs};
    QString s = syl[i % syl.size()] + syl[i / syl.size() % syl.size()] + tails[i / 169 % tails.size()];
    s[0] = s[0].toUpper();
    return s;
}

// n people without a date of birth, one in ten typed twice so that agreement
// is learnt; `shape` sets what the test needs on each before it is added.
template <class Shape>
void addPeople(ListInput &list, int n, Shape shape)
{
    for (int i = 0; i < n; ++i) {
        Person p = someone(i, syllableSurname(i));
        p.dateOfBirth.clear();
        shape(p, i);
        add(list, p);
        if (i % 10 == 0) {
            p.first = p.first.toUpper();
            add(list, p);
        }
    }
}

SearchResult run(const ListInput &list, bool allPairs = false, double keepFloor = SearchOptions().keepFloor)
{
    VeskorEngine engine;
    Progress progress;
    SearchOptions options;
    options.threads = 2;
    options.allPairs = allPairs;
    options.keepFloor = keepFloor;
    return search(engine, list, options, progress);
}

// An engine that runs out of memory keying a name, from whichever thread asks.
class OutOfMemoryEngine : public Engine {
public:
    QString generatePhk(const QString &, int, const PhkOptions &) override { throw std::bad_alloc(); }
    QString abbreviate(const QString &t, int, int) override { return t; }
    QString elaborate(const QString &t, int, int) override { return t; }
    QString exclude(const QString &t, int, int) override { return t; }
    QString normalise(const QString &t, int, int) override { return t; }
    QString gender(const QString &, int, int) override { return u"U"_qs; }
    QString applyCase(const QString &t, int) override { return t; }
    int patternMatch(const QString &, int, int) override { return 0; }
    QString customTransform(const QString &t, const QString &, const QString &, int, int) override { return t; }
    QString customExclude(const QString &t, const QString &, const QString &, int) override { return t; }
    void finish() override {}

protected:
    int rawMatchIt(const QString &, const QString &) override { return 0; }
};

const ScoredPair *findPair(const SearchResult &r, int a, int b)
{
    for (const ScoredPair &p : r.pairs)
        if (p.a == a && p.b == b)
            return &p;
    return nullptr;
}

}  // namespace

class TestDedupeSearch : public QObject {
    Q_OBJECT
private slots:
    // Agreeing on a surname one contact in ten has weighs less than agreeing
    // on one only the pair has; so does a slip in it (the more common of the
    // two spellings says how rare the name is).
    void rareSurnameWeighsMore_data()
    {
        QTest::addColumn<QString>("smith");
        QTest::addColumn<QString>("quarrington");
        QTest::addColumn<bool>("exact");
        QTest::newRow("the same") << u"Smith"_qs << u"Quarrington"_qs << true;
        QTest::newRow("one slip") << u"Smiht"_qs << u"Quarirngton"_qs << false;
    }

    void rareSurnameWeighsMore()
    {
        QFETCH(QString, smith);
        QFETCH(QString, quarrington);
        QFETCH(bool, exact);
        ListInput list = personList();
        for (int i = 0; i < 400; ++i)
            add(list, someone(i, i % 10 ? syllableSurname(i) : u"Smith"_qs));
        // Two duplicates: same first name and surname, nothing else in common.
        add(list, {u"Walter"_qs, u"Smith"_qs});
        add(list, {u"Walter"_qs, smith});
        add(list, {u"Walter"_qs, u"Quarrington"_qs});
        add(list, {u"Walter"_qs, quarrington});
        const SearchResult r = run(list, false, 0.0);
        const ScoredPair *common = findPair(r, 400, 401), *rare = findPair(r, 402, 403);
        QVERIFY(common && rare);
        for (const ScoredPair *p : {common, rare})  // a slip: keyed alike, or one edit
            QVERIFY(exact ? p->level[Surname] == 0 : p->level[Surname] == 1 || p->level[Surname] == 2);
        QVERIFY2(rare->weight[Surname] > common->weight[Surname] + 2.f,
                 qPrintable(QStringLiteral("%1 %2").arg(rare->weight[Surname]).arg(common->weight[Surname])));
        QVERIFY(rare->probability > common->probability);
    }

    // 3,000 copies of one contact, and 3,000 people of one surname and post
    // code: each contact is compared with a window of neighbours, not with all.
    void hugeBlocksStayLinear_data()
    {
        QTest::addColumn<bool>("copies");
        QTest::newRow("one contact 3,000 times") << true;
        QTest::newRow("one surname and post code") << false;
    }
    void hugeBlocksStayLinear()
    {
        QFETCH(bool, copies);
        constexpr int n = 3000;
        ListInput list = personList();
        for (int i = 0; i < n; ++i) {
            Person p = someone(copies ? 0 : i, u"Smith"_qs);
            p.postCode = u"AB1 2CD"_qs;
            add(list, p);
        }
        const SearchResult r = run(list);
        QVERIFY(!r.cancelled);
        const qint64 all = qint64(n) * (n - 1) / 2;
        // Each key a contact has brings at most 2 * kWindow neighbours.
        QVERIFY2(r.comparisons <= qint64(n) * kWindow * 16, qPrintable(QString::number(r.comparisons)));
        QVERIFY(r.comparisons < all / 10);
        if (copies) {
            // The copies are still one cluster.
            const QList<Cluster> clusters = formClusters(n, r.pairs, kDefaultThreshold);
            QCOMPARE(clusters.size(), 1);
            QCOMPARE(clusters[0].members.size(), n);
        }
    }

    // Every pair the model accepts when every pair is compared is compared
    // with blocking too, typing slips, swaps and missing values included.
    void blockingFindsWhatAllPairsFind()
    {
        ListInput list = personList();
        for (int i = 0; i < 300; ++i) {
            const Person p = someone(i, syllableSurname(i));
            add(list, p);
            if (i % 4 == 0) {
                Person copy = p;
                switch (i / 4 % 4) {
                case 0: std::swap(copy.first, copy.surname); break;
                case 1: copy.surname.insert(3, u'x'); break;
                case 2: copy.first.clear(); copy.postCode.clear(); break;
                default: copy.address = u"1 Other Way"_qs; break;
                }
                add(list, copy);
            }
        }
        const SearchResult blocked = run(list), all = run(list, true);
        QVERIFY(all.comparisons > blocked.comparisons);
        // The learning settles long before its limit (a level held at its
        // floor once made every round look like a move).
        QVERIFY2(blocked.model.iterations < 100, qPrintable(QString::number(blocked.model.iterations)));
        int accepted = 0, found = 0;
        for (const ScoredPair &p : all.pairs)
            if (p.probability >= kDefaultThreshold) {
                ++accepted;
                const ScoredPair *b = findPair(blocked, p.a, p.b);
                found += b != nullptr;
                if (b)
                    QCOMPARE(b->probability, p.probability);
            }
        QVERIFY(accepted >= 70);
        QCOMPARE(found, accepted);
    }

    // Copies that moved in town with both names slipped, or whose street is
    // written short with a post code slipped, share no strong key: one town
    // with both initials, or with the house number, brings them together, as
    // long as few contacts share it.
    void weakKeysMeetSlippedCopies_data()
    {
        QTest::addColumn<Person>("a");
        QTest::addColumn<Person>("b");
        QTest::addColumn<int>("sharing");  // other contacts with the same weak key
        QTest::addColumn<bool>("compared");
        const Person domenico{u"Domenico"_qs, u"Monone"_qs, u"291 Via XX Settembre"_qs, u"Monello"_qs, u"16306"_qs};
        const Person domeniso{u"Domeniso"_qs, u"Mnoone"_qs, u"49 Largo Mazzini"_qs, u"Monello"_qs, u"16702"_qs};
        const Person francisca{u"Francisca"_qs, u"Delino Tiero"_qs, u"142 Av. de la Libertad"_qs,
                               u"Santa Tiuena"_qs, u"30044"_qs};
        const Person paqui{u"Paqui"_qs, u"Deliño Tiiero"_qs, u"142 Avenida de la Libertad"_qs,
                           u"Santa Tiueña"_qs, u"30404"_qs};
        QTest::newRow("both names slipped, moved in town") << domenico << domeniso << 0 << true;
        QTest::newRow("street cut short, post code slipped") << francisca << paqui << 0 << true;
        QTest::newRow("initials shared by a few in town") << domenico << domeniso << kLooseBlock - 2 << true;
        QTest::newRow("initials shared by many in town") << domenico << domeniso << kLooseBlock - 1 << false;
    }
    void weakKeysMeetSlippedCopies()
    {
        QFETCH(Person, a);
        QFETCH(Person, b);
        QFETCH(int, sharing);
        QFETCH(bool, compared);
        ListInput list = personList();
        add(list, a);
        add(list, b);
        // Others in the town with the same initials and nothing else alike.
        const QStringList prefixes = {u"Mab"_qs, u"Mel"_qs, u"Mir"_qs, u"Mob"_qs, u"Muc"_qs, u"Mla"_qs,
                                      u"Mre"_qs, u"Mur"_qs, u"Mev"_qs, u"Mix"_qs, u"Myr"_qs, u"Mag"_qs};
        const QStringList ends = {u"ker"_qs, u"son"_qs, u"ley"_qs, u"ham"_qs, u"dale"_qs, u"wick"_qs};
        const QStringList firsts = {u"Dario"_qs, u"Davide"_qs, u"Dino"_qs, u"Dora"_qs, u"Delia"_qs, u"Duilio"_qs};
        for (int i = 0; i < sharing; ++i)
            add(list, Person{firsts[i % firsts.size()] + QString(QChar(u'a' + i)),
                             prefixes[i] + ends[i % ends.size()] + QString(QChar(u'a' + i)),
                             QStringLiteral("%1 Strada %2").arg(i + 500).arg(prefixes[i]), a.town,
                             QStringLiteral("%1").arg(17000 + i)});
        for (int i = 0; i < 40; ++i)
            add(list, someone(i, syllableSurname(i)));
        VeskorEngine engine;
        Progress progress;
        const PreparedList prepared = prepare(engine, list, 2, progress);
        const std::vector<std::uint64_t> pairs = blockedPairs(prepared, 2, progress);
        QCOMPARE(std::binary_search(pairs.begin(), pairs.end(), std::uint64_t(1)), compared);
    }

    // Namesakes at other addresses whose e-mails are written from their names
    // (anna.kelby@ at two providers), more of them than copies: the part
    // before @ says what the names say, so they stay apart and the copies
    // (one address, one e-mail) are still found.
    void anEmailWrittenFromTheNameAddsNothingToTheName()
    {
        ListInput list = personList();
        auto local = [](const Person &p) { return (p.first + u'.' + p.surname).toLower(); };
        addPeople(list, 300, [&](Person &p, int i) { p.email = local(p) + QStringLiteral("@home%1.example").arg(i); });
        const int people = int(list.records.size());
        for (int i = 0; i < 90; ++i) {
            // In another town: the same name, the same town and neighbouring
            // post codes without a date of birth are not for the e-mail to settle.
            Person namesake = someone(i + 151, syllableSurname(i));
            namesake.first = kFirst[i % kFirst.size()];
            namesake.dateOfBirth.clear();
            namesake.email = local(namesake) + QStringLiteral("@work%1.example").arg(i);
            add(list, namesake);
        }
        const SearchResult r = run(list);
        const QList<Cluster> clusters = formClusters(int(list.records.size()), r.pairs, kDefaultThreshold);
        int copies = 0;
        for (const Cluster &c : clusters) {
            for (int m : c.members)
                QVERIFY2(m < people, qPrintable(list.records[m].fields[line::Surname]));  // no namesake grouped
            copies += c.members.size() == 2;
        }
        QCOMPARE(copies, 30);
    }

    void badLists_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("emptyColumns");
        QTest::newRow("no contact") << 0 << false;
        QTest::newRow("a single contact") << 1 << false;
        QTest::newRow("every value empty in most columns") << 50 << true;
    }
    void badLists()
    {
        QFETCH(int, count);
        QFETCH(bool, emptyColumns);
        ListInput list = personList();
        for (int i = 0; i < count; ++i)
            add(list, emptyColumns ? Person{u"Anna"_qs} : someone(i, syllableSurname(i)));
        const SearchResult r = run(list);
        QVERIFY(!r.cancelled);
        const QList<Cluster> clusters = formClusters(count, r.pairs, kDefaultThreshold);
        if (emptyColumns) {
            // Fifty people named Anna and nothing else: nothing says they are one.
            for (const ScoredPair &p : r.pairs)
                QVERIFY(p.probability < 0.99f);
        } else {
            QVERIFY(r.pairs.isEmpty());
            QVERIFY(clusters.isEmpty());
        }
    }

    // A first name typed over is told from a family member by the telephone:
    // a mobile is one person's own, a landline everyone's at home.
    void aSharedMobileIsOnePerson()
    {
        ListInput list = personList();
        addPeople(list, 400, [](Person &p, int i) {
            p.telephone = i % 2 ? QStringLiteral("01632 %1").arg(300000 + i) : QStringLiteral("07700 %1").arg(300000 + i);
        });
        const int at = int(list.records.size());
        add(list, {u"Margaret"_qs, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashby"_qs, u"AB1 2CD"_qs, {}, {},
                   u"07700 900123"_qs});
        add(list, {u"Helen"_qs, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashby"_qs, u"AB1 2CD"_qs, {}, {},
                   u"+44 7700 900123"_qs});
        add(list, {u"Peter"_qs, u"Quarrington"_qs, u"4 Elm Road"_qs, u"Ashby"_qs, u"AB1 3EF"_qs, {}, {},
                   u"01632 960111"_qs});
        add(list, {u"Susan"_qs, u"Quarrington"_qs, u"4 Elm Road"_qs, u"Ashby"_qs, u"AB1 3EF"_qs, {}, {},
                   u"01632 960111"_qs});
        const SearchResult r = run(list, false, 0.0);
        const ScoredPair *mobile = findPair(r, at, at + 1), *landline = findPair(r, at + 2, at + 3);
        QVERIFY(mobile && landline);
        QCOMPARE(int(mobile->level[Telephone]), 0);
        QCOMPARE(int(landline->level[Telephone]), 1);
        // The family's landline is left out, the mobile counts.
        QCOMPARE(landline->weight[Telephone], 0.f);
        QVERIFY(mobile->weight[Telephone] > 3.f);
        QVERIFY2(mobile->probability >= kDefaultThreshold && mobile->probability > landline->probability,
                 qPrintable(QStringLiteral("%1 %2").arg(mobile->probability).arg(landline->probability)));
    }

    // Someone who moved: another street is another post code too, and that
    // says once, not twice, that the home changed. The post code then weighs
    // nothing, the address's disagreement counts, the town still agrees.
    void aMoveCountsOnceNotTwice()
    {
        ListInput list = personList();
        QList<int> moved;
        for (int i = 0; i < 400; ++i) {
            Person p = someone(i, syllableSurname(i));
            p.dateOfBirth.clear();
            add(list, p);
            if (i % 10 == 3) {
                p.address = QStringLiteral("%1 Orchard Way").arg(i % 40 + 2);
                p.postCode = QStringLiteral("QR%1 %2").arg(i % 17).arg(i % 7);
                moved.append(int(list.records.size()));
                add(list, p);
            } else if (i % 10 == 6) {
                p.first = p.first.toUpper();
                add(list, p);
            }
        }
        const SearchResult r = run(list);
        for (const int at : moved) {
            const ScoredPair *pair = findPair(r, at - 1, at);
            QVERIFY(pair);
            QCOMPARE(int(pair->level[Address]), 3);
            QCOMPARE(int(pair->level[PostCode]), 2);
            QCOMPARE(pair->weight[PostCode], 0.f);
            QVERIFY(pair->weight[Address] < 0.f);
            QVERIFY(pair->weight[Town] > 0.f);
        }
    }

    // A father and son of one name at one address, marked Sr and Jr: never
    // one person, not even through a copy that carries no mark, which joins
    // one of them; the son typed twice with the mark written two ways is one.
    void twoGenerationsOfOneNameStayApart()
    {
        ListInput list = personList();
        addPeople(list, 200, [](Person &, int) {});
        const int at = int(list.records.size());
        Person p{u"Gareth"_qs, u"Lydcombe Sr"_qs, u"14 Orchard Way"_qs, u"Farrowby"_qs, u"QR1 4"_qs};
        add(list, p);
        p.surname = u"Lydcombe Jr"_qs;
        add(list, p);
        p.surname = u"Lydcombe Jnr."_qs;
        add(list, p);
        p.surname = u"Lydcombe"_qs;
        add(list, p);
        const SearchResult r = run(list);
        const ScoredPair *apart = findPair(r, at, at + 1);
        QVERIFY(apart && apart->heldApart);
        QCOMPARE(apart->probability, 0.f);
        const QList<Cluster> clusters = formClusters(int(list.records.size()), r.pairs, kDefaultThreshold);
        auto clusterOf = [&](int member) {
            for (int c = 0; c < clusters.size(); ++c)
                if (clusters[c].members.contains(member))
                    return c;
            return -1;
        };
        QVERIFY(clusterOf(at + 1) >= 0);
        QCOMPARE(clusterOf(at + 2), clusterOf(at + 1));
        QVERIFY(clusterOf(at) != clusterOf(at + 1));
        QVERIFY(clusterOf(at + 3) >= 0);
    }

    // One surname at one address with another first name, or none: in a list
    // of households it could be anyone at home and the place is not counted;
    // in a list without, it is a copy whose first name was typed over or left
    // out, and the place finds it. Other surnames at one address never count it.
    // A shared e-mail counts where the first name is left out, not where it differs.
    void firstNamesApartAtOneAddressDependOnHouseholds_data()
    {
        QTest::addColumn<bool>("families");
        QTest::newRow("no households") << false;
        QTest::newRow("households") << true;
    }

    void firstNamesApartAtOneAddressDependOnHouseholds()
    {
        QFETCH(bool, families);
        ListInput list = personList();
        addPeople(list, 400, [](Person &p, int i) { p.email = u"person%1@example.org"_qs.arg(i); });
        for (int i = 0; families && i < 400; i += 3) {  // one of each three people lives with another
            Person p = someone(i, syllableSurname(i));
            p.dateOfBirth.clear();
            p.first = kFirst[(i + 5) % kFirst.size()];
            add(list, p);
        }
        const int at = int(list.records.size());
        // (slips in the town: no row typed twice, which counts whatever the model says)
        // A family e-mail too: shared at home like the address.
        const QString family = u"thornwell.family@example.org"_qs;
        add(list, {u"Margaret"_qs, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashby"_qs, u"AB1 2CD"_qs, u"12/05/1961"_qs,
                   {}, {}, family});
        add(list, {{}, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashbey"_qs, u"AB1 2CD"_qs});
        add(list, {u"Helen"_qs, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashbby"_qs, u"AB1 2CD"_qs, {}, {}, {}, family});
        add(list, {u"Oliver"_qs, u"Quarrington"_qs, u"12 Mill Road"_qs, u"Ashby"_qs, u"AB1 2CD"_qs});
        // Born the same day: the first name was typed over, the e-mail is hers.
        add(list, {u"Edith"_qs, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashbyy"_qs, u"AB1 2CD"_qs, u"12/05/1961"_qs,
                   {}, {}, family});
        // No first name, but his own e-mail: it says whose row it is, unless
        // a date of birth says it is someone else's (his son's, with it).
        const QString his = u"arthur.thornwell@example.org"_qs;
        add(list, {u"Arthur"_qs, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashby"_qs, u"AB1 2CD"_qs, u"03/02/1958"_qs,
                   {}, {}, his});
        add(list, {{}, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashbyyy"_qs, u"AB1 2CD"_qs, {}, {}, {}, his});
        add(list, {{}, u"Thornwell"_qs, u"12 Mill Road"_qs, u"Ashbby"_qs, u"AB1 2CD"_qs, u"17/10/1989"_qs, {}, {},
                   his});
        const SearchResult r = run(list, false, 0.0);
        QCOMPARE(r.model.households, families);
        const ScoredPair *unnamed = findPair(r, at + 5, at + 6), *son = findPair(r, at + 5, at + 7);
        QVERIFY(unnamed && son);
        QVERIFY(unnamed->weight[Email] > 0.f);
        if (families)
            QCOMPARE(son->weight[Email], 0.f);
        QVERIFY2(unnamed->probability >= kDefaultThreshold, qPrintable(QString::number(unnamed->probability)));
        const ScoredPair *empty = findPair(r, at, at + 1), *other = findPair(r, at, at + 2);
        const ScoredPair *lodger = findPair(r, at, at + 3), *typedOver = findPair(r, at, at + 4);
        QVERIFY(empty && other && lodger && typedOver);
        QCOMPARE(int(empty->level[FirstName]), int(kMissing));
        QCOMPARE(int(other->level[FirstName]), 4);  // first names differ
        QCOMPARE(int(other->level[Email]), 0);
        QCOMPARE(lodger->weight[Address], 0.f);
        for (const ScoredPair *p : {empty, other}) {
            if (families) {
                QCOMPARE(p->weight[Address], 0.f);
                QCOMPARE(p->weight[PostCode], 0.f);
            } else {
                QVERIFY(p->weight[Address] > 0.f);
            }
        }
        if (families)
            QCOMPARE(other->weight[Email], 0.f);
        else
            QVERIFY(other->weight[Email] > 0.f);
        QVERIFY(typedOver->weight[Email] > 0.f);
        if (!families)
            QVERIFY2(empty->probability >= kDefaultThreshold, qPrintable(QString::number(empty->probability)));
    }

    // A first name typed over in a list without households: the place finds
    // the copy where the surname agrees, also read crossed (names typed the
    // wrong way round: the surname then weighs what that surname weighs, not
    // what it would as a first name read as a surname), or only comes close
    // (the second of two surnames left out).
    void firstNameTypedOverWithoutHouseholds()
    {
        ListInput list = personList();
        addPeople(list, 400, [](Person &, int) {});
        const int at = int(list.records.size());
        for (int i = 0; i < 20; ++i)  // a common surname
            add(list, someone(500 + i, u"Kettleby"_qs));
        add(list, {u"Kettleby"_qs, u"Peter"_qs, u"4 Elm Road"_qs, u"Ashby"_qs, u"AB9 7XY"_qs});
        add(list, {u"Susan"_qs, u"Kettleby"_qs, u"4 Elm Road"_qs, u"Ashby"_qs, u"AB9 7XY"_qs});
        add(list, {u"Lucía"_qs, u"Casares Navarro"_qs, u"Plaza de Castilla 55"_qs, u"Zaragoza"_qs, u"50849"_qs});
        add(list, {u"Raúl"_qs, u"Casares"_qs, u"Pza. de Castilla 55"_qs, u"Zaragoza"_qs, u"50849"_qs});
        const SearchResult r = run(list, false, 0.0);
        QVERIFY(!r.model.households);
        const ScoredPair *crossed = findPair(r, at + 20, at + 21), *straight = findPair(r, at, at + 1);
        QVERIFY(crossed && straight);
        QVERIFY(crossed->swappedNames);
        QCOMPARE(int(crossed->level[FirstName]), 4);
        QCOMPARE(int(crossed->level[Surname]), 0);
        QCOMPARE(int(straight->level[Surname]), 0);
        QCOMPARE(crossed->weight[Surname], straight->weight[Surname]);
        const ScoredPair *close = findPair(r, at + 22, at + 23);
        QVERIFY(close);
        QCOMPARE(int(close->level[FirstName]), 4);
        QCOMPARE(int(close->level[Surname]), 3);
        QVERIFY(crossed->weight[Address] > 0.f && close->weight[Address] > 0.f);
        QVERIFY2(crossed->probability >= kDefaultThreshold, qPrintable(QString::number(crossed->probability)));
    }

    // About ten rows a person and no address: the copies are most of the
    // pairs blocking brings together, a third carry another date of birth
    // and a quarter a slip in the surname. The model must not take them for
    // strangers who happen to agree (nor the list for one of households).
    void manyCopiesOfEachPerson()
    {
        ListInput list = personList();
        constexpr int people = 40, copies = 10;
        for (int i = 0; i < people; ++i)
            for (int k = 0; k < copies; ++k) {
                Person p = someone(i, syllableSurname(i * 7));
                p.address.clear();
                p.postCode.clear();
                if (k % 3 == 1)
                    p.dateOfBirth = QStringLiteral("%1/%2/%3").arg(i % 28 + 1).arg(i / 28 % 12 + 1).arg(1910 + i % 60);
                if (k % 4 == 2)
                    std::swap(p.surname[2], p.surname[3]);
                add(list, p);
            }
        const SearchResult r = run(list);
        QCOMPARE(r.model.check, int(ModelSound));
        QVERIFY(!r.model.households);
        const QList<Cluster> clusters = formClusters(int(list.records.size()), r.pairs, kDefaultThreshold);
        int withTheirOwn = 0;
        for (const Cluster &c : clusters) {
            for (int m : c.members)
                QCOMPARE(m / copies, c.members.front() / copies);  // one person's rows only
            withTheirOwn = std::max(withTheirOwn, int(c.members.size()));
        }
        int grouped = 0;
        for (const Cluster &c : clusters)
            grouped += int(c.members.size());
        QVERIFY2(grouped >= people * copies * 95 / 100, qPrintable(QString::number(grouped)));
        QCOMPARE(withTheirOwn, copies);
    }

    // Firms have no households: two listings of one shop at one address and
    // telephone are one place, the place counts as evidence.
    void firmsShareTheirPlaceAsOne()
    {
        ListInput list;
        auto firm = [&](const QString &company, const QString &address, const QString &telephone) {
            Record r;
            r.id = QString::number(list.records.size() + 1);
            r.fields[line::Company] = company;
            r.fields[line::Address1] = address;
            r.fields[line::Town] = kTowns[list.records.size() / 2 % kTowns.size()];
            r.fields[line::Telephone] = telephone;
            list.records.append(r);
        };
        constexpr int firms = 60;
        for (int i = 0; i < firms; ++i) {
            const QString name = syllableSurname(i * 5) + u" Bakery"_qs;
            const QString address = QStringLiteral("%1 %2").arg(i % 97 + 1).arg(kStreets[i % kStreets.size()]);
            firm(name, address, QStringLiteral("01632 %1").arg(100000 + i * 37));
            firm(name + u" & Sons"_qs, address, QStringLiteral("+44 1632 %1").arg(100000 + i * 37));
        }
        const SearchResult r = run(list);
        QVERIFY(!r.model.households);
        for (int i = 0; i < firms; ++i) {
            const ScoredPair *p = findPair(r, 2 * i, 2 * i + 1);
            QVERIFY(p);
            QVERIFY(p->weight[Address] > 0.f);
            QVERIFY2(p->probability >= kDefaultThreshold, qPrintable(QString::number(p->probability)));
        }
    }

    // Families at home, some of them twins: one surname, one address, one
    // date of birth and two first names are two people; a copy of one of
    // them is still found.
    void twinsAtHomeAreTwoPeople()
    {
        ListInput list = personList();
        struct Two {
            int first, second;
        };
        QList<Two> twins, copies;
        for (int i = 0; i < 400; ++i) {
            Person a = someone(i, syllableSurname(i * 3));
            a.dateOfBirth = QStringLiteral("%1/%2/%3").arg(i % 28 + 1).arg(i / 28 % 12 + 1).arg(1930 + i % 70);
            Person b = a;
            b.first = kFirst[(i + 5) % kFirst.size()];
            const bool twin = i % 10 == 0;
            if (!twin)
                b.dateOfBirth = QStringLiteral("%1/%2/%3").arg((i + 9) % 28 + 1).arg(i % 12 + 1).arg(1931 + i % 70);
            const int at = int(list.records.size());
            add(list, a);
            add(list, b);
            if (twin)
                twins.append({at, at + 1});
            if (i % 3 == 1) {
                Person copy = a;
                copy.first = copy.first.toUpper();
                add(list, copy);
                copies.append({at, at + 2});
            }
        }
        const SearchResult r = run(list);
        QVERIFY(r.model.households);
        const QList<Cluster> clusters = formClusters(int(list.records.size()), r.pairs, kDefaultThreshold);
        auto together = [&](int x, int y) {
            for (const Cluster &c : clusters)
                if (c.members.contains(x) && c.members.contains(y))
                    return true;
            return false;
        };
        for (const Two &t : twins)
            QVERIFY2(!together(t.first, t.second), qPrintable(list.records[t.first].fields[line::Surname]));
        for (const Two &c : copies)
            QVERIFY2(together(c.first, c.second), qPrintable(list.records[c.first].fields[line::Surname]));
    }

    // Names and a full date of birth are one person whatever else differs;
    // not where the date is a placeholder many contacts hold (1 January
    // 1900 for "not known"): namesakes there are what the model makes of them.
    void aPlaceholderDateIsNoOnesOwn()
    {
        ListInput list = personList();
        addPeople(list, 300, [](Person &p, int i) {
            p.dateOfBirth = i % 6 == 0 ? u"01/01/1900"_qs
                                       : QStringLiteral("%1/%2/%3").arg(i % 28 + 1).arg(i / 28 % 12 + 1).arg(1930 + i % 60);
        });
        const int at = int(list.records.size());
        const Person placeholder{u"Edmund"_qs, u"Quillerton"_qs, u"4 Mill Lane"_qs, u"Farrowby"_qs, u"FA1 2BC"_qs,
                                 u"01/01/1900"_qs};
        Person namesake = placeholder;
        namesake.address = u"77 Station Road"_qs;
        namesake.town = u"Ollerworth"_qs;
        namesake.postCode = u"OX11 2YG"_qs;
        Person own = placeholder, ownMoved = namesake;
        own.surname = ownMoved.surname = u"Brackwell"_qs;
        own.dateOfBirth = ownMoved.dateOfBirth = u"17/05/1961"_qs;
        for (const Person &p : {placeholder, namesake, own, ownMoved})
            add(list, p);
        const SearchResult r = run(list);
        const ScoredPair *apart = findPair(r, at, at + 1);
        QVERIFY(!apart || !apart->identity);
        const ScoredPair *one = findPair(r, at + 2, at + 3);
        QVERIFY(one);
        QVERIFY(one->probability >= 0.99f);
    }

    // A user's own four-row test file: too few pairs to learn from, and the
    // two duplicates among them must still be found.
    void aFewContactsAreSearchedToo()
    {
        ListInput list = personList();
        add(list, {u"Nicolas"_qs, u"Marcourand"_qs, u"251 r. Pasteur"_qs, u"Toulouse"_qs, u"31198"_qs});
        add(list, {u"Nicolas"_qs, u"Marcourand"_qs, u"251 rue Pasteur"_qs, u"Toulouse"_qs, u"31198"_qs});
        add(list, {u"Claire"_qs, u"Marchumberfield"_qs, u"9 Willow Road"_qs, u"Ollerworth"_qs, u"OX11 2YG"_qs});
        add(list, {u"Claire"_qs, u"Marchumberfield"_qs, u"9"_qs, u"Ollerworth"_qs, u"OX11 2YG"_qs});
        const SearchResult r = run(list);
        const QList<Cluster> clusters = formClusters(4, r.pairs, kDefaultThreshold);
        QCOMPARE(clusters.size(), 2);
        for (const Cluster &c : clusters) {
            QCOMPARE(c.members.size(), 2);
            QCOMPARE(c.members[1] - c.members[0], 1);
        }
    }

    // What a worker thread throws (memory on a large list) reaches the
    // caller, who can tell the user, instead of ending the program.
    void aFailureOnAThreadReachesTheCaller()
    {
        Progress progress;
        std::atomic<bool> otherRan{false};
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, parallelChunks(4, 100, 1, progress, [&](qint64, qint64, int thread) {
            if (thread != 0) {
                otherRan = true;
                throw std::bad_alloc();
            }
            while (!otherRan)
                std::this_thread::yield();
        }));
        QVERIFY(progress.done < 100);  // the others stopped

        ListInput list = personList();
        for (int i = 0; i < 500; ++i)
            add(list, someone(i, syllableSurname(i)));
        OutOfMemoryEngine engine;
        SearchOptions options;
        options.threads = 2;
        QVERIFY_THROWS_EXCEPTION(std::bad_alloc, search(engine, list, options, progress));
    }

    // Per-thread working data is sized by the work there is, not by the
    // threads asked for.
    void noMoreThreadsThanWork_data()
    {
        QTest::addColumn<int>("threads");
        QTest::addColumn<qint64>("steps");
        QTest::addColumn<qint64>("chunk");
        QTest::addColumn<int>("used");
        QTest::newRow("ten rows, 256 threads") << 256 << qint64(45) << qint64(2048) << 1;
        QTest::newRow("nothing to do") << 8 << qint64(0) << qint64(64) << 1;
        QTest::newRow("three chunks") << 8 << qint64(129) << qint64(64) << 3;
        QTest::newRow("more work than threads") << 4 << qint64(100000) << qint64(64) << 4;
    }
    void noMoreThreadsThanWork()
    {
        QFETCH(int, threads);
        QFETCH(qint64, steps);
        QFETCH(qint64, chunk);
        QFETCH(int, used);
        QCOMPARE(threadsFor(threads, steps, chunk), used);
        Progress progress;
        std::mutex mutex;
        QSet<int> seen;
        QVERIFY(parallelChunks(threads, steps, chunk, progress, [&](qint64, qint64, int thread) {
            std::lock_guard lock(mutex);
            seen.insert(thread);
        }));
        for (int t : seen)
            QVERIFY(t >= 0 && t < used);
        QCOMPARE(progress.done.load(), steps);
        QVERIFY(usableThreads(256) <= std::max(1, int(std::thread::hardware_concurrency())));
        QCOMPARE(usableThreads(0), 1);
    }

    void cancelStopsTheSearch()
    {
        ListInput list = personList();
        for (int i = 0; i < 500; ++i)
            add(list, someone(i, syllableSurname(i)));
        VeskorEngine engine;
        Progress progress;
        progress.cancel = true;
        const SearchResult r = search(engine, list, {}, progress);
        QVERIFY(r.cancelled);
        QVERIFY(r.pairs.isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestDedupeSearch)
#include "test_dedupe_search.moc"
