// The duplicate check on Add and Amend: the keys it derives, the scan against
// the thresholds, the Duplicates dialog and each of its four outcomes.
#include "CaptureHarness.h"

#include "i18n/Catalogue.h"
#include "capture/ContactGrid.h"

#include <QLabel>
#include <QPushButton>

using namespace tarnwick;
using namespace tarnwick::testing;

namespace {

// The fake engine's score for a stored key is the number the key holds
// ("70" scores 70); anything else scores 0.
int scoreOfStoredKey(const QString &stored, const QString &)
{
    // The fake score ignores the typed key and reads the stored key as a number. A key such as
    // "FIRST 1" fails toInt, leaves ok false and scores 0. "70" scores 70.
    bool ok = false;
    const int v = stored.toInt(&ok);
    return ok ? v : 0;
}

// Rows whose three stored keys score the given numbers, then an entry row.
QStringList scoredContacts(const QList<std::array<int, 3>> &scores)
{
    // Each triple becomes the first-name, surname and company keys of one contact, written as
    // digits so that scoreOfStoredKey reads the same numbers back.
    QStringList lines;
    // Pre-incremented below, so the first triple is contact 1 and contact numbers match grid rows.
    int n = 0;
    for (const auto &s : scores)
        lines += contactLines(++n, QString::number(s[0]), QString::number(s[1]), QString::number(s[2]));
    return lines;
}

}  // namespace

// Lets QTest::addColumn and QFETCH carry DuplicateSearchOptions as a data column. Without it the
// data-driven tests below do not compile.
Q_DECLARE_METATYPE(tarnwick::DuplicateSearchOptions)

class TestDuplicateCheck : public QObject {
    Q_OBJECT
private slots:
    // dupesDialogTexts switches CatalogueLanguage through applyLanguage. Resetting both languages
    // to 1 before every test function keeps one test's language from leaking into the next.
    void init()
    {
        CurrentLanguage = 1;
        CatalogueLanguage = 1;
    }

    void scanAgainstThresholds_data()
    {
        QTest::addColumn<DuplicateSearchOptions>("options");
        QTest::addColumn<int>("skipRow");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("scoresPerRow");
        // The first data row shows the default-constructed options: a score of 70 reaches each
        // threshold and 69 does not.
        const DuplicateSearchOptions defaults;
        // Builds a fresh default set with one change, so each data row states only what it
        // switches.
        auto with = [](auto change) {
            DuplicateSearchOptions o;
            change(o);
            return o;
        };
        // Against the five contacts built in scanAgainstThresholds, row 1 scores 70 on all three
        // keys and passes. Rows 2 to 4 each have one key at 69 and fail. Row 5 scores 100
        // everywhere.
        QTest::addRow("defaults: 70 passes, 69 fails") << defaults << -1 << QList<int>{1, 5} << 3;
        // A skipRow of -1 skips nothing, as on Add. Skipping row 5, as Amend does, leaves only row
        // 1 although row 5 scores 100 on every key.
        QTest::addRow("amend never lists its own row") << defaults << 5 << QList<int>{1} << 3;
        // With the first-name check off, no row is listed, even though rows 1 and 5 pass surname
        // and company. Only two keys per contact are scored.
        QTest::addRow("first-name check off finds nothing")
            << with([](auto &o) { o.ForenameCheck = false; }) << -1 << QList<int>{} << 2;
        // Row 3 failed only on its surname, so dropping that check lets it in beside rows 1 and 5.
        QTest::addRow("surname check off")
            << with([](auto &o) { o.SurnameCheck = false; }) << -1 << QList<int>{1, 3, 5} << 2;
        QTest::addRow("company check off")
            << with([](auto &o) { o.CompanyCheck = false; }) << -1 << QList<int>{1, 4, 5} << 2;
        // With every threshold at 0, rows 2 to 4 pass despite their 69s. The entry row after the
        // five contacts is still not listed.
        QTest::addRow("threshold 0 lists every contact, not the keyless entry row")
            << with([](auto &o) { o.ForenameThreshold = o.SurnameThreshold = o.CompanyThreshold = 0; }) << -1
            << QList<int>{1, 2, 3, 4, 5} << 3;
        // At 100 even row 1's 70s fail; only row 5 remains.
        QTest::addRow("threshold 100")
            << with([](auto &o) { o.ForenameThreshold = o.SurnameThreshold = o.CompanyThreshold = 100; }) << -1
            << QList<int>{5} << 3;
    }
    void scanAgainstThresholds()
    {
        QFETCH(DuplicateSearchOptions, options);
        QFETCH(int, skipRow);
        QFETCH(QList<int>, rows);
        QFETCH(int, scoresPerRow);
        // Five contacts with the same score triples the data rows above reason about.
        CaptureHarness h(scoredContacts({{70, 70, 70}, {69, 100, 100}, {100, 69, 100}, {100, 100, 69}, {100, 100, 100}}));
        // Swaps in the number-reading score, so the stored keys alone decide.
        h.engine.score = scoreOfStoredKey;
        // Clears the calls made while the harness was built, so that only the calls made by the
        // scan below are counted.
        h.engine.calls.clear();
        // The typed keys are never looked at by scoreOfStoredKey.
        const ContactKeys keys{QStringLiteral("K1"), QStringLiteral("K2"), QStringLiteral("K3")};
        QCOMPARE(findDuplicateRows(h.engine, *h.grid(), keys, options, skipRow), rows);
        // Every switched-on check is scored for every contact; the entry row
        // has no key to score.
        QCOMPARE(h.engine.calls.size(), 5 * scoresPerRow);
    }

