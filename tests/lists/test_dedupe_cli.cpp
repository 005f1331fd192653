// tarnwick-dedupe run as a user runs it: every bad input gets its own exit
// code and a message that names the problem; a good list gets both files.
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int code = -1;
    QString out, err;
};

Run run(const QStringList &args, const QString &folder)
{
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(QStringLiteral(TARNWICK_DEDUPE_TOOL), args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QByteArray kGood = "First name,Surname,Address 1,Town,Post code,Date of birth\n"
                         "Anna,Kelderby,1 Mill Lane,Farrowby,AB1 2CD,12/03/1980\n"
                         "Anna,Kelderby,1 Mill Ln,Farrowby,AB1 2CD,1980-03-12\n"
                         "Hugo,Westmarch,5 Park Avenue,Dunmoor,DM1 1AA,01/01/1970\n";

}  // namespace

class TestDedupeCli : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        write(m_dir.filePath(u"good.csv"_qs), kGood);
        write(m_dir.filePath(u"one.csv"_qs), "First name,Surname\nAnna,Kelderby\n");
        write(m_dir.filePath(u"empty.csv"_qs), "");
        write(m_dir.filePath(u"binary.csv"_qs), QByteArray("PK\x03\x04\0\0\x01\x02", 8));
        write(m_dir.filePath(u"noheader.csv"_qs), "1,2,3\n4,5,6\n");
        write(m_dir.filePath(u"own-names.csv"_qs),
              "nm_1,nm_2,b_dt\nAnna,Kelderby,12/03/1980\nAnna,Kelderby,1980-03-12\nPeter,Westmarch,01/01/1970\n"
              "Helen,Brightwell,02/02/1971\nThomas,Oakhollow,03/03/1972\nMaria,Thornbury,04/04/1973\n"
              "Hans,Ashcombe,05/05/1974\nGiulia,Draycott,06/06/1975\nMarco,Fenwright,07/07/1976\n"
              "Sophie,Garthside,08/08/1977\nPierre,Mullender,09/09/1978\nLucia,Quarrington,10/10/1979\n");
    }

    void exitCodes_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QStringList out = {u"--report"_qs, u"r.csv"_qs, u"--golden"_qs, u"g.csv"_qs};
        QTest::newRow("no arguments") << QStringList() << 2 << u"no list given"_qs;
        QTest::newRow("no golden") << QStringList{u"good.csv"_qs, u"--report"_qs, u"r.csv"_qs} << 2
                                   << u"both --report and --golden"_qs;
        QTest::newRow("threshold too high") << QStringList{u"good.csv"_qs, u"--threshold"_qs, u"2"_qs} + out << 2
                                            << u"--threshold"_qs;
        QTest::newRow("threshold not a number") << QStringList{u"good.csv"_qs, u"--threshold"_qs, u"half"_qs} + out
                                                << 2 << u"--threshold"_qs;
        QTest::newRow("no threads") << QStringList{u"good.csv"_qs, u"--threads"_qs, u"0"_qs} + out << 2
                                    << u"--threads"_qs;
        QTest::newRow("language 6") << QStringList{u"good.csv"_qs, u"--lang"_qs, u"6"_qs} + out << 2 << u"--lang"_qs;
        QTest::newRow("value missing") << QStringList{u"good.csv"_qs, u"--report"_qs} << 2 << u"needs a value"_qs;
        QTest::newRow("unknown option") << QStringList{u"good.csv"_qs, u"--fast"_qs} + out << 2
                                        << u"unknown option --fast"_qs;
        QTest::newRow("report over the list") << QStringList{u"good.csv"_qs, u"--report"_qs, u"good.csv"_qs,
                                                             u"--golden"_qs, u"g.csv"_qs}
                                              << 2 << u"would overwrite the list"_qs;
        QTest::newRow("missing file") << QStringList{u"nowhere.csv"_qs} + out << 3 << u"nowhere.csv"_qs;
        QTest::newRow("empty file") << QStringList{u"empty.csv"_qs} + out << 3 << u"empty"_qs;
        QTest::newRow("not a text file") << QStringList{u"binary.csv"_qs} + out << 3 << u"CSV"_qs;
        QTest::newRow("no header") << QStringList{u"noheader.csv"_qs} + out << 3 << u"header"_qs;
        QTest::newRow("report folder missing")
            << QStringList{u"good.csv"_qs, u"--report"_qs, u"no/r.csv"_qs, u"--golden"_qs, u"g.csv"_qs} << 4
            << u"no/r.csv"_qs;
        QTest::newRow("help") << QStringList{u"--help"_qs} << 0 << QString();
        QTest::newRow("a role nobody knows") << QStringList{u"good.csv"_qs, u"--role"_qs, u"Town=shoe size"_qs} + out
                                             << 2 << u"--role takes COLUMN=ROLE"_qs;
        QTest::newRow("a role without a column") << QStringList{u"good.csv"_qs, u"--role"_qs, u"town"_qs} + out << 2
                                                 << u"--role takes COLUMN=ROLE"_qs;
        QTest::newRow("a column the list lacks") << QStringList{u"good.csv"_qs, u"--role"_qs, u"Shoe=town"_qs} + out
                                                 << 2 << u"no column Shoe"_qs;
        QTest::newRow("a column number past the last") << QStringList{u"good.csv"_qs, u"--role"_qs, u"7=town"_qs} + out
                                                       << 2 << u"columns 1 to 6, not 7"_qs;
    }
    void exitCodes()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        const Run r = run(args, m_dir.path());
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        if (code == 2)
            QVERIFY(r.err.contains(u"usage: tarnwick-dedupe"_qs));
    }

    void goodListGivesBothFiles()
    {
        const Run r = run({u"good.csv"_qs, u"--report"_qs, u"r.csv"_qs, u"--golden"_qs, u"g.csv"_qs, u"--pairs"_qs,
                           u"p.csv"_qs, u"--threads"_qs, u"2"_qs},
                          m_dir.path());
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(u"contacts     3"_qs), qPrintable(r.out));
        QVERIFY(r.out.contains(u"clusters     1 holding 2 contacts"_qs));
        QFile golden(m_dir.filePath(u"g.csv"_qs));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        QCOMPARE(golden.readAll().count('\n'), 3);  // header, the cluster's row, Hugo
        QVERIFY(QFile::exists(m_dir.filePath(u"r.csv"_qs)));
        QVERIFY(QFile::exists(m_dir.filePath(u"p.csv"_qs)));
    }

    // Each column's role is printed with what decided it; --role changes it,
    // by header or by number.
    void rolesPrintedAndGiven()
    {
        const QStringList out = {u"--report"_qs, u"r2.csv"_qs, u"--golden"_qs, u"g2.csv"_qs};
        const Run found = run(QStringList{u"good.csv"_qs} + out, m_dir.path());
        QCOMPARE(found.code, 0);
        QVERIFY2(found.out.contains(u"column 1    First name -> first name (by its header)\n"_qs), qPrintable(found.out));
        QVERIFY(found.out.contains(u"column 6    Date of birth -> date of birth (by its header)\n"_qs));
        const Run given = run(QStringList{u"good.csv"_qs, u"--role"_qs, u"post code=nothing"_qs, u"--role"_qs,
                                          u"4=county"_qs} + out,
                              m_dir.path());
        QCOMPARE(given.code, 0);
        QVERIFY2(given.out.contains(u"column 5    Post code -> nothing (by --role)\n"_qs), qPrintable(given.out));
        QVERIFY(given.out.contains(u"column 4    Town -> county (by --role)\n"_qs));
        // Header names the reader does not know: the values decide.
        const Run own = run(QStringList{u"own-names.csv"_qs} + out, m_dir.path());
        QCOMPARE(own.code, 0);
        QVERIFY2(own.out.contains(u"column 3    b_dt -> date of birth (by its values)\n"_qs), qPrintable(own.out));
        QVERIFY(own.out.contains(u"clusters     1 holding 2 contacts"_qs));
    }

    void singleContact()
    {
        const Run r = run({u"one.csv"_qs, u"--report"_qs, u"r1.csv"_qs, u"--golden"_qs, u"g1.csv"_qs}, m_dir.path());
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.contains(u"clusters     0"_qs));
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestDedupeCli)
#include "test_dedupe_cli.moc"
