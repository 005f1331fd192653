// The whole-list search: blocking finds what comparing every pair finds, the
// search options decide as on Add, clusters join transitively, and the report
// is a CSV a spreadsheet reads back, written whole or not at all.
#include "../support/FakeEngine.h"

#include "lists/ListDuplicates.h"
#include "lists/ListReport.h"
#include "core/Failure.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace tarnwick;
using namespace tarnwick::testing;

namespace {

// Keys of the form "<letters><digits>": letters equal score 100, one letter
// apart 80, else 10; so "SMIT"/"SMID" match, "SMIT"/"JONS" do not.
int letterScore(const QString &a, const QString &b)
{
    // An empty key scores 0, below any threshold, which keeps row 5, with its empty surname, out
    // of every expected pair.
    if (a.isEmpty() || b.isEmpty())
        return 0;
    if (a == b)
        return 100;
    // Keys of different lengths are never counted as a one-letter slip.
    if (a.size() != b.size())
        return 10;
    int diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff += a[i] != b[i];
    // Exactly one differing position scores 80: "SMIT" and "SMID" differ only at index 3.
    return diff == 1 ? 80 : 10;
}

// Each triple is first name, surname, company, in the field order ContactKeyRow is built with, as
// the planted list below shows.
QList<ContactKeyRow> rows(std::initializer_list<std::array<const char *, 3>> list)
{
    QList<ContactKeyRow> out;
    for (const auto &r : list)
        out.append({QString::fromLatin1(r[0]), QString::fromLatin1(r[1]), QString::fromLatin1(r[2])});
    return out;
}

using Pairs = QList<std::pair<int, int>>;

// Only the two indices are kept, so comparisons ignore the scores each pair carries.
Pairs pairsOf(const QList<MatchedPair> &pairs)
{
    Pairs out;
    for (const MatchedPair &p : pairs)
        out.append({p.a, p.b});
    return out;
}

}  // namespace

// Needed so QTest::addColumn and QFETCH can carry the options struct through the data table.
Q_DECLARE_METATYPE(DuplicateSearchOptions)

