// The decisions file: what the window saves reads back to the same decisions
// whatever IDs the list has, a spreadsheet's re-save still reads, anything
// else is refused with the line at fault, and decisions follow their contacts
// by ID when the list is read again in another order.
#include "lists/DecisionsFile.h"
#include "lists/ListProblem.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace tarnwick;
using namespace tarnwick::dedupe;

class TestDecisionsFile : public QObject {
    Q_OBJECT
private slots:
    void savedDecisionsReadBackTheSame_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addRow("row numbers") << QStringList{"1", "2", "3", "4"};
        // IDs a spreadsheet would run, numbers it would not, an apostrophe of the
        // ID's own, and CSV's own characters.
        QTest::addRow("formulas and quotes")
            << QStringList{"=1+2", "@SUM(A1)", "-3", "'=x", "'plain", "a,b", "say \"hi\"", "+44 20 7946 0000"};
        QTest::addRow("accents and spaces") << QStringList{"Müller 7", "padded 2", "ñ-12", "東京"};
    }
    void savedDecisionsReadBackTheSame()
    {
        QFETCH(QStringList, ids);
        const QStringList &list = ids;  // each position's ID
        Decisions decisions;
        for (int i = 0; i + 1 < ids.size(); i += 2)
            decisions.differentPeople.insert({i, i + 1});
        decisions.takenOut.insert(int(ids.size()) - 1);
        const QByteArray file = formatDecisions(decisionIdsOf(list, decisions));
        QVERIFY(file.startsWith("\xEF\xBB\xBF" "Decision,ID,Other ID\r\n"));
        // Nothing a spreadsheet runs: every cell that starts like a formula is behind an apostrophe.
        for (const QByteArray &line : file.split('\n'))
            for (const QByteArray &cell : line.split(','))
                QVERIFY2(!cell.startsWith('=') && !cell.startsWith('@'), line);
        const DecisionIds back = parseDecisions(file, u"d.csv"_qs);
        int unknown = -1;
        const Decisions again = decisionsOf(list, back, &unknown);
        QCOMPARE(unknown, 0);
        QCOMPARE(again.differentPeople, decisions.differentPeople);
        QCOMPARE(again.takenOut, decisions.takenOut);
        // The same decisions give the same file.
        QCOMPARE(formatDecisions(back), file);
    }

    // Written by hand or saved again by a spreadsheet.
    void otherWritingsOfTheSameFileRead_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addRow("semicolons, LF, no BOM") << QByteArray("Decision;ID;Other ID\ndifferent;A7;B2\ntaken out;C9;\n");
        QTest::addRow("tabs, spaces, capitals, no trailing comma")
            << QByteArray("decision\tid\tother id\n Different \t B2 \t A7\nTAKEN OUT\tC9\n");
        QTest::addRow("quoted, blank lines") << QByteArray("\"Decision\",\"ID\",\"Other ID\"\r\n\r\n"
                                                           "\"different\",\"A7\",\"B2\"\r\n\"taken out\",\"C9\",\"\"\r\n");
    }
    void otherWritingsOfTheSameFileRead()
    {
        QFETCH(QByteArray, text);
        const DecisionIds ids = parseDecisions(text, u"d.csv"_qs);
        QCOMPARE(ids.different, (QSet<QPair<QString, QString>>{{u"A7"_qs, u"B2"_qs}}));
        QCOMPARE(ids.takenOut, QSet<QString>{u"C9"_qs});
    }

    void whatIsNotADecisionIsRefusedWithItsLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("line");  // 0: not a decisions file at all
        QTest::addRow("empty") << QByteArray() << int(DecisionsNotAFile) << 0;
        QTest::addRow("a contact list") << QByteArray("First name,Surname\nAnna,Kelderby\n") << int(DecisionsNotAFile) << 0;
        QTest::addRow("header without its last column") << QByteArray("Decision,ID\ntaken out,1\n")
                                                        << int(DecisionsNotAFile) << 0;
        const QByteArray h("Decision,ID,Other ID\n");
        QTest::addRow("a word it does not know") << h + "different,1,2\nsame,1,2\n" << int(DecisionsBadLine) << 3;
        QTest::addRow("a pair of one") << h + "different,1,\n" << int(DecisionsBadLine) << 2;
        QTest::addRow("a pair of the same contact") << h + "different,4,4\n" << int(DecisionsBadLine) << 2;
        QTest::addRow("taken out with two") << h + "taken out,1,2\n" << int(DecisionsBadLine) << 2;
        QTest::addRow("a fourth value") << h + "different,1,2,3\n" << int(DecisionsBadLine) << 2;
        QTest::addRow("no ID") << h + "taken out,,\n" << int(DecisionsBadLine) << 2;
        QTest::addRow("an open quote") << h + "different,\"1,2\ntaken out,3,\n" << int(DecisionsBadLine) << 2;
    }
    void whatIsNotADecisionIsRefusedWithItsLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, key);
        QFETCH(int, line);
        try {
            parseDecisions(text, u"d.csv"_qs);
            QFAIL("read as decisions");
        } catch (const ListProblem &p) {
            QCOMPARE(p.key(), key);
            const QVariantList expected = line > 0 ? QVariantList{line, u"d.csv"_qs} : QVariantList{u"d.csv"_qs};
            QCOMPARE(p.args(), expected);
        }
    }

    void aMissingFileOrAFolderCannotBeRead()
    {
        QTemporaryDir dir;
        for (const QString &path : {dir.filePath(u"none.csv"_qs), dir.path()}) {
            try {
                readDecisionsFile(path);
                QFAIL("read");
            } catch (const ListProblem &p) {
                QCOMPARE(p.key(), int(ListCannotRead));
            }
        }
    }

    // The list read again another day: rows moved, one deleted, one added.
    // Decisions follow the IDs; those about the deleted contact are counted.
    void decisionsFollowTheirContactsById()
    {
        const QStringList before = QStringList{"A", "B", "C", "D"};
        Decisions made;
        made.differentPeople = {{0, 1}, {2, 3}};
        made.takenOut = {3};
        const DecisionIds ids = parseDecisions(formatDecisions(decisionIdsOf(before, made)), u"d.csv"_qs);
        const QStringList after = QStringList{"E", "D", "B", "A"};
        int unknown = -1;
        const Decisions again = decisionsOf(after, ids, &unknown);
        QCOMPARE(again.differentPeople, (QSet<QPair<int, int>>{{2, 3}}));
        QCOMPARE(again.takenOut, QSet<int>{1});
        QCOMPARE(unknown, 1);  // C and D: C is gone
    }
};

QTEST_GUILESS_MAIN(TestDecisionsFile)
#include "test_decisions_file.moc"