    // An empty key, typed or stored, is no evidence: the other checks decide.
    // A contact typed without a company is found by its names.
    void emptyKeysAreLeftOut_data()
    {
        QTest::addColumn<QStringList>("typed");   // first-name, surname, company key
        QTest::addColumn<QStringList>("stored");  // the one contact's keys
        QTest::addColumn<DuplicateSearchOptions>("options");
        QTest::addColumn<bool>("listed");
        const DuplicateSearchOptions defaults;
        DuplicateSearchOptions firstNameOnly;
        // Only the first-name check is left on.
        firstNameOnly.SurnameCheck = firstNameOnly.CompanyCheck = false;
        DuplicateSearchOptions noFirstName;
        noFirstName.ForenameCheck = false;
        const QStringList full{"ANN", "LEE", "ACME"};
        // The stored contact has all three keys, but the typed contact's empty company key is left
        // out, so ANN and LEE alone list it.
        QTest::addRow("typed without a company") << QStringList{"ANN", "LEE", ""} << full << defaults << true;
        QTest::addRow("both without a company") << QStringList{"ANN", "LEE", ""} << QStringList{"ANN", "LEE", ""}
                                                << defaults << true;
        QTest::addRow("stored without a company") << full << QStringList{"ANN", "LEE", ""} << defaults << true;
        QTest::addRow("typed without a first name") << QStringList{"", "LEE", "ACME"} << full << defaults << true;
        // LEX against LEE fails the surname check, and the empty company key gives no evidence to
        // outweigh it.
        QTest::addRow("the surname still decides") << QStringList{"ANN", "LEX", ""} << full << defaults << false;
        QTest::addRow("the company still decides") << QStringList{"", "LEE", "ACMX"} << full << defaults << false;
        // With no typed key at all there is nothing to compare, so nothing is listed.
        QTest::addRow("nothing typed") << QStringList{"", "", ""} << full << defaults << false;
        QTest::addRow("nothing stored") << full << QStringList{"", "", ""} << defaults << false;
        // The only switched-on check has an empty typed key, so there is no evidence and no
        // listing, although surname and company would match.
        QTest::addRow("the one check without a key") << QStringList{"", "LEE", "ACME"} << full << firstNameOnly
                                                     << false;
        // Consistent with scanAgainstThresholds: with the first-name check off, nothing is listed
        // even when the names match.
        QTest::addRow("first-name check off") << QStringList{"ANN", "LEE", ""} << full << noFirstName << false;
    }
    void emptyKeysAreLeftOut()
    {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, stored);
        QFETCH(DuplicateSearchOptions, options);
        QFETCH(bool, listed);
        // One stored contact at row 1 carrying the keys of the data row.
        CaptureHarness h(contactLines(1, stored[0], stored[1], stored[2]));
        h.engine.calls.clear();
        QCOMPARE(findDuplicateRows(h.engine, *h.grid(), ContactKeys{typed[0], typed[1], typed[2]}, options, -1),
                 listed ? QList<int>{1} : QList<int>{});
        // Calls are recorded as "MatchIt(stored,typed)". A leading "MatchIt(," means an empty
        // stored key was scored, and a trailing ",)" an empty typed key. Neither may happen.
        for (const QString &call : std::as_const(h.engine.calls))
            QVERIFY2(!call.startsWith(u"MatchIt(,"_qs) && !call.endsWith(u",)"_qs), qPrintable(call));
    }

    void keysComeFromTheTypedFieldsInTheEngineLanguage()
    {
        CaptureHarness h(contacts(1));
        // Engine language 3 is German. Each key below is derived with 3 as its language argument.
        h.state.EngineLanguage = 3;
        // Moves to the entry row, so that Add creates a new contact.
        h.click("sbLast");
        h.type(QStringLiteral("Jörg"), QStringLiteral("Brandt"), QStringLiteral("Brandt GmbH"));
        // Only the calls made by Add are compared.
        h.engine.calls.clear();
        h.click("sbAdd");
        // The stored contact was keyed in English; it is keyed again by German rules first.
        QCOMPARE(h.engine.calls.mid(0, 5), (QStringList{"Normalise(First 1,3,12)", "GeneratePHK(First 1,3,0000)",
                                                        "GeneratePHK(Surname 1,3,0000)", "Exclude(Company 1,3,1)",
                                                        "GeneratePHK(Company 1,3,0000)"}));
        // The typed fields go through the same five calls, in the same order and language, as the
        // stored contact did just before them.
        QCOMPARE(h.engine.calls.mid(5, 5), (QStringList{"Normalise(Jörg,3,12)", "GeneratePHK(Jörg,3,0000)",
                                                        "GeneratePHK(Brandt,3,0000)", "Exclude(Brandt GmbH,3,1)",
                                                        "GeneratePHK(Brandt GmbH,3,0000)"}));
        // One MatchIt per check, stored key first: the re-keyed stored keys are compared with the
        // typed ones.
        QCOMPARE(h.engine.calls.mid(10, 3), (QStringList{"MatchIt(FIRST 1,JÖRG)", "MatchIt(SURNAME 1,BRANDT)",
                                                         "MatchIt(COMPANY 1,BRANDT GMBH)"}));
        // No candidate: Add stores the contact with its keys under the next ID.
        QCOMPARE(h.grid()->rowCount(), 4);
        // Four rows: the header, contact 1, the new contact 2 and the entry row. The keys fill the
        // last three columns; the fake engine derives them by upper-casing.
        QCOMPARE(rowCells(h.grid(), 2).mid(1),
                 (QStringList{"2", "", "Jörg", "Brandt", "", "Brandt GmbH", "", "", "", "", "", "", "", "JÖRG",
                              "BRANDT", "BRANDT GMBH"}));
        QCOMPARE(h.current(), 2);  // added from the entry row: the new contact is current
        QCOMPARE(h.text("txtFirstName"), QStringLiteral("Jörg"));
    }

    void dialogListsCandidatesInGridOrder()
    {
        // Contacts 2 and 4 share the typed keys; the dialog shows the typed
        // contact, Add's buttons, and the candidates with row 1 selected.
        QStringList lines = contacts(4);
        // Each contact spans 15 lines with its three keys at offsets 12 to 14. Contacts 2 and 4
        // get keys equal to those the typed "Ann Lee / Lee Ltd" will produce.
        for (int n : {2, 4})
            for (int k = 0; k < 3; ++k)
                lines[15 * (n - 1) + 12 + k] = QStringList{"ANN", "LEE", "LEE LTD"}[k];
        CaptureHarness h(lines);
        h.click("sbLast");
        h.type(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Lee Ltd"));
        h.edit("txtTown")->setText(QStringLiteral("Dunmere"));
        QStringList listed;
        QString town, title;
        // Each flag starts opposite to its expected value, so the assertions fail if the dialog
        // callback never ran.
        bool addShown = false, updateShown = true;
        int selected = 0;
        // The callback inspects the open dialog, then the named button answers it. shown reports
        // whether the dialog appeared at all.
        auto shown = answerModal("sbCancel", [&](QWidget *d) {
            listed = candidateIds(h.dupes);
            selected = h.dupes.sgDupes()->currentRow();
            town = d->findChild<QLineEdit *>("txtTown")->text();
            title = d->windowTitle();
            addShown = d->findChild<QPushButton *>("sbIgnoreAdd")->isVisible();
            updateShown = d->findChild<QPushButton *>("sbIgnoreUpdate")->isVisible();
        });
        h.click("sbAdd");
        QVERIFY(*shown);
        QCOMPARE(listed, (QStringList{"2", "4"}));
        // Row 0 of the candidate grid is the header, so 1 is the first candidate, contact 2.
        QCOMPARE(selected, 1);
        QCOMPARE(town, QStringLiteral("Dunmere"));
        QCOMPARE(title, CatalogueText(1, 150));
        QVERIFY(addShown);
        QVERIFY(!updateShown);
        QCOMPARE(h.dupes.sgDupes()->cell(0, 14), QStringLiteral("First Name PHK"));
        // Candidate row 1 holds contact 2's stored fields, confirming grid order.
        QCOMPARE(h.dupes.sgDupes()->cell(1, 5), QStringLiteral("Position 2"));
        // Cancel changed nothing.
        QCOMPARE(h.state.DupesOutcome, 0);
        QCOMPARE(h.ids(), (QStringList{"1", "2", "3", "4", ""}));
        QCOMPARE(h.state.LastContactId, 4);
        QCOMPARE(h.text("txtFirstName"), QStringLiteral("Ann"));
    }

    void outcomes_data()
    {
        // Two contacts with the same keys as the typed contact ("Ann Lee"),
        // so every check lists rows 1 and 3 (or just the other one on Amend).
        QTest::addColumn<int>("startRow");
        QTest::addColumn<QString>("button");
        // pickRow 2 is the second candidate, contact 3.
        QTest::addColumn<int>("pickRow");  // candidate row chosen in the dialog, 0 = as opened
        QTest::addColumn<QStringList>("idsAfter");
        QTest::addColumn<int>("currentAfter");
        QTest::addColumn<QString>("firstNameShown");
        QTest::addColumn<int>("lastId");
        // From the entry row, going to the first candidate makes contact 1 current and shows its
        // stored fields, so what was typed is dropped.
        QTest::addRow("goto first candidate") << 4 << "dbGoto" << 0 << QStringList{"1", "2", "3", ""} << 1
                                              << "First 1" << 3;
        QTest::addRow("goto chosen candidate") << 4 << "dbGoto" << 2 << QStringList{"1", "2", "3", ""} << 3
                                               << "First 3" << 3;
        // Add from contact 1 lists rows 1 and 3. Going to row 1, already current, keeps the typed
        // "Ann".
        QTest::addRow("goto the current row keeps the typed fields")
            << 1 << "dbGoto" << 0 << QStringList{"1", "2", "3", ""} << 1 << "Ann" << 3;
        // Ignore-and-add appends contact 4, raises the last ID to 4 and makes the new contact
        // current.
        QTest::addRow("ignore and add from entry row")
            << 4 << "sbIgnoreAdd" << 0 << QStringList{"1", "2", "3", "4", ""} << 4 << "Ann" << 4;
        // Adding from contact 2 appends contact 4 too, but contact 2 stays current.
        QTest::addRow("ignore and add from a contact")
            << 2 << "sbIgnoreAdd" << 0 << QStringList{"1", "2", "3", "4", ""} << 2 << "Ann" << 4;
        // An empty button name closes the dialog without pressing a button, which must act as
        // Cancel.
        QTest::addRow("close box is cancel") << 4 << "" << 0 << QStringList{"1", "2", "3", ""} << 4 << "Ann" << 3;
    }
    void outcomes()
    {
        QFETCH(int, startRow);
        QFETCH(QString, button);
        QFETCH(int, pickRow);
        QFETCH(QStringList, idsAfter);
        QFETCH(int, currentAfter);
        QFETCH(QString, firstNameShown);
        QFETCH(int, lastId);
        QStringList lines = contacts(3);
        for (int n : {1, 3})
            for (int k = 0; k < 3; ++k)
                lines[15 * (n - 1) + 12 + k] = QStringList{"ANN", "LEE", "ACME"}[k];
        CaptureHarness h(lines);
        h.grid()->chooseRow(startRow);
        h.type(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Acme"));
        // A stale IgnoreAndAdd would add a contact in the close-box case, so this catches a check
        // that reuses the previous outcome.
        h.state.DupesOutcome = IgnoreAndAdd;  // left over from an earlier check
        answerModal(button, [&](QWidget *) {
            // With 0 the dialog's own selection, the first candidate, is kept.
            if (pickRow)
                h.dupes.sgDupes()->chooseRow(pickRow);
        });
        h.click("sbAdd");
        QCOMPARE(h.ids(), idsAfter);
        QCOMPARE(h.current(), currentAfter);
        QCOMPARE(h.text("txtFirstName"), firstNameShown);
        QCOMPARE(h.state.LastContactId, lastId);
        // Only the adding outcomes reach ID 4; they must store the typed contact in row 4.
        if (lastId == 4) {
            QCOMPARE(h.grid()->cell(4, contact::kIdColumn), QStringLiteral("4"));
            QCOMPARE(h.grid()->cell(4, contact::kFirstNameColumn), QStringLiteral("Ann"));
        }
    }

    void dupesDialogTexts_data()
    {
        QTest::addColumn<int>("language");
        QTest::addRow("English") << 1;
        QTest::addRow("German") << 3;
    }
    void dupesDialogTexts()
    {
        QFETCH(int, language);
        // Built on its own state, without the capture page, so only applyLanguage sets its texts.
        ProgramState state;
        TfrmDupes dialog(state);
        dialog.applyLanguage(language);
        const auto text = [language](int key) { return CatalogueText(language, key); };
        const auto button = [&](const char *name) { return dialog.findChild<QPushButton *>(name); };
        QCOMPARE(dialog.windowTitle(), text(150));
        QCOMPARE(button("sbIgnoreAdd")->text(), text(153));
        QCOMPARE(button("sbIgnoreAdd")->toolTip(), text(156));
        QCOMPARE(button("sbIgnoreUpdate")->text(), text(151));
        QCOMPARE(button("sbIgnoreUpdate")->toolTip(), text(155));
        QCOMPARE(button("dbGoto")->text(), text(152));
        QCOMPARE(button("dbGoto")->toolTip(), text(154));
        // Cancel reuses catalogue text 91 and has no tooltip.
        QCOMPARE(button("sbCancel")->text(), text(91));
        QVERIFY(button("sbCancel")->toolTip().isEmpty());
        QCOMPARE(button("dbGoto")->size(), QSize(89, 33));
        QCOMPARE(dialog.findChild<QLabel *>("Label6")->text(), text(22) + " 1");
        QCOMPARE(dialog.sgDupes()->cell(0, 16), text(76) + " PHK");
        // applyLanguage also sets the global CatalogueLanguage, which is why init resets it.
        QCOMPARE(CatalogueLanguage, language);
        // Every edit field in the dialog shows the typed contact read-only.
        for (const char *name : contact::kEditNames)
            QVERIFY(dialog.findChild<QLineEdit *>(name)->isReadOnly());
    }

    void ignoreAndAddTwiceGivesConsecutiveIds()
    {
        CaptureHarness h(contacts(2));
        // Every key scores 100, so every stored contact is a candidate on each Add.
        h.engine.score = [](const QString &, const QString &) { return 100; };
        h.click("sbLast");
        h.type(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Acme"));
        // The second Add runs from contact 3, current after the first ignore-and-add, and still
        // appends rather than overwriting.
        for (int i = 0; i < 2; ++i) {
            auto shown = answerModal("sbIgnoreAdd");
            h.click("sbAdd");
            QVERIFY(*shown);
        }
        QCOMPARE(h.ids(), (QStringList{"1", "2", "3", "4", ""}));
        // Contact 4 carries the same typed fields, so both adds stored them.
        QCOMPARE(h.grid()->cell(4, contact::kSurnameColumn), QStringLiteral("Lee"));
    }

    void amendOffersIgnoreAndUpdateAndKeepsTheId()
    {
        CaptureHarness h(contacts(3));
        h.engine.score = [](const QString &, const QString &) { return 100; };
        // The sbNext click moves on to contact 2, so Update amends an existing contact.
        h.click("sbNext");  // contact 2
        h.edit("txtPosition")->setText(QStringLiteral("Buyer"));
        QStringList listed;
        bool updateShown = false, addShown = true;
        answerModal("sbIgnoreUpdate", [&](QWidget *d) {
            listed = candidateIds(h.dupes);
            updateShown = d->findChild<QPushButton *>("sbIgnoreUpdate")->isVisible();
            addShown = d->findChild<QPushButton *>("sbIgnoreAdd")->isVisible();
        });
        // Amend shows sbIgnoreUpdate instead of sbIgnoreAdd. Pressing it saves over contact 2.
        h.click("sbUpdate");
        // Every contact scores 100; the amended contact is never listed, nor the keyless entry row.
        QCOMPARE(listed, (QStringList{"1", "3"}));
        QVERIFY(updateShown);
        QVERIFY(!addShown);
        QCOMPARE(h.ids(), (QStringList{"1", "2", "3", ""}));
        // Only the position changed; the ID and the other fields stay.
        QCOMPARE(rowCells(h.grid(), 2).mid(1, 6), (QStringList{"2", "Mr 2", "First 2", "Surname 2", "Buyer", "Company 2"}));
        QCOMPARE(h.grid()->cell(2, contact::kFirstNamePhkColumn), QStringLiteral("FIRST 2"));
        // Amend never takes a new ID.
        QCOMPARE(h.state.LastContactId, 3);
    }

    void gotoInAmendShowsTheFoundContactUnsaved()
    {
        CaptureHarness h(contacts(3));
        h.engine.score = [](const QString &, const QString &) { return 100; };
        h.grid()->chooseRow(2);
        h.edit("txtPosition")->setText(QStringLiteral("Buyer"));
        // The candidates are contacts 1 and 3, so dialog row 2 is contact 3.
        answerModal("dbGoto", [&](QWidget *) { h.dupes.sgDupes()->chooseRow(2); });
        h.click("sbUpdate");
        QCOMPARE(h.current(), 3);
        // The stored fields of contact 3 are shown, and the unsaved "Buyer" typed for contact 2 is
        // discarded.
        QCOMPARE(h.text("txtPosition"), QStringLiteral("Position 3"));
        // Column 5 holds the position; contact 2 in the grid still has its old value.
        QCOMPARE(h.grid()->cell(2, 5), QStringLiteral("Position 2"));
    }

    void thresholdZeroNeverOffersTheEntryRow()
    {
        // The entry row has no keys to compare: no empty candidate to go to.
        CaptureHarness h(contacts(2));
        // All three thresholds at 0 let every stored contact through.
        h.state.SearchOptions.ForenameThreshold = 0;
        h.state.SearchOptions.SurnameThreshold = 0;
        h.state.SearchOptions.CompanyThreshold = 0;
        h.grid()->setCurrentRow(1);
        h.type(QStringLiteral("Zed"), QStringLiteral("Quorn"), QStringLiteral("Nowhere"));
        QStringList listed;
        // No row is picked, so going goes to the first candidate, contact 1.
        answerModal("dbGoto", [&](QWidget *) { listed = candidateIds(h.dupes); });
        h.click("sbAdd");
        QCOMPARE(listed, (QStringList{"1", "2"}));
        // Going to the current row keeps what was typed.
        QCOMPARE(h.current(), 1);
        QCOMPARE(h.text("txtFirstName"), QStringLiteral("Zed"));
        QCOMPARE(h.ids(), (QStringList{"1", "2", ""}));
    }

    void amendWithoutCandidatesUpdates()
    {
        // Amend compares with the others only; the contact itself would match.
        CaptureHarness h(contacts(2));
        // Contact 2's keys match only itself, and Amend skips its own row, so no dialog appears.
        h.grid()->chooseRow(2);
        h.edit("txtTown")->setText(QStringLiteral("Oxley"));
        h.click("sbUpdate");
        QCOMPARE(h.ids(), (QStringList{"1", "2", ""}));
        // Column 9 holds the town; the amendment is saved directly.
        QCOMPARE(h.grid()->cell(2, 9), QStringLiteral("Oxley"));
        QCOMPARE(h.grid()->cell(2, contact::kSurnamePhkColumn), QStringLiteral("SURNAME 2"));
    }

    void amendOnTheEntryRowDoesNothing()
    {
        CaptureHarness h(contacts(2));
        h.click("sbLast");
        h.type(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Acme"));
        h.engine.calls.clear();
        // Update on the entry row has no contact to amend: it makes no engine call and changes
        // nothing.
        h.click("sbUpdate");
        QVERIFY(h.engine.calls.isEmpty());
        QCOMPARE(h.ids(), (QStringList{"1", "2", ""}));
        QCOMPARE(h.text("txtFirstName"), QStringLiteral("Ann"));
    }

    void dialogStartsFreshEachCheck()
    {
        // A check with many candidates, then one with a single candidate: no old row survives.
        CaptureHarness h(contacts(4));
        h.engine.score = [](const QString &, const QString &) { return 100; };
        h.click("sbLast");
        h.type(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("Acme"));
        answerModal("sbCancel");
        h.click("sbAdd");
        // The keyless entry row is no candidate.
        QCOMPARE(candidateIds(h.dupes), (QStringList{"1", "2", "3", "4"}));
        // Only the stored keys F3, S3 and C3 score 100, so contact 3 is the sole candidate. The
        // dialog must hold just it, with no row left over from the four-candidate check.
        h.engine.score = [](const QString &a, const QString &) { return a == "F3" || a == "S3" || a == "C3" ? 100 : 0; };
        answerModal("sbCancel");
        h.click("sbAdd");
        QCOMPARE(candidateIds(h.dupes), (QStringList{"3"}));
    }
};

QTEST_MAIN(TestDuplicateCheck)
#include "test_duplicate_check.moc"