class TestListDuplicates : public QObject {
    Q_OBJECT
private slots:
    void searchOptionsDecideAsOnAdd_data()
    {
        QTest::addColumn<DuplicateSearchOptions>("options");
        QTest::addColumn<Pairs>("pairs");
        const DuplicateSearchOptions defaults;
        // With defaults, rows 0 to 2 pair up; row 3 differs in company, row 4 in first name, and
        // row 5 has an empty surname that scores 0.
        QTest::newRow("defaults") << defaults << Pairs{{0, 1}, {0, 2}, {1, 2}};
        DuplicateSearchOptions noCompany = defaults;
        noCompany.CompanyCheck = false;
        // With the company check off, row 3 joins each of rows 0 to 2, giving all six pairs among
        // rows 0 to 3.
        QTest::newRow("company off") << noCompany << Pairs{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        DuplicateSearchOptions strict = defaults;
        strict.SurnameThreshold = 81;
        // A threshold of 81 is above the 80 of the SMIT/SMID slip, so only the two identical rows
        // 0 and 1 remain.
        QTest::newRow("surname above a one-letter slip") << strict << Pairs{{0, 1}};
        DuplicateSearchOptions noForename = defaults;
        noForename.ForenameCheck = false;
        QTest::newRow("first-name check off finds nothing") << noForename << Pairs{};
    }

    void searchOptionsDecideAsOnAdd()
    {
        QFETCH(DuplicateSearchOptions, options);
        QFETCH(Pairs, pairs);
        FakeEngine engine;
        engine.score = letterScore;
        const QList<ContactKeyRow> keys = rows({{"ANA", "SMIT", "ACME"},
                                                 {"ANA", "SMIT", "ACME"},
                                                 {"ANA", "SMID", "ACME"},
                                                 {"ANA", "SMIT", "BOLT"},
                                                 {"BEN", "SMIT", "ACME"},
                                                 {"ANA", "", "ACME"}});
        // Both blocking modes must give the same list in the same order, since QList comparison is
        // element by element.
        for (Blocking blocking : {Blocking::Keys, Blocking::AllPairs}) {
            // A fresh SearchControl for each run, so neither run sees counts or a cancel left by
            // the other.
            SearchControl control;
            QCOMPARE(pairsOf(findListDuplicates(engine, keys, options, 1, control, blocking)), pairs);
        }
    }

    void blockingFindsEveryPairOfAPlantedList()
    {
        // 400 contacts in 100 groups of 1 to 7 copies with one-letter slips in
        // any one key: every pair the full comparison finds, blocking finds.
        FakeEngine engine;
        engine.score = letterScore;
        QList<ContactKeyRow> keys;
        // Each group's code letters stand twice in every key, so two groups'
        // keys are always at least two letters apart.
        const QString letters = QStringLiteral("BCDFGHJKLMNPRSTVZ");
        // Group g gets g % 7 + 1 copies; groups are added until the list reaches 400 contacts.
        for (int g = 0; keys.size() < 400; ++g) {
            // x and y together give each group its own pair of code letters.
            const QChar x = letters[g % 17], y = letters[g / 17 % 17];
            const QString first = QString(x) + u'A' + y + u'N' + x + y;
            const QString sur = QString(y) + u'O' + x + u'R' + y + x + QStringLiteral("EN");
            const QString company = QString(x) + y + QStringLiteral("ELT") + x + y;
            // Copy c > 0 changes the last letter of the key chosen by c % 3 to 'W' + c % 3: c = 1
            // gives a surname ending in X, c = 2 a company ending in Y, c = 3 a first name ending
            // in W; none of W, X or Y is a code letter or N, so the slip always changes the
            // letter.
            for (int c = 0; c <= g % 7; ++c) {
                ContactKeyRow k{first, sur, company};
                QString &slipped = c % 3 == 0 ? k.firstName : c % 3 == 1 ? k.surname : k.company;
                if (c > 0)
                    slipped[slipped.size() - 1] = QChar(u'W' + c % 3);
                keys.append(k);
            }
        }
        SearchControl blocked, all;
        // Default options and the default blocking argument; the next call asks for every pair to
        // be compared.
        const QList<MatchedPair> found = findListDuplicates(engine, keys, {}, 1, blocked);
        const QList<MatchedPair> reference = findListDuplicates(engine, keys, {}, 1, all, Blocking::AllPairs);
        // Guards against a planted list so sparse that matching empty results would pass.
        QVERIFY(reference.size() > 300);
        QCOMPARE(pairsOf(found), pairsOf(reference));
        // However total is counted, blocking must keep it under a twentieth of what comparing all
        // pairs reaches.
        QVERIFY(blocked.total < all.total / 20);
    }

    void cancelledSearchGivesNothing()
    {
        FakeEngine engine;
        SearchControl control;
        // The cancel flag is set before the call, so even two identical rows give an empty result.
        control.cancel = true;
        QVERIFY(findListDuplicates(engine, rows({{"A", "B", "C"}, {"A", "B", "C"}}), {}, 1, control).isEmpty());
    }

    void clustersJoinTransitivelyLargestFirst()
    {
        const auto pair = [](int a, int b) { return MatchedPair{a, b, 90, 90, 90}; };
        // 0-5, 5-7 and 1-7 join into {0, 1, 5, 7}; 2-3 and 3-8 into {2, 3, 8}; 4 and 6 are in no
        // pair and form no cluster.
        const QList<DuplicateCluster> clusters = clusterPairs(9, {pair(0, 5), pair(2, 3), pair(3, 8), pair(5, 7), pair(1, 7)});
        QCOMPARE(clusters.size(), 2);
        // Members come sorted ascending, and the four-member cluster comes before the three-member
        // one.
        QCOMPARE(clusters[0].members, (QList<int>{0, 1, 5, 7}));
        // Each of the three pairs that built the first cluster is kept as a link.
        QCOMPARE(clusters[0].links.size(), 3);
        QCOMPARE(clusters[1].members, (QList<int>{2, 3, 8}));
    }

    void reportIsCsvWrittenWholeOrNotAtAll()
    {
        QList<ListedContact> contacts(3);
        for (int i = 0; i < 3; ++i)
            contacts[i].id = QString::number(i + 1);
        contacts[0].fields[1] = QStringLiteral("Zoë");
        contacts[0].fields[4] = QStringLiteral("Smith, \"Sons\" & Co");
        contacts[2].fields[5] = QStringLiteral("Line 1\nLine 2");
        // Only contacts 0 and 2 are paired, so the contact with id 2 does not appear in the
        // report.
        const QList<DuplicateCluster> clusters = clusterPairs(3, {MatchedPair{0, 2, 95, 88, -1}});
        const QByteArray csv = formatListReport(clusters, contacts);
        const QList<QByteArray> lines = csv.split('\n');
        // The report starts with the UTF-8 byte order mark before the header row.
        QVERIFY(csv.startsWith("\xEF\xBB\xBF" "Cluster,ID,Title,FirstName,Surname,"));
        // Zoë is written as UTF-8 bytes; a field holding a comma or quote is quoted with its
        // quotes doubled; after the fields come the partner's id 3 and the scores 95 and 88, the
        // -1 score is left as an empty field, and each row ends in CR LF.
        QCOMPARE(lines[1], QByteArray("1,1,,Zo\xC3\xAB,,,\"Smith, \"\"Sons\"\" & Co\",,,,,,,,3,95,88,\r"));
        // A line break inside a quoted field stays as a bare LF, so splitting on '\n' cuts this
        // row in two.
        QCOMPARE(lines[2], QByteArray("1,3,,,,,,\"Line 1"));
        QCOMPARE(lines[3], QByteArray("Line 2\",,,,,,,1,95,88,\r"));

        // The temporary folder and all it holds are removed when dir goes out of scope.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.csv"));
        writeListReport(path, clusters, contacts);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds exactly the bytes formatListReport returned.
        QCOMPARE(file.readAll(), csv);
        const QString nowhere = dir.filePath(QStringLiteral("missing/report.csv"));
        // A folder that does not exist cannot take the file, and the failure comes out as a thrown
        // Failure.
        QVERIFY_THROWS_EXCEPTION(Failure, writeListReport(nowhere, clusters, contacts));
    }
};

// No QApplication is created; nothing here needs one.
QTEST_APPLESS_MAIN(TestListDuplicates)
#include "test_list_duplicates.moc"
