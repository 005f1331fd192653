// The roles of a list's columns as the user sees and changes them: a list
// under headers the program does not know, its roles shown by the button
// beside Open, a role chosen in its box with the mouse or the keyboard, OK
// and the whole-list search reading the column so; Cancel and Escape leaving
// everything as it was; the roles kept while the program runs; the dialog in
// each language.
#include "CaptureHarness.h"
#include "RealProgram.h"

#include "app/LanguagePage.h"
#include "capture/ContactGrid.h"
#include "capture/TfrmColumnRoles.h"
#include "capture/TfrmListDupes.h"
#include "i18n/Catalogue.h"
#include "i18n/ListTexts.h"
#include "widgets/TAdvStringGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using namespace tarnwick;
using namespace tarnwick::testing;

namespace {

// 53 invented people under headers of a list's own making: first names,
// surnames, streets, towns (few, so read as a category) and dates of birth.
// Contacts 45 and 46 are a father and son of one name and house, born
// thirty years apart; five copies with a slip each, two with a name and a town only.
const QString kList = QStringLiteral(TARNWICK_FIXTURES "/unknown_headers.csv");
constexpr int kContacts = 53;
const QStringList kHeader = {"given_nm", "fam_nm", "addr_ln", "place", "bday"};
constexpr int kPlace = 3;
constexpr int kBirth = 4;
constexpr size_t kTownLine = 7;  // the contact's town field

// Opens the roles dialog with its button and runs `inside` on it while it is
// up; `inside` closes it as the user would (a failed check closes it too).
// `opening` is what the user does that brings the dialog up.
void withRolesDialog(RealProgram &p, const std::function<void()> &opening,
                     const std::function<void(TfrmColumnRoles &)> &inside)
{
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TfrmColumnRoles *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        shown = true;
        if (QTest::qWaitForWindowActive(dialog))
            inside(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    opening();
    QVERIFY(shown);
    QVERIFY(!p.page->columnRoles()->isVisible());
}

void withRolesDialog(RealProgram &p, const std::function<void(TfrmColumnRoles &)> &inside)
{
    withRolesDialog(p, [&p] { p.click("sbColumnRoles"); }, inside);
}

// Opens the box with a click and clicks the item, as a user picks from it.
void chooseWithMouse(QComboBox *box, const QString &text)
{
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *items = box->view();
    QTRY_VERIFY(items->isVisible());
    const QPoint at = items->visualRect(items->model()->index(index, 0)).center();
    QVERIFY(items->viewport()->rect().contains(at));
    // Over the list to the item: a release where the press opened it does not choose.
    QTest::mouseMove(items->viewport(), QPoint(at.x() - 8, at.y() - 3));
    QTest::mouseMove(items->viewport(), at);
    QCOMPARE(items->currentIndex().row(), index);
    QTest::mouseClick(items->viewport(), Qt::LeftButton, {}, at);
    QTRY_VERIFY(!items->isVisible());
    QCOMPARE(box->currentText(), text);
}

QStringList shownTexts(TfrmColumnRoles &d, const char *prefix)
{
    QStringList texts;
    for (qsizetype c = 1; c <= d.columnCount(); ++c)
        texts.append(d.findChild<QLabel *>(QLatin1String(prefix) + QString::number(c))->text());
    return texts;
}

QStringList groupsOf(const TfrmListDupes &dialog)
{
    QStringList groups;
    for (const dedupe::Cluster &c : dialog.clusters()) {
        QStringList ids;
        for (int m : c.members)
            ids.append(dialog.list().records.at(m).id);
        groups.append(ids.join(QLatin1Char(',')));
    }
    return groups;
}

// Find all duplicates, as far as its results; the window is closed again.
QStringList searchGroups(RealProgram &p)
{
    p.click("sbFindDuplicates");
    TfrmListDupes *results = p.page->listDupes();
    if (!QTest::qWaitFor([&] { return results->hasResult() && !results->isSearching(); }, 60000))
        return {QStringLiteral("no result")};
    const QStringList groups = groupsOf(*results);
    QTest::mouseClick(results->findChild<QPushButton *>(QStringLiteral("btnClose")), Qt::LeftButton);
    return groups;
}

ColumnRole roleOf(const RealProgram &p, int column) { return p.page->openedList().roles.value(column).role; }

}  // namespace

class TestColumnRolesWindow : public QObject {
    Q_OBJECT
private slots:
    void init() { CurrentLanguage = CatalogueLanguage = 1; }

