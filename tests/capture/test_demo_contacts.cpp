// The demonstration's promise with the real engine and the shipped data: in
// every language, a demo contact typed in again is found, and so are the
// partners of each near-duplicate group in the demo file. The language is chosen on
// the language page as a user chooses it; the stored contacts were keyed in
// English and must be compared by the chosen language's rules.
#include "CaptureHarness.h"
#include "RealProgram.h"

#include "app/LanguagePage.h"
#include "app/Program.h"
#include "app/TForm1.h"
#include "capture/ContactGrid.h"
#include "engine/VeskorEngine.h"
#include "i18n/Catalogue.h"
#include "i18n/LanguageLocale.h"
#include "widgets/InputNotice.h"
#include "widgets/Messages.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTabBar>
#include <QToolButton>

using namespace tarnwick;
using namespace tarnwick::testing;

namespace {

// Rows (1-based, file order) of the near-duplicate groups in the demo data,
// each found with its own language chosen: their nicknames and spellings
// ("Sepp" for Josef, "Hnos." for Hermanos) are that language's knowledge.
struct Group {
    int language;
    QList<int> rows;
};
const QList<Group> kNearDuplicateGroups = {{1, {1, 2}}, {2, {7, 8}}, {3, {13, 14}}, {4, {19, 20}}, {5, {25, 26}}};

}  // namespace

class TestDemoContacts : public QObject {
    Q_OBJECT
private slots:
    void init() { CurrentLanguage = CatalogueLanguage = 1; }

