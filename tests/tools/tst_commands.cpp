// The dtatool commands end to end on files: what they write, what they
// refuse to write, what they print and their exit codes.
#include "Commands.h"
#include "FakeEngine.h"

#include "core/DtaFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace tarnwick;
using namespace tarnwick::dtatool;

namespace {

// Holds one dtatool run as the tests see it: the exit code plus everything written to standard
// output and standard error, so a test can check all three together.
struct Run {
    int code;
    QString out;
    QString err;
};

// Runs the command in-process against string-backed streams rather than as a child process. Each
// call builds its own MarkingEngine, so nothing carries over from one call to the next within a
// test.
Run run(const QStringList &args)
{
    test::MarkingEngine engine;
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    const int code = runDtaTool(args, outStream, errStream, engine);
    return {code, out, err};
}

// Yields an empty array when the file cannot be opened, so a missing output compares unequal to
// any non-empty file instead of stopping the test at this point.
QByteArray bytesOf(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the bytes exactly as given, with no encoding or line-ending conversion, so tests can
// supply Windows-1252 text, semicolons or bare LF line ends byte for byte.
void writeText(const QString &fileName, const QByteArray &utf8)
{
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(utf8);
}

// Every fixture path below is built from this folder, which comes from the TOOLS_FIXTURES build
// macro.
const QString kFixtures = QStringLiteral(TOOLS_FIXTURES);

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    // Round trip: score the fixture, decode it back to text, then score that text again. Identical
    // bytes prove that decode-score prints exactly what score accepts. The file must also end in
    // CRLF.
    void scoreDecodeScoreScoreGivesTheSameBytes()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath("first.dta"), text = dir.filePath("back.txt"),
                      second = dir.filePath("second.dta");
        QCOMPARE(run({"score", kFixtures + "/score_fields.txt", first}).code, 0);
        const Run decoded = run({"decode-score", first});
        QCOMPARE(decoded.code, 0);
        writeText(text, decoded.out.toUtf8());
        QCOMPARE(run({"score", text, second}).code, 0);
        QCOMPARE(bytesOf(second), bytesOf(first));
        QVERIFY(bytesOf(first).endsWith("\r\n"));

        const Run plain = run({"decode", first});
        // Splitting text made of N newline-terminated lines gives N + 1 pieces, the last one
        // empty, so 2 * 28 + 1 means 56 decoded lines.
        QCOMPARE(plain.out.split(u'\n').size(), 2 * 28 + 1);
        // The first value keeps its leading and trailing spaces and its inner quotes through score
        // and decode.
        QVERIFY(plain.out.startsWith(QStringLiteral("14 North Crescent Road\n  Apt 3 \"B\" \nAddress\n1\n")));
    }