    // The roles as the values decided them; the dates of birth chosen away
    // with the keyboard alone (Tab to their box, Home, Enter for OK): the
    // search no longer compares them, and the father and son become a group.
    void aRoleChosenWithTheKeyboardIsWhatTheSearchUses()
    {
        RealProgram p;
        auto *button = p.page->findChild<QAbstractButton *>(QStringLiteral("sbColumnRoles"));
        QVERIFY(!button->isEnabled());  // the demo contacts have no columns of their own
        QCOMPARE(button->toolTip(), CatalogueText(1, 357));
        QVERIFY(!button->icon().isNull());
        p.open(kList);
        QVERIFY(p.wf.boxes.isEmpty());
        QVERIFY(button->isEnabled());

        const QStringList before = searchGroups(p);
        QVERIFY2(before.contains(QStringLiteral("1,47")) && !before.contains(QStringLiteral("45,46")),
                 qPrintable(before.join(u' ')));

        withRolesDialog(p, [&](TfrmColumnRoles &d) {
            QCOMPARE(d.windowTitle(), QStringLiteral("Column Roles"));
            QVERIFY(d.findChild<QLabel *>(QStringLiteral("lblIntro"))->text().contains(QStringLiteral("unknown_headers.csv")));
            QVERIFY(!d.findChild<QLabel *>(QStringLiteral("lblEdited"))->isVisible());
            QCOMPARE(d.columnCount(), kHeader.size());
            QCOMPARE(shownTexts(d, "lblColumn"), kHeader);
            QCOMPARE(shownTexts(d, "lblExamples").first(), QStringLiteral("Rosalind  \u00B7  Fiona"));
            QStringList roles;
            for (qsizetype c = 0; c < d.columnCount(); ++c)
                roles.append(d.roleBox(c)->currentText());
            QCOMPARE(roles, (QStringList{"First name", "Surname", "Address", "Category", "Date of birth"}));
            QCOMPARE(shownTexts(d, "lblSource"), QStringList(5, QStringLiteral("its values")));
            QCOMPARE(d.roleBox(0)->count(), kColumnRoleCount);

            QCOMPARE(QApplication::focusWidget(), d.roleBox(0));
            for (int c = 1; c <= kBirth; ++c) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), d.roleBox(c));
            }
            QTest::keyClick(d.roleBox(kBirth), Qt::Key_Home);
            QCOMPARE(d.roleBox(kBirth)->currentText(), QStringLiteral("Nothing"));
            QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblSource5"))->text(), QStringLiteral("your choice"));
            QTest::keyClick(d.roleBox(kBirth), Qt::Key_Return);
            QVERIFY(!d.isVisible());
            QCOMPARE(d.result(), int(QDialog::Accepted));
        });
        QCOMPARE(roleOf(p, kBirth), ColumnRole::Nothing);
        QCOMPARE(p.page->openedList().roles[kBirth].source, RoleSource::User);
        QCOMPARE(roleOf(p, 0), ColumnRole::FirstName);
        QCOMPARE(entryRow(p.page->sgDemo()) - 1, kContacts);
        QVERIFY(p.wf.boxes.isEmpty());

        const QStringList after = searchGroups(p);
        QVERIFY2(after.contains(QStringLiteral("45,46")), qPrintable(after.join(u' ')));
        QVERIFY(!p.page->listDupes()->list().extraKinds.contains(dedupe::ExtraKind::DateOfBirth));
    }

    // A file whose headers and values name no contact field is no dead end:
    // the reason and what to do, then the roles dialog at once; a surname
    // given there opens the list, and its roles are the user's.
    void aListThatNamesNoFieldAsksForItsRoles()
    {
        RealProgram p;
        const QString path = p.wf.path(QStringLiteral("codes.csv"));
        writeRaw(path, "ref_a,ref_b\r\nq7 Harrow box,lot 12\r\nk2 Penmor box,lot 9\r\nz9 Tillard box,lot 31\r\n");
        withRolesDialog(p, [&] { p.open(path); }, [](TfrmColumnRoles &d) {
            QVERIFY(d.findChild<QLabel *>(QStringLiteral("lblIntro"))->text().contains(u"codes.csv"_qs));
            chooseWithMouse(d.roleBox(0), QStringLiteral("Surname"));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QCOMPARE(p.wf.boxes.size(), 1);
        QVERIFY(p.wf.boxes[0].text.startsWith(CatalogueText(1, 172)));
        QVERIFY(p.wf.boxes[0].text.endsWith(CatalogueText(1, 423)));
        QCOMPARE(p.page->openedList().fileName, QStringLiteral("codes.csv"));
        QCOMPARE(roleOf(p, 0), ColumnRole::Surname);
        QCOMPARE(p.page->openedList().roles[0].source, RoleSource::User);
        QCOMPARE(entryRow(p.page->sgDemo()) - 1, 3);
        QCOMPARE(p.page->sgDemo()->cell(1, contact::kSurnameColumn), QStringLiteral("q7 Harrow box"));
    }

    // The towns, read as a category (compared only as weak evidence), chosen as the town
    // with the mouse: the search reads them as the town. The choice stays
    // with the list while the program runs, through the demo contacts and
    // back; reopening the dialog shows it as the user's.
    void aRoleChosenWithTheMouseStaysWithTheList()
    {
        RealProgram p;
        p.open(kList);
        searchGroups(p);
        QVERIFY(p.page->listDupes()->list().records.at(20).fields[kTownLine].isEmpty());

        withRolesDialog(p, [&](TfrmColumnRoles &d) {
            chooseWithMouse(d.roleBox(kPlace), QStringLiteral("Town"));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
        });
        QCOMPARE(roleOf(p, kPlace), ColumnRole::Town);
        QVERIFY(!p.page->listDupes()->hasResult());  // the old results were of other roles
        searchGroups(p);
        QCOMPARE(p.page->listDupes()->list().records.at(20).fields[kTownLine], QStringLiteral("Brackley"));

        p.click("sbDemoList");
        QVERIFY(!p.page->findChild<QAbstractButton *>(QStringLiteral("sbColumnRoles"))->isEnabled());
        p.open(kList);
        QCOMPARE(roleOf(p, kPlace), ColumnRole::Town);
        withRolesDialog(p, [&](TfrmColumnRoles &d) {
            QCOMPARE(d.roleBox(kPlace)->currentText(), QStringLiteral("Town"));
            QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblSource4"))->text(), QStringLiteral("your choice"));
            QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblSource1"))->text(), QStringLiteral("its values"));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QVERIFY(p.wf.boxes.isEmpty());
    }

    // A choice made and then cancelled, with the button or with Escape, and
    // OK without a change: the list is not read again, its roles and its
    // search results are those it had.
    void cancelOrNoChangeLeavesTheListAsItWas_data()
    {
        QTest::addColumn<QString>("close");
        QTest::newRow("Cancel") << QStringLiteral("btnCancel");
        QTest::newRow("Escape") << QStringLiteral("Escape");
        QTest::newRow("OK, nothing changed") << QStringLiteral("btnOk");
    }
    void cancelOrNoChangeLeavesTheListAsItWas()
    {
        QFETCH(QString, close);
        RealProgram p;
        p.open(kList);
        searchGroups(p);
        const QList<ColumnRoleChoice> roles = p.page->openedList().roles;
        p.click("sbLast");
        const int current = p.page->sgDemo()->currentRow();

        withRolesDialog(p, [&](TfrmColumnRoles &d) {
            if (close != u"btnOk")
                chooseWithMouse(d.roleBox(0), QStringLiteral("Company"));
            if (close == u"Escape")
                QTest::keyClick(d.roleBox(0), Qt::Key_Escape);
            else
                QTest::mouseClick(d.findChild<QPushButton *>(close), Qt::LeftButton);
            QVERIFY(!d.isVisible());
        });
        QCOMPARE(p.page->openedList().roles, roles);
        QVERIFY(p.page->listDupes()->hasResult());
        QCOMPARE(p.page->sgDemo()->currentRow(), current);
        QVERIFY(p.wf.boxes.isEmpty());
        // The dialog shows the roles the list has, not the choice given up.
        withRolesDialog(p, [&](TfrmColumnRoles &d) {
            QCOMPARE(d.roleBox(0)->currentText(), QStringLiteral("First name"));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
    }

    // Roles that leave no contact field are refused with the reason, and the
    // dialog stays open with the choice; a list changed since it was opened
    // says that reading it again drops the change.
    void rolesWithoutAContactFieldAreRefused()
    {
        RealProgram p;
        p.open(kList);
        p.click("sbDelete");
        const int contacts = entryRow(p.page->sgDemo()) - 1;
        QCOMPARE(contacts, kContacts - 1);
        withRolesDialog(p, [&](TfrmColumnRoles &d) {
            QVERIFY(d.findChild<QLabel *>(QStringLiteral("lblEdited"))->isVisible());
            for (int c : {0, 1, 2})
                chooseWithMouse(d.roleBox(c), QStringLiteral("Nothing"));
            QTest::mouseClick(d.findChild<QPushButton *>(QStringLiteral("btnOk")), Qt::LeftButton);
            QVERIFY(d.isVisible());
            QCOMPARE(d.roleBox(1)->currentText(), QStringLiteral("Nothing"));
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        QCOMPARE(p.wf.boxes.size(), 1);
        QCOMPARE(p.wf.boxes.first().text, CatalogueText(1, 370) + QLatin1Char('.'));
        QCOMPARE(entryRow(p.page->sgDemo()) - 1, contacts);
        QCOMPARE(roleOf(p, 0), ColumnRole::FirstName);
    }

    // In each language the dialog, its roles' names and what decided them.
    void theDialogSpeaksTheChosenLanguage()
    {
        RealProgram p;
        p.open(kList);
        for (int language : {2, 3, 4, 5, 1}) {
            p.form->pages()->setCurrentIndex(0);
            QTest::mouseClick(p.form->languagePage()->button(language), Qt::LeftButton);
            p.form->pages()->setCurrentIndex(2);
            const auto text = [language](int key) { return CatalogueText(language, key); };
            QCOMPARE(p.page->findChild<QAbstractButton *>(QStringLiteral("sbColumnRoles"))->toolTip(), text(357));
            withRolesDialog(p, [&](TfrmColumnRoles &d) {
                QCOMPARE(d.windowTitle(), text(358));
                QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblRoleTitle"))->text(), text(362));
                QCOMPARE(d.findChild<QPushButton *>(QStringLiteral("btnCancel"))->text(), text(91));
                QCOMPARE(d.roleBox(kBirth)->currentText(), columnRoleText(language, ColumnRole::DateOfBirth));
                for (int r = 0; r < kColumnRoleCount; ++r)
                    QCOMPARE(d.roleBox(0)->itemText(r), columnRoleText(language, ColumnRole(r)));
                QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblSource1"))->text(),
                         roleSourceText(language, RoleSource::Values));
                QTest::keyClick(&d, Qt::Key_Escape);
            });
        }
        QCOMPARE(columnRoleText(3, ColumnRole::Surname), QStringLiteral("Nachname"));
    }
};

QTEST_MAIN(TestColumnRolesWindow)
#include "test_column_roles_window.moc"
