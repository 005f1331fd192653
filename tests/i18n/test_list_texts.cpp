// The contact list reader's problems, rejected rows and notices as the user
// reads them: every language, arguments filled in, numbers written the
// language's way, and nothing said when there is nothing to say.
#include "i18n/Catalogue.h"
#include "i18n/ListTexts.h"

#include <QtTest>

using namespace tarnwick;

// Checks the functions in ListTexts.h against the catalogue texts they fill in, across languages 1
// to 5.
class TestListTexts : public QObject {
    Q_OBJECT
private slots:
    void rowTextsInEveryLanguage()
    {
        // The ragged row carries "14" and 12, which the English text below shows as "(14 instead
        // of 12)".
        const ContactListRejection ragged{12, RaggedRow, QStringLiteral("14"), 12};
        const ContactListRejection language{3, UnknownLanguage, QStringLiteral("pt-BR")};
        const ContactListRejection quotes{5, UnbalancedQuotes, {}};
        const ContactListRejection windows1252{7, ReadAsWindows1252, {}};
        for (int l = 1; l <= 5; ++l) {
            const QString r = rejectionText(l, ragged);
            // Both numbers must appear and no '%' may remain, so every placeholder was filled.
            QVERIFY2(r.contains(QStringLiteral("14")) && r.contains(QStringLiteral("12")) && !r.contains(u'%'),
                     qPrintable(r));
            QVERIFY2(rejectionText(l, language).contains(QStringLiteral("pt-BR")), qPrintable(rejectionText(l, language)));
            // A rejection without an argument reads exactly as the catalogue text whose key is its
            // reason, UnbalancedQuotes used directly as a key.
            QCOMPARE(rejectionText(l, quotes), CatalogueText(l, UnbalancedQuotes));
            QVERIFY2(rejectionText(l, windows1252).contains(QStringLiteral("Windows-1252")),
                     qPrintable(rejectionText(l, windows1252)));
        }
        // Spells out the English wording in full, so a change to the catalogue text must also be
        // made here.
        QCOMPARE(rejectionText(1, ragged),
                 QStringLiteral("more values than the header has columns (14 instead of 12): "
                                "a separator inside a value must be in quotes"));
    }

    // 12400 is written with each language's group separator: a comma in English, a narrow no-break
    // space U+202F in French, and a period in German, Italian and Spanish.
    void problemTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("needed");
        QTest::newRow("en") << 1 << "12,400";
        QTest::newRow("fr") << 2 << QStringLiteral("12\u202F400");
        QTest::newRow("de") << 3 << "12.400";
        QTest::newRow("it") << 4 << "12.400";
        QTest::newRow("es") << 5 << "12.400";
    }

    void problemTexts()
    {
        QFETCH(int, language);
        QFETCH(QString, needed);
        // The expected value is the catalogue text filled with QString::arg, so the test pins down
        // the formatting of numbers rather than the wording.
        QCOMPARE(listProblemText(language, ListProblem(ListNeedsMemory, {qint64(12400), qint64(900)})),
                 CatalogueText(language, ListNeedsMemory).arg(needed, QStringLiteral("900")));
        // The path itself contains "%1"; the expected text fills it in once with arg(), so
        // listProblemText must leave that "%1" in the path as it is.
        QCOMPARE(listProblemText(language, ListProblem(ListCannotRead, {QStringLiteral("/tmp/a%1.csv")})),
                 CatalogueText(language, ListCannotRead).arg(QStringLiteral("/tmp/a%1.csv")));
        QCOMPARE(listProblemText(language, ListProblem(ListNoHeader)), CatalogueText(language, ListNoHeader));
    }

    void readingReport()
    {
        ContactList list;
        list.contacts.resize(3);
        // With three contacts but no notices and no rejections, the report is an empty string.
        QCOMPARE(listReadingReport(1, list, 2), QString());

        list.notices = {{4, ReadAsWindows1252, {}}, {9, UnknownLanguage, QStringLiteral("pt-BR")},
                        {11, ReadAsWindows1252, {}}};
        QCOMPARE(listReadingReport(1, list, 2),
                 QStringLiteral("Rows kept, but worth checking: 3\n"
                                "line 4: not valid UTF-8, so read as Windows-1252: check its accented letters\n"
                                "line 9: language \"pt-BR\" not recognised, so the contact is kept without a language "
                                "(1 to 5, en, fr, de, it, es or the name of a language)\n"
                                "... and 1 more"));
        // One row left out has its own words where the language needs them;
        // two take the count.
        QVERIFY2(listReadingReport(4, list, 2).endsWith(QStringLiteral("\n... e un'altra")), qPrintable(listReadingReport(4, list, 2)));
        // In Italian, one notice left over gets its own words, "e un'altra"; two left over take
        // the count, "e altre 2".
        QVERIFY2(listReadingReport(4, list, 1).endsWith(QStringLiteral("\n... e altre 2")), qPrintable(listReadingReport(4, list, 1)));

        // One rejected row is added, so the German report opens with text 176 filled with 3 and 1,
        // then the rejected line.
        list.rejected = {{2, NoName, {}}};
        const QString both = listReadingReport(3, list, 20);
        QVERIFY2(both.startsWith(CatalogueText(3, 176).arg(3).arg(1) + u'\n' + QStringLiteral("Zeile 2: ")),
                 qPrintable(both));
        // The part about rejected rows ends with a blank line, the "\n\n", before anything that
        // follows.
        QVERIFY2(both.contains(QStringLiteral("Zeile 2: weder Name noch Firma und weniger als zwei weitere Werte\n\n")), qPrintable(both));
        // The report holds six newlines when the limit of 20 is enough to list every notice.
        QCOMPARE(both.count(u'\n'), 1 + 1 + 1 + 3);
    }

    // Every role and what decided it has a name in every language, no two
    // roles the same name in one language.
    void roleNamesInEveryLanguage()
    {
        // Names are collected per language, so a name may recur across languages but never twice
        // within one.
        for (int l = 1; l <= 5; ++l) {
            QStringList names;
            for (int r = 0; r < kColumnRoleCount; ++r) {
                const QString name = columnRoleText(l, ColumnRole(r));
                QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(QString::number(l) + u' ' + name));
                names.append(name);
            }
            for (RoleSource source : {RoleSource::Header, RoleSource::Values, RoleSource::User})
                QVERIFY(!roleSourceText(l, source).isEmpty());
        }
        // Single translations checked word for word.
        QCOMPARE(columnRoleText(1, ColumnRole::PostCode), QStringLiteral("Post code"));
        QCOMPARE(columnRoleText(5, ColumnRole::RowId), QStringLiteral("ID de fila"));
        QCOMPARE(roleSourceText(2, RoleSource::User), QStringLiteral("votre choix"));
    }
};

// Runs the tests without creating any application object, since only text functions are called.
QTEST_APPLESS_MAIN(TestListTexts)
#include "test_list_texts.moc"
