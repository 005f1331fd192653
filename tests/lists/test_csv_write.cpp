// Values a spreadsheet would run as formulas are written as text; telephone
// numbers, signed amounts and placeholders stay as they are.
#include "lists/CsvWrite.h"

#include <QtTest>

using namespace tarnwick;

// The slots run without an application object, and QTEST_APPLESS_MAIN at the end provides none.
class TestCsvWrite : public QObject {
    Q_OBJECT

private slots:
    // The rows show where the apostrophe goes: a leading '+' or '-' gets one in '+1+…' and '-2+3'
    // but not in '+44 20 7946 0000' or '-3.50'. A leading tab before '=' is also prefixed, and a
    // lone dash, a hyphenated name and an empty cell come back unchanged.
    void formulasAreWrittenAsText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("written");
        QTest::newRow("sum") << "=SUM(A1:A9)" << "'=SUM(A1:A9)";
        QTest::newRow("at") << "@SUM(1)" << "'@SUM(1)";
        QTest::newRow("plus formula") << "+1+cmd|' /C calc'!A0" << "'+1+cmd|' /C calc'!A0";
        QTest::newRow("minus formula") << "-2+3" << "'-2+3";
        QTest::newRow("tab") << "\t=1" << "'\t=1";
        QTest::newRow("telephone") << "+44 20 7946 0000" << "+44 20 7946 0000";
        QTest::newRow("negative") << "-3.50" << "-3.50";
        QTest::newRow("lone dash") << "-" << "-";
        QTest::newRow("name") << "Anne-Marie" << "Anne-Marie";
        QTest::newRow("empty") << "" << "";
    }
    void formulasAreWrittenAsText()
    {
        QFETCH(QString, value);
        QFETCH(QString, written);
        QCOMPARE(csv::neutralised(value), written);
    }

    // The four cells take four paths. The comma forces quotes, inner quotes are doubled inside
    // quotes, '=1' gains an apostrophe without quotes, and the leading space is quoted. The row
    // ends in CRLF.
    void rowsAreQuotedWhereNeeded()
    {
        QByteArray out;
        csv::appendRow(out, {QStringLiteral("Smith, Jones"), QStringLiteral("say \"hi\""), QStringLiteral("=1"),
                             QStringLiteral(" x")});
        QCOMPARE(out, QByteArray("\"Smith, Jones\",\"say \"\"hi\"\"\",'=1,\" x\"\r\n"));
    }
};

QTEST_APPLESS_MAIN(TestCsvWrite)
#include "test_csv_write.moc"