    void contactsWritesTheGoodRowsAndReportsTheBadOne()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath("DemoData.dta");
        const Run r = run({"contacts", kFixtures + "/contacts_small.csv", target, "--lang", "en"});
        QCOMPARE(r.code, 1);  // a rejected row is a failure even though the rest was written
        QVERIFY2(r.err.contains(QStringLiteral("contacts_small.csv: line 4: row rejected:")), qPrintable(r.err));
        // The three good rows, at 15 lines each, are written even though one row was rejected and
        // the exit code is 1.
        QCOMPARE(readDtaFile(target).size(), 3 * 15);
    }

    // The program's reader: a Windows-1252 export with semicolons and French
    // names converts, a Language it does not know costs no row, and a row the
    // reader rejects is reported in English.
    void contactsReadsSpreadsheetExports()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("export.csv"), target = dir.filePath("DemoData.dta");
        // Non-ASCII bytes here are single-byte Windows-1252, not UTF-8. Separators are semicolons,
        // one quoted value holds a semicolon, and lines end in CRLF. No --lang is given.
        writeText(source, "Civilit\xE9;Pr\xE9nom;Nom;Soci\xE9t\xE9;Langue\r\n"
                          "M.;Fran\xE7ois;L\xE9vy;\"Caf\xE9; Bar\";fran\xE7" "ais\r\n"
                          "Mme;Anne;Roy;;grec\r\n"
                          "M.;;;;en\r\n");
        const Run r = run({"contacts", source, target});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("export.csv: line 4: row rejected: no name or company, and fewer than two other values")),
                 qPrintable(r.err));
        const QStringList lines = readDtaFile(target);
        QCOMPARE(lines.size(), 2 * 15);
        // The quoted value keeps its semicolon. Field 3, which no column fills, stays empty.
        QCOMPARE(lines.mid(0, 5), (QStringList{"M.", "François", "Lévy", "", "Café; Bar"}));
        QCOMPARE(lines.mid(15, 3), (QStringList{"Mme", "Anne", "Roy"}));
    }

    void contactsWritesNothingWhenNothingOrNotAllCanBeConverted()
    {
        QTemporaryDir dir;
        const QString source = dir.filePath("bad.csv"), target = dir.filePath("DemoData.dta");
        // The target is filled beforehand so the test can tell a file left untouched from one
        // rewritten.
        writeText(target, "previous\r\n");
        writeText(source, "FirstName,Surname\nAnna,5 \xE2\x82\xAC\nBen,\"Unclosed\n");
        Run r = run({"contacts", source, target});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("line 2:")) && r.err.contains(QStringLiteral("line 3:")));
        QVERIFY2(r.err.contains(QStringLiteral("nothing written")), qPrintable(r.err));
        QCOMPARE(bytesOf(target), QByteArray("previous\r\n"));

        // The fixture has one rejected row, so with --strict the whole file is refused even though
        // three rows would convert.
        r = run({"contacts", kFixtures + "/contacts_small.csv", target, "--strict"});
        QCOMPARE(r.code, 1);
        QCOMPARE(bytesOf(target), QByteArray("previous\r\n"));
    }

    // Usage errors exit with 2; file and content errors exit with 1. The score command says
    // "cannot open file" while contacts and decode say "Cannot open file". Because contains() is
    // case-sensitive, each row gives the exact casing.
    void errorsAreReportedWithANonZeroCode_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        const QString missing = QStringLiteral("/nonexistent/none.txt");
        QTest::newRow("no command") << QStringList{} << 2 << "usage:";
        QTest::newRow("unknown command") << QStringList{"encode", "a", "b"} << 2 << "usage:";
        QTest::newRow("missing score source") << QStringList{"score", missing, "x.dta"} << 1 << "cannot open file";
        QTest::newRow("missing csv") << QStringList{"contacts", missing, "x.dta"} << 1 << "Cannot open file";
        QTest::newRow("missing dta") << QStringList{"decode", missing} << 1 << "Cannot open file";
        QTest::newRow("bad language") << QStringList{"contacts", kFixtures + "/contacts_small.csv", "x.dta", "--lang", "7"}
                                      << 2 << "unknown --lang value '7'";
        QTest::newRow("language without value")
            << QStringList{"contacts", kFixtures + "/contacts_small.csv", "x.dta", "--lang"} << 2 << "needs a value";
        QTest::newRow("unknown option") << QStringList{"contacts", kFixtures + "/contacts_small.csv", "x.dta", "-v"}
                                        << 2 << "unknown option '-v'";
        QTest::newRow("score source syntax")
            << QStringList{"score", kFixtures + "/contacts_small.csv", "x.dta"} << 1 << "contacts_small.csv: line 1:";
    }

    void errorsAreReportedWithANonZeroCode()
    {
        QFETCH(QStringList, args);
        QFETCH(int, code);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // The output name is moved into the temporary folder so the last check can see whether a
        // file appeared. Rows without a third argument, such as decode, keep their arguments as
        // they are.
        if (args.size() > 2 && args[2] == QStringLiteral("x.dta"))
            args[2] = dir.filePath("x.dta");
        const Run r = run(args);
        QCOMPARE(r.code, code);
        QVERIFY2(r.err.contains(message), qPrintable(r.err));
        // No error may leave an output file behind, not even an empty one.
        QVERIFY(!QFile::exists(dir.filePath("x.dta")));
    }

    void decodeScoreWarnsAboutAnIncompleteRecord()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("short.dta");
        // Thirty lines do not divide evenly into records. The tool still exits 0, prints the
        // record blocks it can, and warns on stderr about the leftover 2 lines.
        QStringList lines(30, QStringLiteral("0"));
        lines[2] = QStringLiteral("Name");
        writeDtaFile(file, lines);
        const Run r = run({"decode-score", file});
        QCOMPARE(r.code, 0);
        QVERIFY(r.out.startsWith(QStringLiteral("[record]\n")));
        QVERIFY2(r.err.contains(QStringLiteral("last 2 lines")), qPrintable(r.err));
    }
};

QTEST_APPLESS_MAIN(CommandsTest)
#include "tst_commands.moc"
