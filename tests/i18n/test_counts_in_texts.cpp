// Texts that carry counts read right whatever the count: no noun follows a
// number (so no "1 groups"), and the numbers are written the language's way.
#include "i18n/Catalogue.h"
#include "i18n/LanguageLocale.h"

#include <QRegularExpression>
#include <QTest>

using namespace tarnwick;

class TestCountsInTexts : public QObject {
    Q_OBJECT
private slots:
    void countsAreWrittenTheLanguagesWay_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("written");
        QTest::newRow("en") << 1 << QStringLiteral("2,741 / 200,000");
        QTest::newRow("fr") << 2 << QStringLiteral("2\u202F741 / 200\u202F000");
        QTest::newRow("de") << 3 << QStringLiteral("2.741 / 200.000");
        QTest::newRow("it") << 4 << QStringLiteral("2.741 / 200.000");
        QTest::newRow("es") << 5 << QStringLiteral("2741 / 200.000");
    }
    void countsAreWrittenTheLanguagesWay()
    {
        QFETCH(int, language);
        QFETCH(QString, written);
        QCOMPARE(formatCount(language, 2741) + QStringLiteral(" / ") + formatCount(language, 200000), written);
    }

    // Each count may be followed only by punctuation or by the word that
    // joins it to the next count ("2 of 3"), never by a noun.
    void noNounFollowsACount()
    {
        const QRegularExpression afterCount(QStringLiteral("%\\d(\\s+(\\p{L}+))?"));
        const QStringList joiners = {QStringLiteral("of"), QStringLiteral("sur"), QStringLiteral("von"),
                                     QStringLiteral("su"), QStringLiteral("de")};
        for (int language = 1; language <= 5; ++language)
            for (int key : {302, 176}) {
                const QString text = CatalogueText(language, key);
                for (const auto &m : afterCount.globalMatch(text))
                    QVERIFY2(m.captured(2).isEmpty() || joiners.contains(m.captured(2)),
                             qPrintable(QStringLiteral("%1 %2: %3").arg(language).arg(key).arg(text)));
                // Filled with 0, 1, 2 and 2,741 the text keeps every count and no placeholder.
                for (qint64 n : {0, 1, 2, 2741}) {
                    const QString count = formatCount(language, n);
                    const QString filled = key == 302 ? text.arg(count, count, formatCount(language, 2741))
                                                      : text.arg(count, count);
                    QVERIFY2(!filled.contains(QRegularExpression(QStringLiteral("%\\d"))), qPrintable(filled));
                    QVERIFY2(filled.contains(count), qPrintable(filled));
                }
            }
    }
};

QTEST_GUILESS_MAIN(TestCountsInTexts)
#include "test_counts_in_texts.moc"