    void retypedContactsAndTheirPartnersAreFoundInEveryLanguage()
    {
        RealProgram p;
        TForm1 &form = *p.form;
        TAdvStringGrid *grid = p.page->sgDemo();
        const int contacts = grid->rowCount() - 2;
        QCOMPARE(contacts, 30);
        QList<contact::Fields> stored;
        for (int row = 1; row <= contacts; ++row)
            stored.append(rowFields(grid, row));

        for (int language : {1, 2, 3, 4, 5}) {
            form.pages()->setCurrentIndex(0);
            QTest::mouseClick(form.languagePage()->button(language), Qt::LeftButton);
            QTRY_COMPARE(form.EngineLanguage(), language);
            form.pages()->setCurrentIndex(2);

            QStringList missed;
            for (int row = 1; row <= contacts; ++row) {
                QStringList expected{QString::number(row)};
                for (const Group &group : kNearDuplicateGroups)
                    if (group.language == language && group.rows.contains(row))
                        for (int partner : group.rows)
                            if (partner != row)
                                expected.append(QString::number(partner));
                QStringList listed;
                auto shown = answerModal(QStringLiteral("sbCancel"),
                                         [&](QWidget *) { listed = candidateIds(p.program->dupes()); });
                CaptureHarness::typeInto(*p.page, stored[row - 1]);
                p.click("sbAdd");
                QVERIFY2(*shown, qPrintable(QStringLiteral("language %1: nothing listed for contact %2 %3")
                                                .arg(language)
                                                .arg(row)
                                                .arg(stored[row - 1][2])));
                for (const QString &id : expected)
                    if (!listed.contains(id))
                        missed.append(QStringLiteral("%1 -> %2").arg(row).arg(id));
            }
            QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("language %1 missed: %2")
                                                      .arg(language)
                                                      .arg(missed.join(QStringLiteral(", ")))));
            // Cancel stored nothing.
            QCOMPARE(grid->rowCount(), contacts + 2);
        }
    }

    // Mr / William / Smith typed with the company left empty, and Add
    // pressed: the William Smiths stored, with a company or without, are
    // offered, and nothing is stored unless the user says so.
    void aContactTypedWithoutACompanyIsFoundByItsNames()
    {
        RealProgram p;
        TAdvStringGrid *grid = p.page->sgDemo();
        const int contacts = grid->rowCount() - 2;
        auto type = [&](const QString &company) {
            p.click("sbLast");
            const std::pair<const char *, QString> typed[] = {{"txtTitle", u"Mr"_qs},
                                                              {"txtFirstName", u"William"_qs},
                                                              {"txtSurname", u"Smith"_qs},
                                                              {"txtCompanyName", company}};
            for (const auto &[name, text] : typed) {
                p.field(name)->clear();
                QTest::keyClicks(p.field(name), text);
            }
        };
        auto add = [&](const QString &button) {
            QStringList listed;
            auto shown = answerModal(button, [&](QWidget *) { listed = candidateIds(p.program->dupes()); });
            p.click("sbAdd");
            return *shown ? listed : QStringList{u"(no dialog)"_qs};
        };

        // The shipped William Smith (and Bill Smyth, a William too) has a company.
        type({});
        QCOMPARE(add(u"sbIgnoreAdd"_qs), (QStringList{"1", "2"}));
        QCOMPARE(grid->rowCount(), contacts + 3);
        QCOMPARE(grid->cell(31, contact::kCompanyColumn), QString());

        // Typed again: the one stored without a company is offered too.
        type({});
        QCOMPARE(add(u"sbCancel"_qs), (QStringList{"1", "2", "31"}));
        QCOMPARE(grid->rowCount(), contacts + 3);

        // And typed with the company: the one without is no less a William Smith.
        type(u"Harrow & Finch Trading Ltd"_qs);
        QCOMPARE(add(u"sbCancel"_qs), (QStringList{"1", "2", "31"}));
        QCOMPARE(grid->rowCount(), contacts + 3);
    }

    void aNameOutsideWindows1252IsFoundByItsPlainSpelling()
    {
        RealProgram p;

        p.click("sbLast");
        p.field("txtFirstName")->setText(QStringLiteral("Łukasz"));
        p.field("txtSurname")->setText(QStringLiteral("Wiśniewski"));
        p.field("txtCompanyName")->setText(QStringLiteral("Kraków Żegluga Sp. z o.o."));
        QVERIFY(p.field("txtFirstName")->toolTip().isEmpty());  // folded, nothing left out
        p.click("sbAdd");
        QCOMPARE(p.page->sgDemo()->cell(31, contact::kIdColumn), QStringLiteral("31"));

        p.click("sbLast");
        p.field("txtFirstName")->setText(QStringLiteral("Lukasz"));
        p.field("txtSurname")->setText(QStringLiteral("Wisniewski"));
        p.field("txtCompanyName")->setText(QStringLiteral("Krakow Zegluga"));
        QStringList listed;
        auto shown = answerModal(QStringLiteral("sbCancel"), [&](QWidget *) { listed = candidateIds(p.program->dupes()); });
        p.click("sbAdd");
        QVERIFY(*shown);
        QCOMPARE(listed, QStringList{"31"});

        // What has no Latin form is named at the field, pasted as a user would.
        QGuiApplication::clipboard()->setText(QStringLiteral(" \U0001F600"));
        p.field("txtFirstName")->setFocus();
        QTest::keySequence(p.field("txtFirstName"), QKeySequence::Paste);
        QCOMPARE(p.field("txtFirstName")->text(), QStringLiteral("Lukasz \U0001F600"));
        QCOMPARE(p.field("txtFirstName")->toolTip(), CatalogueText(1, 163).arg(QStringLiteral("\U0001F600")));

        // Several at once are each named once, as the user sees them: a
        // family, a flag, a thumb with its skin tone are one sign each. The
        // balloon covers none of the window's controls, the page tabs included.
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");
        const QString flag = QStringLiteral("\U0001F1EB\U0001F1F7");
        const QString thumb = QStringLiteral("\U0001F44D\U0001F3FD");
        const QString star = QStringLiteral("\u2605");
        const QString pasted = family + flag + QLatin1Char(' ') + star + thumb + star + QStringLiteral(" Ana");
        for (int language : {1, 2}) {
            CurrentLanguage = language;
            p.field("txtFirstName")->clear();
            QGuiApplication::clipboard()->setText(pasted);
            QTest::keySequence(p.field("txtFirstName"), QKeySequence::Paste);
            const QString named = CatalogueText(language, 420).arg(
                languageLocale(language).createSeparatedList({family, flag, star, thumb}));
            QCOMPARE(p.field("txtFirstName")->toolTip(), named);
            const auto *notice = qobject_cast<const QLabel *>(ui::shownInputNotice(p.form));
            QVERIFY(notice);
            QCOMPARE(notice->text(), named);
            for (const QWidget *control : p.form->findChildren<QWidget *>())
                if (control->isVisible() && (qobject_cast<const QTabBar *>(control) || qobject_cast<const QLineEdit *>(control)
                                             || qobject_cast<const QAbstractButton *>(control)))
                    QVERIFY2(!notice->geometry().intersects(QRect(control->mapToGlobal(QPoint(0, 0)), control->size())),
                             qPrintable(control->objectName()));
        }
        CurrentLanguage = 1;
    }

    // An address book export: whole names, one row saved in Windows-1252 in a
    // UTF-8 file, Language values with regions and one the program does not
    // know. Every contact is kept, its name taken apart by the engine's titles,
    // and the rows worth checking are named.
    void anAddressBookExportIsOpened()
    {
        RealProgram p;
        CapturePage &page = *p.page;
        TAdvStringGrid *grid = page.sgDemo();
        QByteArray bytes = QStringLiteral("Full name;Company;Town;Language\r\n"
                                          "Mr William Smith;Harrow & Finch Trading Ltd;London;pt-BR\r\n"
                                          "Herr Dr. J\u00f6rg M\u00fcller;Gebr. Albrecht GmbH;K\u00f6ln;de-CH\r\n")
                               .toUtf8();
        for (QChar c : QStringLiteral("Mme H\u00e9l\u00e8ne Giraud;Les Trois Moulins;Besan\u00e7on;fran\u00e7ais (Canada)\r\n"))
            bytes.append(char(c.unicode()));  // Latin-1 letters only: their Windows-1252 bytes
        bytes += QStringLiteral("Sr. Jos\u00e9 Luis Pe\u00f1a Ruiz;Caf\u00e9 Ol\u00e9;M\u00e1laga;ES\r\n"
                                "Mme H\u00e9l\u00e8ne Giraud;Les Trois Moulins;Besan\u00e7on;fr\r\n")
                     .toUtf8();
        const QString csv = p.wf.path(QStringLiteral("address_book.csv"));
        writeRaw(csv, bytes);
        page.askListPath = [&csv] { return csv; };
        p.click("sbOpenList");

        QCOMPARE(grid->rowCount(), 5 + 2);
        const QList<QStringList> expected = {{"Mr", "William", "Smith"},
                                             {"Herr Dr.", "J\u00f6rg", "M\u00fcller"},
                                             {"Mme", "H\u00e9l\u00e8ne", "Giraud"},
                                             {"Sr.", "Jos\u00e9 Luis", "Pe\u00f1a Ruiz"}};
        for (int row = 1; row <= 4; ++row) {
            const contact::Fields f = rowFields(grid, row);
            QCOMPARE((QStringList{f[0], f[1], f[2]}), expected[row - 1]);
        }
        QCOMPARE(rowFields(grid, 3)[7], QStringLiteral("Besan\u00e7on"));
        // The same contact saved in either encoding gets the same keys.
        QTRY_VERIFY(page.keysAreCurrent());
        for (int column : {contact::kFirstNamePhkColumn, contact::kSurnamePhkColumn, contact::kCompanyPhkColumn}) {
            QVERIFY(!grid->cell(3, column).isEmpty());
            QCOMPARE(grid->cell(3, column), grid->cell(5, column));
        }
        QCOMPARE(p.wf.boxes.size(), 1);
        const QString told = p.wf.boxes[0].text;
        QVERIFY2(told.contains(QStringLiteral("line 2: language \"pt-BR\" not recognised"))
                     && told.contains(QStringLiteral("line 4: not valid UTF-8, so read as Windows-1252"))
                     && !told.contains(QStringLiteral("line 3")) && !told.contains(QStringLiteral("line 5"))
                     && !told.contains(QStringLiteral("line 6")),
                 qPrintable(told));
    }
};

QTEST_MAIN(TestDemoContacts)
#include "test_demo_contacts.moc"
