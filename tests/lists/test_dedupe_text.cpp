// Values as people type them, read into the forms the comparison uses.
#include "lists/DateOfBirth.h"
#include "lists/DedupeText.h"

#include <QtTest>

#include <random>
#include <vector>

using namespace tarnwick::dedupe;

class TestDedupeText : public QObject {
    Q_OBJECT
private slots:
    // Each expected date is the integer year*10000 + month*100 + day, so "12/03/1980" gives
    // 1980*10000 + 3*100 + 12 = 19800312; 0 is the expected result for text that does not read as
    // a date.
    void datesOfBirth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("date");
        QTest::newRow("iso") << u"1980-03-12"_qs << 19800312;
        QTest::newRow("iso slashes") << u"1980/3/12"_qs << 19800312;
        QTest::newRow("compact") << u"19800312"_qs << 19800312;
        QTest::newRow("compact day first") << u"12031980"_qs << 19800312;
        QTest::newRow("d/m/y") << u"12/03/1980"_qs << 19800312;
        QTest::newRow("d.m.yy") << u"12.3.80"_qs << 19800312;
        QTest::newRow("d-m-y") << u"12-03-1980"_qs << 19800312;
        // 25 cannot be a month, so this row expects month-first order: month 3, day 25, giving
        // 19800325.
        QTest::newRow("m/d/y, day over 12") << u"03/25/1980"_qs << 19800325;
        // Both 03 and 04 could be months; the expected answer takes the first as the day, so 4
        // April, giving 19800403.
        QTest::newRow("ambiguous: day first") << u"03/04/1980"_qs << 19800403;
        // The two-digit year 05 is expected as 2005, while 80 elsewhere in this table is expected
        // as 1980.
        QTest::newRow("two-digit year this century") << u"1/2/05"_qs << 20050201;
        QTest::newRow("English") << u"12 March 1980"_qs << 19800312;
        QTest::newRow("English month first") << u"March 12th, 1980"_qs << 19800312;
        QTest::newRow("French") << u"1er mars 1980"_qs << 19800301;
        QTest::newRow("German") << u"12. März 1980"_qs << 19800312;
        QTest::newRow("Italian") << u"12 marzo 1980"_qs << 19800312;
        QTest::newRow("Spanish") << u"12 de marzo de 1980"_qs << 19800312;
        QTest::newRow("abbreviated") << u"12 Sept 1980"_qs << 19800912;
        QTest::newRow("leap day") << u"29/02/1984"_qs << 19840229;
        // A date the calendar lacks gives 0, not the nearest valid day: 29 February exists in 1984
        // but not in 1983.
        QTest::newRow("not a leap year") << u"29/02/1983"_qs << 0;
        QTest::newRow("month 13") << u"13/13/1980"_qs << 0;
        // 13 cannot be a month, so 12 is the month and 13 the day; the two-digit year 14 is
        // expected as 2014.
        QTest::newRow("m/d/yy") << u"12/13/14"_qs << 20141213;
        QTest::newRow("junk") << u"unknown"_qs << 0;
        QTest::newRow("a number") << u"42"_qs << 0;
        // Text naming two months is refused rather than taking either one.
        QTest::newRow("two months") << u"March May 1980"_qs << 0;
        // "ma" begins more than one month name (March, May, mars, marzo), so the row expects 0
        // instead of a guess.
        QTest::newRow("ambiguous month start") << u"12 ma 1980"_qs << 0;
        QTest::newRow("a register's birth centuries ago") << u"4/5/1736"_qs << 17360504;
        // A year below 1000 is refused, although 1736 in the row above is accepted.
        QTest::newRow("before the year 1000") << u"1/1/0999"_qs << 0;
        QTest::newRow("empty") << QString() << 0;
    }
    void datesOfBirth()
    {
        QFETCH(QString, text);
        QFETCH(int, date);
        // Each row's text goes through parseDateOfBirth and must give exactly the integer in its
        // date column.
        QCOMPARE(parseDateOfBirth(text), date);
    }

    void texts()
    {
        // folded lowercases, strips accents, turns punctuation into single spaces and trims the
        // ends, so "O'Brien-Smith, Zoë" becomes "o brien smith zoe".
        QCOMPARE(folded(u"  O'Brien-Smith, Zoë "), u"o brien smith zoe"_qs);
        // Letters with no accent to strip are spelled out: ß becomes "ss", Æ becomes "ae" and Ł
        // becomes "l".
        QCOMPARE(folded(u"Straße Łódź Æsir"), u"strasse lodz aesir"_qs);
        QCOMPARE(folded(u"Pº del Mar, Avª"), u"po del mar ava"_qs);  // superscript letters of abbreviations
        // alphanumericUpper drops the space and uppercases, so two spellings of the same postcode
        // compare equal.
        QCOMPARE(alphanumericUpper(u"sw1a 1aa"), u"SW1A1AA"_qs);
        // One number however it is written.
        for (const QString &t : {u"+44 (0)20 7946 0000"_qs, u"0044 20 7946 0000"_qs, u"020 7946 0000"_qs,
                                 u"+44 20 7946 0000"_qs})
            QCOMPARE(telephoneDigits(t), u"2079460000"_qs);
        // The +1 country code is dropped as well as +44, leaving only the national digits.
        QCOMPARE(telephoneDigits(u"+1 212 555 0100"), u"2125550100"_qs);
    }

    // The language column is a plain int; the rows pair 1 with uk numbers, 2 with fr, 3 with de, 4
    // with it and 5 with es.
    void mobileNumbers_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("mobile");
        QTest::newRow("uk mobile") << u"07700 900123"_qs << 1 << true;
        QTest::newRow("uk mobile from abroad") << u"+44 (0)7700 900123"_qs << 1 << true;
        QTest::newRow("uk landline") << u"020 7946 0000"_qs << 1 << false;
        QTest::newRow("fr mobile") << u"06 12 34 56 78"_qs << 2 << true;
        QTest::newRow("de mobile") << u"0171 2345678"_qs << 3 << true;
        QTest::newRow("it mobile") << u"333 1234567"_qs << 4 << true;
        QTest::newRow("it mobile from abroad") << u"+39 333 1234567"_qs << 4 << true;
        // An Italian area code starting 03 keeps its 0: a landline, not a 3xx mobile.
        QTest::newRow("it landline") << u"0363 698657"_qs << 4 << false;
        QTest::newRow("it landline from abroad") << u"+39 0363 698657"_qs << 4 << false;
        QTest::newRow("es mobile") << u"612 34 56 78"_qs << 5 << true;
        QTest::newRow("es landline") << u"91 234 56 78"_qs << 5 << false;
        // The same digits that count as a mobile with language 1 give false when the language is
        // 0.
        QTest::newRow("language not known") << u"07700 900123"_qs << 0 << false;
    }
    void mobileNumbers()
    {
        QFETCH(QString, number);
        QFETCH(int, language);
        QFETCH(bool, mobile);
        QCOMPARE(isMobileNumber(number, language), mobile);
    }

    void measures()
    {
        // withinOneEdit accepts one swap of neighbours, one letter removed in either direction, or
        // one letter changed; "mrtah" needs two edits.
        QVERIFY(withinOneEdit(u"martha", u"marhta"));  // neighbours swapped
        QVERIFY(withinOneEdit(u"martha", u"marta"));
        QVERIFY(withinOneEdit(u"marta", u"martha"));
        QVERIFY(withinOneEdit(u"martha", u"mxrtha"));
        QVERIFY(!withinOneEdit(u"martha", u"mrtah"));
        // martha/marhta: all 6 letters match, t and h are out of order, so half = 2, jaro = (1 + 1
        // + 5/6) / 3 = 0.9444; the shared prefix "mar" of 3 gives 0.9444 + 0.3 * 0.0556 = 0.9611.
        QVERIFY(qAbs(jaroWinkler(u"martha", u"marhta") - 0.9611) < 0.001);
        // dixon/dicksonx: the window is 8/2 - 1 = 3, so d, i, o and n match (x is too far away), m
        // = 4 and jaro = (4/5 + 4/8 + 1) / 3 = 0.7667; prefix "di" gives 0.7667 + 0.2 * 0.2333 =
        // 0.8133.
        QVERIFY(qAbs(jaroWinkler(u"dixon", u"dicksonx") - 0.8133) < 0.001);
        // With no letter in common, m is 0 and the score is exactly 0, with no prefix bonus.
        QCOMPARE(jaroWinkler(u"abc", u"xyz"), 0.0);
    }

    // The fast matcher against the textbook one, on words of a few letters
    // (ASCII and not) long enough to reach the 64-character cut.
    void jaroWinklerAsTextbook()
    {
        // Reference version: both words are cut to 64 characters, and an empty word scores 0 while
        // equal words score 1.
        auto textbook = [](QStringView a, QStringView b) {
            const qsizetype la = std::min<qsizetype>(a.size(), 64), lb = std::min<qsizetype>(b.size(), 64);
            if (la == 0 || lb == 0)
                return 0.0;
            if (a == b)
                return 1.0;
            // Characters count as matching only within this distance of each other; the distance
            // is never below 0, so with two one-letter words only the same position can match.
            const qsizetype range = std::max<qsizetype>(0, std::max(la, lb) / 2 - 1);
            std::vector<bool> ma(static_cast<size_t>(la)), mb(static_cast<size_t>(lb));
            int m = 0;
            // Each character of a takes the first unused equal character of b inside its window,
            // and the break stops one character from matching twice.
            for (qsizetype i = 0; i < la; ++i)
                for (qsizetype j = std::max<qsizetype>(0, i - range); j <= std::min(lb - 1, i + range); ++j)
                    if (!mb[size_t(j)] && a[i] == b[j]) {
                        ma[size_t(i)] = mb[size_t(j)] = true;
                        ++m;
                        break;
                    }
            if (m == 0)
                return 0.0;
            int half = 0;
            // The matched characters of a and of b are walked in order side by side; each
            // mismatched pair adds to half, which is twice the number of transpositions.
            for (qsizetype i = 0, k = 0; i < la; ++i)
                if (ma[size_t(i)]) {
                    while (!mb[size_t(k)])
                        ++k;
                    half += a[i] != b[k++];
                }
            const double jaro = (double(m) / la + double(m) / lb + (m - half / 2.0) / m) / 3.0;
            int prefix = 0;
            // The bonus counts at most 4 shared leading characters, each worth a tenth of the gap
            // left between jaro and 1.
            while (prefix < 4 && prefix < la && prefix < lb && a[prefix] == b[prefix])
                ++prefix;
            return jaro + prefix * 0.1 * (1.0 - jaro);
        };
        // A fixed seed makes every run draw the same 20000 word pairs, so a failure can be
        // repeated.
        std::mt19937 random(7);
        const QString letters = u"abcdeéz ~ß"_qs;
        for (int n = 0; n < 20000; ++n) {
            QString a, b;
            // One pair in ten draws lengths up to 79, past the 64-character cut; the rest draw up
            // to 11.
            const int la = int(random() % (n % 10 == 0 ? 80 : 12)), lb = int(random() % (n % 10 == 0 ? 80 : 12));
            // One pair in three draws from all ten characters, including é, ß, the space and the
            // tilde; the others use only "abcde", so their letters match often.
            const int alphabet = n % 3 == 0 ? int(letters.size()) : 5;
            for (int i = 0; i < la; ++i)
                a += letters[qsizetype(random() % unsigned(alphabet))];
            for (int i = 0; i < lb; ++i)
                b += letters[qsizetype(random() % unsigned(alphabet))];
            // QCOMPARE on doubles compares fuzzily, so the two versions may differ in the last
            // bits of rounding.
            QCOMPARE(jaroWinkler(a, b), textbook(a, b));
        }
    }
};

// No QApplication is created; the functions under test need none.
QTEST_APPLESS_MAIN(TestDedupeText)
#include "test_dedupe_text.moc"
