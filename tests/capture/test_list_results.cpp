// The whole-list de-duplication as a user meets it: a list of their own opened
// on the capture page, Find all duplicates without touching any option, the
// groups with their evidence, the threshold, taking a contact out, two
// contacts marked as different people, the saved lists, Go to record and back,
// a close during the search, and files that hold no contact.
#include "../support/FakeEngine.h"
#include "CaptureHarness.h"
#include "RealProgram.h"

#include "capture/ClusterModel.h"
#include "capture/ClusterTable.h"
#include "capture/ContactGrid.h"
#include "capture/OpenedList.h"
#include "capture/TfrmListDupes.h"
#include "i18n/Catalogue.h"
#include "lists/DedupeCompare.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>

using namespace tarnwick;
using namespace tarnwick::testing;

namespace {

// 70 people, no company column; the planted copies are listed below.
const QString kPeople = QStringLiteral(TARNWICK_FIXTURES "/people_no_company.csv");
constexpr int kPeopleCount = 70;

qsizetype membersOf(const QList<dedupe::Cluster> &clusters)
{
    qsizetype members = 0;
    for (const dedupe::Cluster &c : clusters)
        members += c.members.size();
    return members;
}

// The groups as "id,id,..." texts.
QStringList clusterIds(const TfrmListDupes &dialog)
{
    QStringList clusters;
    for (const dedupe::Cluster &c : dialog.clusters()) {
        QStringList ids;
        for (int m : c.members)
            ids.append(dialog.list().records.at(m).id);
        clusters.append(ids.join(QLatin1Char(',')));
    }
    return clusters;
}

// A contact's row in the groups (its ID column), invalid when it is in none.
QModelIndex memberIndex(const QTreeView *tree, const QString &id)
{
    const QAbstractItemModel *model = tree->model();
    for (int group = 0; group < model->rowCount(); ++group) {
        const QModelIndex top = model->index(group, 0);
        for (int row = 0; row < model->rowCount(top); ++row)
            if (model->index(row, 0, top).data().toString() == id)
                return model->index(row, 0, top);
    }
    return {};
}

QString cellText(const QModelIndex &row, int column) { return row.siblingAtColumn(column).data().toString(); }
bool isBold(const QModelIndex &row, int column)
{
    return row.siblingAtColumn(column).data(Qt::FontRole).value<QFont>().bold();
}

// Clicks a contact's row in the groups as the user does.
void clickMember(QTreeView *tree, const QString &id)
{
    const QModelIndex row = memberIndex(tree, id);
    QVERIFY2(row.isValid(), qPrintable(id));
    tree->scrollTo(row);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(row).center());
    QCOMPARE(tree->currentIndex(), row);
}

QStringList headersOf(const QTreeView *tree)
{
    QStringList headers;
    for (int c = 0; c < tree->model()->columnCount(); ++c)
        headers.append(tree->model()->headerData(c, Qt::Horizontal).toString());
    return headers;
}

template <typename T>
T *child(QWidget *window, const char *name)
{
    auto *w = window->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

QList<QByteArray> csvLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// The user's list opened and searched with nothing else touched.
struct SearchedList : RealProgram {
    TfrmListDupes *dialog = nullptr;
    explicit SearchedList(const QString &path = kPeople)
    {
        open(path);
        click("sbFindDuplicates");
        dialog = page->listDupes();
        QTRY_VERIFY_WITH_TIMEOUT(dialog->hasResult() && !dialog->isSearching(), 30000);
    }
};

// Four contacts, a strong pair (10, 11) and a weak one (12, 13).
std::pair<dedupe::ListInput, dedupe::SearchResult> handMadeResult()
{
    dedupe::ListInput list;
    const auto record = [](const char *id, const char *first, const char *surname, const char *town) {
        dedupe::Record r;
        r.id = QLatin1String(id);
        r.fields[1] = QLatin1String(first);
        r.fields[2] = QLatin1String(surname);
        r.fields[7] = QLatin1String(town);
        return r;
    };
    list.records = {record("10", "Jon", "Meyer", ""), record("11", "John", "meyer ", "Bonn"),
                    record("12", "Ada", "Quill", ""), record("13", "Ada", "Quil", "Kent")};
    dedupe::SearchResult result;
    result.model.levels = dedupe::kLevels;
    for (int f = 0; f < dedupe::FieldCount; ++f) {
        result.model.m[size_t(f)] = {0.9, 0.04, 0.03, 0.02, 0.01};
        result.model.u[size_t(f)] = {0.01, 0.02, 0.95, 0.01, 0.01};
    }
    dedupe::ScoredPair strong{0, 1, 0.9f, false, {}, {}};
    strong.level.fill(dedupe::kMissing);
    strong.level[dedupe::FirstName] = 2;
    strong.weight[dedupe::FirstName] = -4.98f;
    strong.level[dedupe::Surname] = 0;
    strong.weight[dedupe::Surname] = 6.49f;
    dedupe::ScoredPair weak{2, 3, 0.3f, false, {}, {}};
    weak.level.fill(dedupe::kMissing);
    result.pairs = {strong, weak};
    return {list, result};
}

// Four contacts in one group at 50 %: 10 and 11 (90 %) joined first, then 13
// on its link with 10 (85 %), then 12 on its link with 11 (80 %); 12 and 10
// are below the threshold (30 %), 12 and 13 were never compared.
std::pair<dedupe::ListInput, dedupe::SearchResult> chainedResult()
{
    auto [list, result] = handMadeResult();
    const auto pair = [](int a, int b, float probability) {
        dedupe::ScoredPair p{a, b, probability, false, {}, {}};
        p.level.fill(dedupe::kMissing);
        return p;
    };
    result.pairs = {pair(0, 1, 0.9f), pair(0, 2, 0.3f), pair(0, 3, 0.85f), pair(1, 2, 0.8f)};
    return {list, result};
}

// The window on a result of its own, shown and active for its shortcuts.
struct ShownResult {
    FakeEngine engine;
    TfrmListDupes dialog{engine};
    explicit ShownResult(std::pair<dedupe::ListInput, dedupe::SearchResult> given)
    {
        dialog.showResult(given.first, given.second);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        if (!QTest::qWaitForWindowActive(&dialog))
            qWarning("the results window is not active");
    }
};

}  // namespace

class TestListResults : public QObject {
    Q_OBJECT
private slots:
    void init() { CurrentLanguage = CatalogueLanguage = 1; }

    void aListWithoutCompaniesIsSearchedWithTheDefaults()
    {
        SearchedList p;
        TfrmListDupes &d = *p.dialog;
        QVERIFY(p.wf.boxes.isEmpty());
        QCOMPARE(p.page->lblListName()->text(), CatalogueText(1, 339).arg(QStringLiteral("people_no_company.csv")));
        QVERIFY(d.isVisible());
        // The list stays still while its results are open.
        QVERIFY(!p.page->sgDemo()->isEnabled());
        QVERIFY(!p.page->findChild<QAbstractButton *>(QStringLiteral("sbAdd"))->isEnabled());

        // The planted copies: a slip in the first name; swapped names; a date
        // written day first; a slip in the surname, then the same person
        // moved; a missing town, then an initial. The neighbour of the same
        // family (6 and 66: same surname and address) is another person.
        const QStringList clusters = clusterIds(d);
        for (const char *group : {"1,61", "2,62", "3,63", "4,64,68", "5,65,69", "60,70"})
            QVERIFY2(clusters.contains(QLatin1String(group)), qPrintable(clusters.join(QLatin1Char(' '))));
        QVERIFY2(!clusters.contains(QStringLiteral("6,66")), qPrintable(clusters.join(QLatin1Char(' '))));
        QCOMPARE(child<QLabel>(&d, "lblSummary")->text(),
                 CatalogueText(1, 302).arg(clusters.size()).arg(membersOf(d.clusters())).arg(kPeopleCount));

        // The list's own other columns are shown, and a date written two ways is one date.
        QTreeView *groups = d.tvClusters();
        const QStringList headers = headersOf(groups);
        QVERIFY2(headers.contains(QStringLiteral("Date of birth")) && headers.contains(QStringLiteral("Customer number")) &&
                     !headers.contains(CatalogueText(1, 124)),
                 qPrintable(headers.join(QLatin1Char(','))));
        const int dateColumn = int(headers.indexOf(QStringLiteral("Date of birth")));
        QCOMPARE(cellText(memberIndex(groups, QStringLiteral("63")), dateColumn), QStringLiteral("25/04/1965"));
        QVERIFY(!isBold(memberIndex(groups, QStringLiteral("63")), dateColumn));
        QCOMPARE(p.page->openedList().byId.value(QStringLiteral("3")).values, (QStringList{"1965-04-25", "C63205"}));

        // Why 1 and 61 were joined: the surname agrees exactly, the first name
        // does not, each with its weight.
        QTreeView *tree = d.tvClusters();
        clickMember(tree, QStringLiteral("61"));
        QTreeWidget *evidence = child<QTreeWidget>(&d, "tvEvidence");
        QMap<QString, QTreeWidgetItem *> rows;
        for (int i = 0; i < evidence->topLevelItemCount(); ++i)
            rows.insert(evidence->topLevelItem(i)->text(0), evidence->topLevelItem(i));
        QVERIFY(rows.contains(CatalogueText(1, 142)) && rows.contains(CatalogueText(1, 137)));
        QCOMPARE(rows[CatalogueText(1, 142)]->text(3), CatalogueText(1, 321));
        QVERIFY(rows[CatalogueText(1, 142)]->text(4).startsWith(QLatin1Char('+')));
        QVERIFY(rows[CatalogueText(1, 137)]->text(3) != CatalogueText(1, 321));
        QCOMPARE(rows[CatalogueText(1, 137)]->text(1), QStringLiteral("Daniel"));
        QCOMPARE(rows[CatalogueText(1, 137)]->text(2), QStringLiteral("Daiel"));
        // No company column, so no company row: an empty field is no evidence.
        QVERIFY(!rows.contains(CatalogueText(1, 124)));
        // The surname's weight follows how rare it is in this list, and the town
        // the post code already places weighs nothing: each says why.
        const QString rarer = CatalogueText(1, 349).mid(2);
        QVERIFY2(rows[CatalogueText(1, 142)]->text(5).endsWith(rarer), qPrintable(rows[CatalogueText(1, 142)]->text(5)));
        QVERIFY(rows.contains(CatalogueText(1, 125)));
        QCOMPARE(rows[CatalogueText(1, 125)]->text(3), CatalogueText(1, 321));
        QCOMPARE(rows[CatalogueText(1, 125)]->text(4), QStringLiteral("0.0"));
        QCOMPARE(rows[CatalogueText(1, 125)]->text(5), CatalogueText(1, 345));

        // Names typed the wrong way round ("Nash | Sophie" for Sophie Nash):
        // each name beside the one it was compared with.
        clickMember(tree, QStringLiteral("62"));
        rows.clear();
        for (int i = 0; i < evidence->topLevelItemCount(); ++i)
            rows.insert(evidence->topLevelItem(i)->text(0), evidence->topLevelItem(i));
        QVERIFY(rows.contains(CatalogueText(1, 142)) && rows.contains(CatalogueText(1, 137)));
        QCOMPARE(rows[CatalogueText(1, 137)]->text(1), QStringLiteral("Sophie"));
        QCOMPARE(rows[CatalogueText(1, 137)]->text(2), QStringLiteral("Sophie"));
        QCOMPARE(rows[CatalogueText(1, 142)]->text(1), QStringLiteral("Nash"));
        QCOMPARE(rows[CatalogueText(1, 142)]->text(2), QStringLiteral("Nash"));
    }

    // Streets typed short and wrong, or cut inside their type word (P.za,
    // Pº), in copies with no date of birth or number to find them by: the
    // window says the street is the same one.
    void aStreetWrittenShortIsTheSameStreet()
    {
        SearchedList p(QStringLiteral(TARNWICK_FIXTURES "/streets_written_short.csv"));
        TfrmListDupes &d = *p.dialog;
        const QStringList clusters = clusterIds(d);
        QTreeView *tree = d.tvClusters();
        QTreeWidget *evidence = child<QTreeWidget>(&d, "tvEvidence");
        for (const char *group : {"1,11", "2,12", "3,13", "6,14"}) {
            QVERIFY2(clusters.contains(QLatin1String(group)), qPrintable(clusters.join(QLatin1Char(' '))));
            clickMember(tree, QString::fromLatin1(group).section(QLatin1Char(','), 1));
            QTreeWidgetItem *address = nullptr;
            for (int i = 0; i < evidence->topLevelItemCount(); ++i)
                if (evidence->topLevelItem(i)->text(0) == CatalogueText(1, 22))
                    address = evidence->topLevelItem(i);
            QVERIFY2(address, group);
            QCOMPARE(address->text(3), CatalogueText(1, 341));
        }
    }

    // Values the comparison wrote out alike (a street type cut short, a number
    // with its country code) are not marked as differing, and the evidence
    // says how they agree; the Language column shows each contact's language.
    void valuesWrittenDifferentlyReadAsTheComparisonReadsThem()
    {
        SearchedList p(QStringLiteral(TARNWICK_FIXTURES "/written_differently.csv"));
        TfrmListDupes &d = *p.dialog;
        const QStringList clusters = clusterIds(d);
        QTreeView *tree = d.tvClusters();
        QTreeWidget *evidence = child<QTreeWidget>(&d, "tvEvidence");
        const auto evidenceOf = [evidence](int language, int fieldKey) -> QTreeWidgetItem * {
            for (int i = 0; i < evidence->topLevelItemCount(); ++i)
                if (evidence->topLevelItem(i)->text(0) == CatalogueText(language, fieldKey))
                    return evidence->topLevelItem(i);
            return nullptr;
        };
        struct Case {
            const char *group, *member, *copied;
            int fieldKey, lineKey, words;
            const char *value;
        };
        const Case cases[] = {
            {"71,72", "72", "71", 22, 22, 392, "C. del Prado 111"},  // address: Calle written short two ways
            {"2,62,73", "73", "2", 122, 122, 393, "+44 1632 400274"},  // telephone: the country code
        };
        for (int language : {1, 4}) {
            d.applyLanguage(language);
            const QStringList headers = headersOf(tree);
            for (const Case &c : cases) {
                QVERIFY2(clusters.contains(QLatin1String(c.group)), qPrintable(clusters.join(u' ')));
                clickMember(tree, QLatin1String(c.member));
                // The pair of the copy and the contact it was copied from.
                QComboBox *pairs = child<QComboBox>(&d, "cboPair");
                const QString wanted = CatalogueText(language, 335)
                                           .arg(QLatin1String(c.copied), QLatin1String(c.member), QString())
                                           .trimmed();
                pairs->setFocus();
                for (int i = 0; i < pairs->count() && !pairs->currentText().startsWith(wanted); ++i)
                    QTest::keyClick(pairs, Qt::Key_Down);
                QVERIFY2(pairs->currentText().startsWith(wanted), qPrintable(pairs->currentText()));
                QTreeWidgetItem *row = evidenceOf(language, c.fieldKey);
                QVERIFY2(row, c.group);
                QCOMPARE(row->text(3), CatalogueText(language, c.words));
                const QModelIndex member = memberIndex(tree, QLatin1String(c.member));
                const int column = int(headers.indexOf(CatalogueText(language, c.lineKey)
                                                       + (c.lineKey == 22 ? QStringLiteral(" 1") : QString())));
                QVERIFY2(column > 0, qPrintable(headers.join(u'|')));
                for (const char *id : {c.member, c.copied}) {
                    const QModelIndex m = memberIndex(tree, QLatin1String(id));
                    QVERIFY2(!cellText(m, column).startsWith(ClusterModel::kDiffersMark), qPrintable(cellText(m, column)));
                    QVERIFY(!isBold(m, column));
                }
                QCOMPARE(cellText(member, column), QLatin1String(c.value));
            }
            // Each contact's own language, named in the window's language.
            const int languageColumn = int(headers.indexOf(CatalogueText(language, 334)));
            QVERIFY2(languageColumn > 0, qPrintable(headers.join(u'|')));
            QCOMPARE(cellText(memberIndex(tree, QStringLiteral("71")), languageColumn), CatalogueText(language, 9));
            QCOMPARE(cellText(memberIndex(tree, QStringLiteral("73")), languageColumn), CatalogueText(language, 6));
        }
    }

    void theThresholdReformsTheGroupsWithoutSearchingAgain()
    {
        SearchedList p;
        TfrmListDupes &d = *p.dialog;
        const qint64 comparisons = d.result().comparisons;
        const int records = int(d.list().records.size());
        QSlider *slider = child<QSlider>(&d, "tbThreshold");
        QDoubleSpinBox *number = child<QDoubleSpinBox>(&d, "spnThreshold");
        QCOMPARE(slider->value(), 50);
        QCOMPARE(d.threshold(), dedupe::kDefaultThreshold);

        // The chosen contact stays chosen while its group is re-formed around
        // it, under the wait cursor, which goes once the groups are shown.
        QTreeView *tree = d.tvClusters();
        clickMember(tree, QStringLiteral("64"));
        QList<int> cursors;
        const QMetaObject::Connection watch
            = connect(tree->model(), &QAbstractItemModel::modelReset, &d, [&cursors] {
                  cursors.append(QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
              });
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_PageUp);
        disconnect(watch);  // `cursors` goes before the window does
        QCOMPARE(d.threshold(), 0.55);
        QCOMPARE(cursors, QList<int>{Qt::WaitCursor});
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("64"));
        QCOMPARE(tree->currentIndex(), memberIndex(tree, QStringLiteral("64")));

        QTest::keyClick(slider, Qt::Key_End);
        QVERIFY(!d.isSearching());
        QCOMPARE(d.threshold(), 0.99);
        QCOMPARE(number->value(), 99.0);
        QCOMPARE(d.result().comparisons, comparisons);
        QCOMPARE(clusterIds(d).size(), dedupe::formClusters(records, d.result().pairs, 0.99).size());
        QTest::keyClick(slider, Qt::Key_PageDown);
        QCOMPARE(d.threshold(), 0.94);

        // A bare name (59 and 67) joins below its probability and parts again
        // when the threshold is typed just above it.
        QTest::keyClick(slider, Qt::Key_Home);
        QCOMPARE(d.threshold(), 0.05);
        QVERIFY2(clusterIds(d).contains(QStringLiteral("59,67")), qPrintable(clusterIds(d).join(QLatin1Char(' '))));
        const auto bare = std::find_if(d.result().pairs.begin(), d.result().pairs.end(),
                                       [](const dedupe::ScoredPair &x) { return x.a == 58 && x.b == 66; });
        QVERIFY(bare != d.result().pairs.end());
        const double above = std::ceil(bare->probability * 1000.0 + 0.5) / 10.0;
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QLocale(QLocale::English, QLocale::UnitedKingdom).toString(above, 'f', 1));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(slider->value(), qRound(above));
        QVERIFY(!d.isSearching());
        QVERIFY(!clusterIds(d).contains(QStringLiteral("59,67")));
        QCOMPARE(d.result().comparisons, comparisons);
    }

    void aContactTakenOutAndAPairMarkedDifferentLeaveTheirGroups()
    {
        SearchedList p;
        TfrmListDupes &d = *p.dialog;
        QTreeView *tree = d.tvClusters();
        clickMember(tree, QStringLiteral("61"));
        QTest::keyClick(tree, Qt::Key_Delete);
        QVERIFY(d.decisions().takenOut.contains(60));
        for (const QString &group : clusterIds(d))
            QVERIFY(!group.split(QLatin1Char(',')).contains(QStringLiteral("61")));
        // Taken out of a group of three, a contact leaves two, sorted after
        // the other groups of three: the selection stays on those two.
        clickMember(tree, QStringLiteral("68"));
        QTest::keyClick(tree, Qt::Key_Delete);
        QVERIFY(clusterIds(d).contains(QStringLiteral("4,64")));
        const QString stayed = cellText(tree->currentIndex(), 0);
        QVERIFY2(stayed == QLatin1String("4") || stayed == QLatin1String("64"), qPrintable(stayed));

        // The pair chosen for 62 is 2 and 62; they are different people.
        clickMember(tree, QStringLiteral("62"));
        QComboBox *pair = child<QComboBox>(&d, "cboPair");
        QVERIFY2(pair->currentText().startsWith(QStringLiteral("ID 2 and ID 62: ")), qPrintable(pair->currentText()));
        QTest::mouseClick(child<QPushButton>(&d, "btnNotSame"), Qt::LeftButton);
        QVERIFY(d.decisions().differentPeople.contains({1, 61}));
        QVERIFY(!clusterIds(d).contains(QStringLiteral("2,62")));
        QVERIFY(clusterIds(d).contains(QStringLiteral("3,63")));

        // Both decisions last while the threshold moves.
        child<QSlider>(&d, "tbThreshold")->setFocus();
        QTest::keyClick(child<QSlider>(&d, "tbThreshold"), Qt::Key_PageDown);
        QVERIFY(!clusterIds(d).contains(QStringLiteral("2,62")));
        QVERIFY(!clusterIds(d).contains(QStringLiteral("1,61")));
    }

    // The button names the contact that leaves before it is pressed: the one
    // chosen in the groups. Undo (its button, Ctrl+Z) takes the corrections
    // back one by one, to the contact they were made on.
    void notTheSamePersonSaysWhoLeavesAndUndoTakesCorrectionsBack()
    {
        ShownResult shown(chainedResult());
        TfrmListDupes &d = shown.dialog;
        QTreeView *tree = d.tvClusters();
        auto *notSame = child<QPushButton>(&d, "btnNotSame");
        auto *undo = child<QPushButton>(&d, "btnUndo");
        QCOMPARE(clusterIds(d), QStringList{"10,11,12,13"});
        QVERIFY(!undo->isEnabled());

        clickMember(tree, QStringLiteral("12"));
        QCOMPARE(child<QComboBox>(&d, "cboPair")->currentText(), QStringLiteral("ID 11 and ID 12: 80.0%"));
        QCOMPARE(notSame->text(), CatalogueText(1, 400).arg(QStringLiteral("12")));
        QTest::mouseClick(notSame, Qt::LeftButton);
        QCOMPARE(clusterIds(d), QStringList{"10,11,13"});
        // The corrected group stays chosen, on the contact of the pair that stayed.
        QCOMPARE(cellText(tree->currentIndex(), 0), QStringLiteral("11"));
        // Now naming 11, the button gives the focus back: a second press takes no one else out.
        QCOMPARE(QApplication::focusWidget(), tree);

        // Seen from 11 the same pair takes 11 out; 12 cannot come back through another member.
        clickMember(tree, QStringLiteral("13"));
        QTest::keyClick(tree, Qt::Key_Delete);
        QCOMPARE(clusterIds(d), QStringList{"10,11"});
        QCOMPARE(d.undoSteps(), 2);

        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(clusterIds(d), QStringList{"10,11,13"});
        QCOMPARE(cellText(tree->currentIndex(), 0), QStringLiteral("13"));
        QTest::keySequence(&d, QKeySequence::Undo);
        QCOMPARE(clusterIds(d), QStringList{"10,11,12,13"});
        QCOMPARE(cellText(tree->currentIndex(), 0), QStringLiteral("12"));
        QVERIFY(d.decisions().differentPeople.isEmpty() && d.decisions().takenOut.isEmpty());
        QVERIFY(!undo->isEnabled());
        QCOMPARE(QApplication::focusWidget(), tree);  // not Go to record, after the disabled Undo
        QTest::keySequence(&d, QKeySequence::Undo);  // nothing left to undo
        QCOMPARE(clusterIds(d), QStringList{"10,11,12,13"});

        // Chosen from the other side, the other contact leaves.
        clickMember(tree, QStringLiteral("11"));
        const int toTwelve = child<QComboBox>(&d, "cboPair")->findText(QStringLiteral("ID 11 and ID 12: 80.0%"));
        QVERIFY(toTwelve >= 0);
        child<QComboBox>(&d, "cboPair")->setCurrentIndex(toTwelve);
        QCOMPARE(notSame->text(), CatalogueText(1, 400).arg(QStringLiteral("11")));
        QTest::mouseClick(notSame, Qt::LeftButton);
        QVERIFY2(!clusterIds(d).join(u' ').contains(QStringLiteral("11")), qPrintable(clusterIds(d).join(u' ')));
    }

    // For a chosen member, what holds it in its group: its links, its pairs
    // below the threshold (offered in the pair box too) and the members it
    // was never compared with.
    void aMembersLinksSayWhyItIsInItsGroup()
    {
        ShownResult shown(chainedResult());
        TfrmListDupes &d = shown.dialog;
        auto *heldBy = child<QLabel>(&d, "lblHeldBy");
        QTreeView *tree = d.tvClusters();
        const QModelIndex group = tree->model()->index(0, 0);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(group).center());
        QCOMPARE(tree->currentIndex(), group);
        QCOMPARE(heldBy->text(), CatalogueText(1, 408));
        QCOMPARE(child<QComboBox>(&d, "cboPair")->count(), 3);  // every link of the group
        clickMember(d.tvClusters(), QStringLiteral("12"));
        QCOMPARE(heldBy->text(), CatalogueText(1, 401).arg(QStringLiteral("12"), QStringLiteral("ID 11 (80.0%)")) + u' '
                                     + CatalogueText(1, 402).arg(QStringLiteral("ID 10 (30.0%)")) + u' '
                                     + CatalogueText(1, 403).arg(QStringLiteral("ID 13")));
        QComboBox *pairs = child<QComboBox>(&d, "cboPair");
        QCOMPARE(pairs->count(), 2);
        QCOMPARE(pairs->itemText(1), CatalogueText(1, 409).arg(QStringLiteral("ID 10 and ID 12: 30.0%")));
        pairs->setCurrentIndex(1);
        QVERIFY(child<QTreeWidget>(&d, "tvEvidence")->headerItem()->text(2).endsWith(QStringLiteral("12")));

        clickMember(d.tvClusters(), QStringLiteral("10"));
        QCOMPARE(heldBy->text(), CatalogueText(1, 401).arg(QStringLiteral("10"),
                                                            QStringLiteral("ID 11 (90.0%), ID 13 (85.0%)"))
                                     + u' ' + CatalogueText(1, 402).arg(QStringLiteral("ID 12 (30.0%)")));
        // In the other languages too.
        d.applyLanguage(3);
        QVERIFY2(heldBy->text().startsWith(QStringLiteral("ID 10 ist in dieser Gruppe durch seine Verknüpfungen mit: ID 11 (90,0 %)")),
                 qPrintable(heldBy->text()));
        QCOMPARE(child<QPushButton>(&d, "btnNotSame")->text(), CatalogueText(3, 400).arg(QStringLiteral("10")));
    }

    // Corrections stay with the list: searched again after a change, or the
    // same file opened again, it starts with them; saved to a decisions file
    // they come back in another run of the program.
    void correctionsStayWithTheListAndAreSavedAndLoaded()
    {
        // Beside the report, in a folder that outlives the first run.
        QTemporaryDir beside;
        const QString decisionsFile = beside.filePath(QStringLiteral("review.csv"));
        {
            SearchedList p;
            TfrmListDupes &d = *p.dialog;
            QTreeView *tree = d.tvClusters();
            clickMember(tree, QStringLiteral("61"));
            QTest::keyClick(tree, Qt::Key_Delete);
            clickMember(tree, QStringLiteral("62"));
            QTest::mouseClick(child<QPushButton>(&d, "btnNotSame"), Qt::LeftButton);
            const QStringList corrected = clusterIds(d);
            QVERIFY(!corrected.contains(QStringLiteral("1,61")) && !corrected.contains(QStringLiteral("2,62")));

            QString asked;
            d.askSavePath = [&](const QString &title) {
                asked = title;
                return decisionsFile;
            };
            QTest::mouseClick(child<QPushButton>(&d, "btnSaveDecisions"), Qt::LeftButton);
            QCOMPARE(asked, QStringLiteral("Save decisions"));
            QCOMPARE(csvLines(decisionsFile),
                     (QList<QByteArray>{"\xEF\xBB\xBF" "Decision,ID,Other ID\r", "different,2,62\r", "taken out,61,\r"}));
            QTest::keyClick(&d, Qt::Key_Escape);

            // Searched again after a contact is added: the same corrections.
            p.click("sbLast");
            p.field("txtFirstName")->setText(QStringLiteral("Zebedee"));
            p.field("txtSurname")->setText(QStringLiteral("Quartermaine"));
            p.click("sbAdd");
            p.click("sbFindDuplicates");
            QTRY_VERIFY_WITH_TIMEOUT(d.hasResult() && !d.isSearching(), 30000);
            QCOMPARE(clusterIds(d), corrected);
            QTest::keyClick(&d, Qt::Key_Escape);
            // The same file opened again.
            p.open(kPeople);
            p.click("sbFindDuplicates");
            QTRY_VERIFY_WITH_TIMEOUT(d.hasResult() && !d.isSearching(), 30000);
            QCOMPARE(clusterIds(d), corrected);
            QCOMPARE(d.undoSteps(), 0);
            d.reject();
        }
        // Another day: a new run knows nothing until the file is loaded, in one step for Undo.
        SearchedList p;
        TfrmListDupes &d = *p.dialog;
        QVERIFY(clusterIds(d).contains(QStringLiteral("1,61")));
        QString asked;
        d.askOpenPath = [&](const QString &title) {
            asked = title;
            return decisionsFile;
        };
        QTest::mouseClick(child<QPushButton>(&d, "btnLoadDecisions"), Qt::LeftButton);
        QCOMPARE(asked, QStringLiteral("Load decisions"));
        QVERIFY(p.wf.boxes.isEmpty());
        QVERIFY(!clusterIds(d).contains(QStringLiteral("1,61")) && !clusterIds(d).contains(QStringLiteral("2,62")));
        QCOMPARE(d.undoSteps(), 1);
        QTest::mouseClick(child<QPushButton>(&d, "btnUndo"), Qt::LeftButton);
        QVERIFY(clusterIds(d).contains(QStringLiteral("1,61")) && clusterIds(d).contains(QStringLiteral("2,62")));

        // A file that is not a decisions file changes nothing and says so; one
        // about contacts the list lacks says what was left aside.
        const QStringList before = clusterIds(d);
        d.askOpenPath = [&](const QString &) { return kPeople; };
        QTest::mouseClick(child<QPushButton>(&d, "btnLoadDecisions"), Qt::LeftButton);
        QCOMPARE(p.wf.boxes.size(), 1);
        QVERIFY2(p.wf.boxes[0].text.startsWith(CatalogueText(1, 404).arg(QStringLiteral("people_no_company.csv"))),
                 qPrintable(p.wf.boxes[0].text));
        QCOMPARE(clusterIds(d), before);
        QCOMPARE(d.undoSteps(), 0);
        const QString stranger = p.wf.path(QStringLiteral("stranger.csv"));
        QFile f(stranger);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Decision,ID,Other ID\ndifferent,3,63\ntaken out,9999,\n");
        f.close();
        d.askOpenPath = [&](const QString &) { return stranger; };
        QTest::mouseClick(child<QPushButton>(&d, "btnLoadDecisions"), Qt::LeftButton);
        QCOMPARE(p.wf.boxes.size(), 2);
        QCOMPARE(p.wf.boxes[1].text, CatalogueText(1, 407).arg(QStringLiteral("stranger.csv"), QStringLiteral("1"),
                                                               QStringLiteral("2")));
        QVERIFY(!clusterIds(d).contains(QStringLiteral("3,63")));
        d.reject();
    }

    // The decisions file names the contacts as the list and tarnwick-dedupe
    // do, not by the window's own numbering: by the list's ID column, else by
    // row numbers that count a row left out.
    void decisionsAreKeptUnderTheListsOwnIds_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("saved");
        QTest::addRow("an ID column") << QByteArray("ID,First name,Surname,Address 1,Town,Post code\n"
                                                    "K1,Anna,Kelderby,1 Mill Lane,Farrowby,AB1 2CD\n"
                                                    "K2,Anna,Kelderby,1 Mill Ln,Farrowby,AB1 2CD\n"
                                                    "K3,Hugo,Westmarch,5 Park Avenue,Dunmoor,DM1 1AA\n")
                                      << QByteArray("different,K1,K2\r");
        QTest::addRow("a row left out") << QByteArray("First name,Surname,Address 1,Town,Post code\n"
                                                      "Anna,Kelderby,1 Mill Lane,Farrowby,AB1 2CD\n"
                                                      ",,,Farrowby,\n"
                                                      "Anna,Kelderby,1 Mill Ln,Farrowby,AB1 2CD\n"
                                                      "Hugo,Westmarch,5 Park Avenue,Dunmoor,DM1 1AA\n")
                                        << QByteArray("different,1,3\r");
    }
    void decisionsAreKeptUnderTheListsOwnIds()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, saved);
        RealProgram p;
        const QString path = p.wf.path(QStringLiteral("list.csv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        p.open(path);
        p.click("sbFindDuplicates");
        TfrmListDupes &d = *p.page->listDupes();
        QTRY_VERIFY_WITH_TIMEOUT(d.hasResult() && !d.isSearching(), 30000);
        QCOMPARE(clusterIds(d), QStringList{"1,2"});
        clickMember(d.tvClusters(), QStringLiteral("2"));
        QTest::mouseClick(child<QPushButton>(&d, "btnNotSame"), Qt::LeftButton);
        const QString target = p.wf.path(QStringLiteral("decisions.csv"));
        d.askSavePath = [&](const QString &) { return target; };
        QTest::mouseClick(child<QPushButton>(&d, "btnSaveDecisions"), Qt::LeftButton);
        QCOMPARE(csvLines(target), (QList<QByteArray>{"\xEF\xBB\xBF" "Decision,ID,Other ID\r", saved}));
        d.reject();
    }

    void theDeduplicatedListAndTheReportAreSavedAndReadBack()
    {
        SearchedList p;
        TfrmListDupes &d = *p.dialog;
        QString asked;
        QString target;
        d.askSavePath = [&](const QString &title) {
            asked = title;
            return target;
        };
        target = p.wf.path(QStringLiteral("clean.csv"));
        QTest::mouseClick(child<QPushButton>(&d, "btnSaveList"), Qt::LeftButton);
        QCOMPARE(asked, CatalogueText(1, 309).remove(QLatin1Char('&')));
        qsizetype merged = 0;
        for (const dedupe::Cluster &c : d.clusters())
            merged += c.members.size() - 1;
        const QList<QByteArray> clean = csvLines(target);
        QVERIFY(!clean.isEmpty());
        QVERIFY(clean[0].startsWith("\xEF\xBB\xBF"));
        QVERIFY(clean[0].contains("Merged IDs"));
        QCOMPARE(clean.size(), 1 + kPeopleCount - merged);

        // A save that fails says so, with the ordinary cursor back.
        QVERIFY(p.wf.boxes.isEmpty());
        target = p.wf.path(QStringLiteral("no such folder/report.csv"));
        QTest::mouseClick(child<QPushButton>(&d, "btnSave"), Qt::LeftButton);
        QCOMPARE(p.wf.boxes.size(), 1);
        QVERIFY(!QApplication::overrideCursor());

        // Read back as a list of its own, it has nothing left to merge of what was merged.
        SearchedList again(p.wf.path(QStringLiteral("clean.csv")));
        QCOMPARE(again.page->sgDemo()->rowCount(), 2 + kPeopleCount - int(merged));

        target = p.wf.path(QStringLiteral("report.csv"));
        QTest::mouseClick(child<QPushButton>(&d, "btnSave"), Qt::LeftButton);
        const QList<QByteArray> report = csvLines(target);
        QVERIFY(!report.isEmpty());
        QVERIFY(report[0].startsWith("\xEF\xBB\xBF" "Cluster,ID,"));
        QCOMPARE(report.size(), 1 + membersOf(d.clusters()));
    }

    void goToRecordThenFindAgainReopensTheResultsUntilTheListChanges()
    {
        SearchedList p;
        TfrmListDupes &d = *p.dialog;
        QTreeView *tree = d.tvClusters();
        child<QSlider>(&d, "tbThreshold")->setFocus();
        QTest::keyClick(child<QSlider>(&d, "tbThreshold"), Qt::Key_PageUp);
        const double threshold = d.threshold();
        clickMember(tree, QStringLiteral("64"));
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QVERIFY(p.page->sgDemo()->isEnabled());
        QCOMPARE(p.page->sgDemo()->cell(p.page->sgDemo()->currentRow(), contact::kIdColumn), QStringLiteral("64"));
        QCOMPARE(p.field("txtSurname")->text(), QStringLiteral("Pembertno"));

        const QStringList before = clusterIds(d);
        p.click("sbFindDuplicates");
        QVERIFY(d.isVisible());
        QVERIFY(!d.isSearching());
        QCOMPARE(clusterIds(d), before);
        QCOMPARE(d.threshold(), threshold);
        QCOMPARE(tree->currentIndex().data().toString(), QStringLiteral("64"));
        // Closing it goes nowhere.
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QCOMPARE(p.page->sgDemo()->cell(p.page->sgDemo()->currentRow(), contact::kIdColumn), QStringLiteral("64"));

        // A contact added since: the list is searched again.
        p.click("sbLast");
        p.field("txtFirstName")->setText(QStringLiteral("Zebedee"));
        p.field("txtSurname")->setText(QStringLiteral("Quartermaine"));
        p.click("sbAdd");
        QCOMPARE(p.page->sgDemo()->rowCount(), 2 + kPeopleCount + 1);
        p.click("sbFindDuplicates");
        QVERIFY(d.isSearching());
        QTRY_VERIFY_WITH_TIMEOUT(d.hasResult() && !d.isSearching(), 30000);
        QCOMPARE(d.list().records.size(), kPeopleCount + 1);
        QCOMPARE(d.list().records.back().id, QString::number(kPeopleCount + 1));
        d.reject();
    }

    void theDemoContactsAreSearchedAndOneIsGoneTo()
    {
        RealProgram p;
        p.click("sbFindDuplicates");
        TfrmListDupes &d = *p.page->listDupes();
        QTRY_VERIFY_WITH_TIMEOUT(d.hasResult() && !d.isSearching(), 30000);
        // The English and French near-duplicates of the demo data.
        const QStringList clusters = clusterIds(d);
        QVERIFY2(clusters.contains(QStringLiteral("1,2")) && clusters.contains(QStringLiteral("7,8")),
                 qPrintable(clusters.join(QLatin1Char(' '))));
        // Bill Smyth, clicked and chosen with Enter, is where the grid goes.
        clickMember(d.tvClusters(), QStringLiteral("2"));
        QTest::keyClick(d.tvClusters(), Qt::Key_Return);
        QVERIFY(!d.isVisible());
        QCOMPARE(p.page->sgDemo()->currentRow(), 2);
        QCOMPARE(p.field("txtFirstName")->text(), QStringLiteral("Bill"));
    }

    void theUsersOwnListReplacesTheDemoListAndIsSearched()
    {
        RealProgram p;
        TAdvStringGrid *grid = p.page->sgDemo();

        // Not a CSV text: one failure box, the demo list as it was.
        const QString binary = p.wf.path(QStringLiteral("list.xlsx"));
        writeRaw(binary, QByteArray("PK\x03\x04\x14\x00\x06\x00", 8) + QByteArray(200, '\0'));
        p.open(binary);
        QCOMPARE(p.wf.boxes.size(), 1);
        QVERIFY(p.wf.boxes[0].icon == Messages::Icon::Stop);
        QCOMPARE(grid->rowCount(), 32);
        QCOMPARE(p.page->lblListName()->text(), CatalogueText(1, 338));

        // A spreadsheet's French export: semicolons, Windows-1252, a ragged row.
        const QString csv = p.wf.path(QStringLiteral("clients.csv"));
        const QString text = QStringLiteral(
            "Civilit\u00e9;Pr\u00e9nom;Nom;Soci\u00e9t\u00e9;Ville\r\n"
            "M.;Fran\u00e7ois;Lef\u00e8vre;Boulangerie Moreau SARL;Paris\r\n"
            "Mme;H\u00e9l\u00e8ne;Giraud;Les Trois Moulins;Toulouse\r\n"
            "M.;Francois;Lefevre;Boulangerie Moreau;Paris\r\n"
            "M.;Paul;Martin;Martin SA;Lyon;en trop\r\n"
            "Mme;Helene;Giraud;Les Trois Moulins SAS;Toulouse\r\n");
        QByteArray bytes;
        for (QChar c : text)
            bytes.append(char(c.unicode()));  // Latin-1 letters only: their Windows-1252 bytes
        writeRaw(csv, bytes);
        p.open(csv);
        QCOMPARE(p.wf.boxes.size(), 2);
        QVERIFY2(p.wf.boxes[1].text.contains(QStringLiteral("5")), qPrintable(p.wf.boxes[1].text));
        QCOMPARE(grid->rowCount(), 4 + 2);
        QCOMPARE(rowFields(grid, 1)[1], QStringLiteral("Fran\u00e7ois"));
        QCOMPARE(p.page->lblListName()->text(), CatalogueText(1, 339).arg(QStringLiteral("clients.csv")));

        p.click("sbFindDuplicates");
        TfrmListDupes &d = *p.page->listDupes();
        QTRY_VERIFY_WITH_TIMEOUT(d.hasResult() && !d.isSearching(), 30000);
        QCOMPARE(clusterIds(d), (QStringList{"1,3", "2,4"}));
        d.reject();
    }

    void closingTheMainWindowDuringASearchStopsItAndCloses()
    {
        WorkingFolder wf;
        copyShippedDataFiles(wf);
        // Many namesakes: a search long enough to close the program during it.
        QByteArray csv("Title,FirstName,Surname,Address1,Town\r\n");
        for (int i = 0; i < 20000; ++i)
            csv += "Mr,William,Smith," + QByteArray::number(i % 97) + " High Street,Harrow\r\n";
        const QString path = wf.path(QStringLiteral("many.csv"));
        writeRaw(path, csv);
        VeskorEngine engine;
        {
            Program program(engine);
            TForm1 &form = program.mainWindow();
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            form.FormActivate();
            form.pages()->setCurrentIndex(2);
            CapturePage &page = *form.capturePage();
            page.askListPath = [&path] { return path; };
            QTest::mouseClick(page.findChild<QAbstractButton *>(QStringLiteral("sbOpenList")), Qt::LeftButton);
            // Cancel ends the search and leaves nothing to reopen.
            QTest::mouseClick(page.findChild<QAbstractButton *>(QStringLiteral("sbFindDuplicates")), Qt::LeftButton);
            QVERIFY(page.listDupes()->isSearching());
            QTest::mouseClick(page.listDupes()->findChild<QPushButton *>(QStringLiteral("btnCancelSearch")), Qt::LeftButton);
            QVERIFY(!page.listDupes()->isSearching());
            QVERIFY(!page.listDupes()->isVisible());
            QVERIFY(!page.listDupes()->hasResult());
            QVERIFY(page.sgDemo()->isEnabled());

            QTest::mouseClick(page.findChild<QAbstractButton *>(QStringLiteral("sbFindDuplicates")), Qt::LeftButton);
            QVERIFY(page.listDupes()->isSearching());
            closeAsTheUserDoes(&form);
            QVERIFY(!form.isVisible());
            QVERIFY(!page.listDupes()->isSearching());
            QVERIFY(!page.listDupes()->isVisible());
            QVERIFY(!page.listDupes()->hasResult());
        }
        // The windows are gone and no worker is left inside the engine.
        QVERIFY(engine.matchIt(QStringLiteral("SMITH"), QStringLiteral("SMYTH")) > 0);
        engine.finish();
    }

    // A list of families at home: the window says places shared by one
    // family are not counted; a copy that moved keeps both names and its
    // date of birth, which makes it one person whatever else differs, and
    // the evidence says so first. In English and German.
    void householdsAndIdentityAreSaid()
    {
        SearchedList p(QStringLiteral(TARNWICK_FIXTURES "/households.csv"));
        TfrmListDupes &d = *p.dialog;
        QVERIFY2(clusterIds(d).contains(QStringLiteral("1,51")), qPrintable(clusterIds(d).join(u' ')));
        QVERIFY(!clusterIds(d).contains(QStringLiteral("1,2")));  // husband and wife
        QTreeWidget *evidence = child<QTreeWidget>(&d, "tvEvidence");
        for (const int language : {1, 3}) {
            d.applyLanguage(language);
            const QStringList summary = child<QLabel>(&d, "lblSummary")->text().split(u'\n');
            QCOMPARE(summary.size(), 2);
            QCOMPARE(summary[1], CatalogueText(language, 355));
            clickMember(d.tvClusters(), QStringLiteral("51"));
            QVERIFY(evidence->topLevelItemCount() > 1);
            QCOMPARE(evidence->topLevelItem(0)->text(0), CatalogueText(language, 356));
            QVERIFY(evidence->isFirstColumnSpanned(0, {}));
            // The post code of a move (PC0 0, PB0 7) is no household's: the
            // address counts the move, and the reason says that.
            bool postCodeSeen = false;
            for (int i = 1; i < evidence->topLevelItemCount(); ++i) {
                const QTreeWidgetItem *row = evidence->topLevelItem(i);
                if (row->text(0) != CatalogueText(language, 127))
                    continue;
                postCodeSeen = true;
                QCOMPARE(row->text(3), CatalogueText(language, 325));
                QCOMPARE(row->text(5), CatalogueText(language, 395));
            }
            QVERIFY(postCodeSeen);
        }
    }

    void aFileWithNoContactLeavesTheListAsItWas_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("rowsNamed");
        QTest::addRow("header only") << QStringLiteral("header_only.csv") << QStringList{};
        QTest::addRow("every row rejected") << QStringLiteral("no_usable_row.csv") << QStringList{"2", "3"};
    }
    void aFileWithNoContactLeavesTheListAsItWas()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, rowsNamed);
        RealProgram p;
        TAdvStringGrid *grid = p.page->sgDemo();
        const QString demoText = CatalogueText(1, 338);
        QCOMPARE(p.page->lblListName()->text(), demoText);
        p.click("sbNext");
        p.open(QStringLiteral(TARNWICK_FIXTURES "/") + file);
        QCOMPARE(p.wf.boxes.size(), 1);
        const QStringList lines = p.wf.boxes[0].text.split(QLatin1Char('\n'));
        QCOMPARE(lines[0], CatalogueText(1, 336).arg(file));
        // The rows left out are named by line after it.
        QCOMPARE(lines.size() > 1, !rowsNamed.isEmpty());
        for (const QString &line : rowsNamed)
            QVERIFY2(p.wf.boxes[0].text.contains(CatalogueText(1, 177).arg(line, QString()).left(6)), qPrintable(p.wf.boxes[0].text));
        QCOMPARE(grid->rowCount(), 32);
        QCOMPARE(p.page->sgDemo()->currentRow(), 2);
        QCOMPARE(p.page->lblListName()->text(), demoText);
    }

    void theDemoContactsComeBackAfterAList()
    {
        RealProgram p;
        TAdvStringGrid *grid = p.page->sgDemo();
        const QStringList demoSurnames = [&] {
            QStringList s;
            for (int row = 1; row < grid->rowCount() - 1; ++row)
                s.append(rowFields(grid, row)[2]);
            return s;
        }();
        p.open(kPeople);
        QCOMPARE(grid->rowCount(), kPeopleCount + 2);
        p.click("sbDemoList");
        QCOMPARE(grid->rowCount(), 32);
        QCOMPARE(rowFields(grid, 30)[2], demoSurnames[29]);
        QCOMPARE(grid->cell(30, contact::kIdColumn), QStringLiteral("30"));
        QCOMPARE(p.form->state().LastContactId, 30);
        QCOMPARE(p.page->lblListName()->text(), CatalogueText(1, 338));
        QVERIFY(p.page->openedList().byId.isEmpty());
    }

    // The window alone with a result made by hand: the marks of values that
    // differ, the evidence in words, and numbers written as the language writes them.
    void groupsMarkWhatDiffersAndTheEvidenceIsInWords()
    {
        FakeEngine engine;
        TfrmListDupes d(engine);
        const auto [list, result] = handMadeResult();
        d.showResult(list, result);
        d.show();

        QCOMPARE(clusterIds(d), QStringList{"10,11"});
        QTreeView *tree = d.tvClusters();
        QCOMPARE(headersOf(tree).value(1), CatalogueText(1, 137));
        const QModelIndex jon = memberIndex(tree, QStringLiteral("10"));
        QCOMPARE(cellText(jon, 1), QStringLiteral("\u2260 Jon"));  // differs: marked, bold and tinted
        QVERIFY(isBold(jon, 1));
        QCOMPARE(cellText(jon, 2), QStringLiteral("Meyer"));  // agrees, whatever the case and spaces
        QVERIFY(!isBold(jon, 2));
        const QColor differs = jon.siblingAtColumn(1).data(Qt::BackgroundRole).value<QColor>();
        const QColor agrees = jon.siblingAtColumn(2).data(Qt::BackgroundRole).value<QColor>();
        QVERIFY(differs.isValid() && agrees.isValid() && differs != agrees);
        // A town on one side only is no difference.
        const QModelIndex john = memberIndex(tree, QStringLiteral("11"));
        QCOMPARE(cellText(john, 3), QStringLiteral("Bonn"));
        QVERIFY(!isBold(john, 3));
        QVERIFY(!john.siblingAtColumn(3).data(Qt::BackgroundRole).isValid());
        QCOMPARE(cellText(jon, 3), QString());
        QCOMPARE(jon.parent().data().toString(), CatalogueText(1, 303).arg(QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("90.0%")));
        // The group's title reads across the whole row.
        QVERIFY(tree->isFirstColumnSpanned(0, {}));

        clickMember(tree, QStringLiteral("11"));
        QTreeWidget *evidence = child<QTreeWidget>(&d, "tvEvidence");
        QCOMPARE(evidence->topLevelItemCount(), 3);  // first name, surname, town: what the pair carries
        QTreeWidgetItem *first = evidence->topLevelItem(0);
        QCOMPARE(first->text(3), CatalogueText(1, 323));
        QCOMPARE(first->text(4), QStringLiteral("\u22125.0"));
        QCOMPARE(first->text(5), CatalogueText(1, 331).arg(QStringLiteral("3.0%"), QStringLiteral("95.0%")));
        // Shares of pairs, said as pairs; the group's title as a sentence.
        QCOMPARE(first->text(5), QStringLiteral("found in 3.0% of duplicate pairs and 95.0% of pairs of different people"));
        QCOMPARE(jon.parent().data().toString(), QStringLiteral("Group 1: 2 contacts, probability 90.0%"));
        d.applyLanguage(4);
        QCOMPARE(evidence->topLevelItem(0)->text(5),
                 QStringLiteral("nel 3,0% delle coppie di duplicati e nel 95,0% delle coppie di persone diverse"));
        d.applyLanguage(1);
        clickMember(tree, QStringLiteral("11"));
        QCOMPARE(evidence->topLevelItem(1)->text(4), QStringLiteral("+6.5"));
        QCOMPARE(evidence->topLevelItem(2)->text(3), CatalogueText(1, 326));  // a town on one side: no evidence
        // Every reason is shown whole (the table scrolls), not cut at the
        // table's edge, also where the table is narrow.
        evidence->setFixedWidth(360);
        QApplication::processEvents();
        const QAbstractItemView *view = evidence;
        QVERIFY2(evidence->header()->sectionSize(5) >= view->sizeHintForColumn(5),
                 qPrintable(QStringLiteral("%1 < %2").arg(evidence->header()->sectionSize(5)).arg(view->sizeHintForColumn(5))));
        QCOMPARE(evidence->topLevelItem(2)->text(4), QString());
        // An agreement another field already counts has no weight of its own, and says so.
        dedupe::ScoredPair implied = result.pairs[0];
        implied.level[dedupe::Town] = 0;
        implied.weight[dedupe::Town] = 0.f;
        const QList<EvidenceRow> rows = evidenceRows(list, result.model, implied, 1);
        // Names compared crossed with the first contact's names the crossed
        // ones (a surname typed over): its surname beside the other's first name.
        dedupe::ScoredPair crossed = result.pairs[0];
        crossed.swappedNames = crossed.firstCrossed = true;
        const QList<EvidenceRow> crossedRows = evidenceRows(list, result.model, crossed, 1);
        QCOMPARE(crossedRows[0].field, dedupe::FirstName);
        QCOMPARE(crossedRows[0].valueA, list.records[crossed.a].fields[2]);
        QCOMPARE(crossedRows[0].valueB, list.records[crossed.b].fields[1]);
        QCOMPARE(crossedRows[1].valueA, list.records[crossed.a].fields[1]);
        QCOMPARE(crossedRows[1].valueB, list.records[crossed.b].fields[2]);
        QCOMPARE(rows[2].field, dedupe::Town);
        QCOMPARE(rows[2].level, CatalogueText(1, 321));
        QCOMPARE(rows[2].reason, CatalogueText(1, 345));
        // A slip held to what exact agreement weighs says so: its shares alone
        // would promise more than the weight shown.
        dedupe::Model capped = result.model;
        capped.m[dedupe::Surname][0] = 0.6;
        capped.u[dedupe::Surname][0] = 0.4;
        capped.m[dedupe::Surname][1] = 0.3;
        capped.u[dedupe::Surname][1] = 0.01;
        dedupe::ScoredPair slip = result.pairs[0];
        slip.level[dedupe::Surname] = 1;
        slip.weight[dedupe::Surname] = float(dedupe::levelWeight(capped, dedupe::Surname, 0));
        for (int language = 1; language <= 5; ++language)
            QCOMPARE(evidenceRows(list, capped, slip, language)[1].reason,
                     CatalogueText(language, 348).arg(CatalogueText(language, 331).arg(
                         percentText(language, 0.3), percentText(language, 0.01))));
        // A weight set by how rare the value is says so too.
        dedupe::ScoredPair rare = result.pairs[0];
        rare.level[dedupe::Surname] = 0;
        rare.weight[dedupe::Surname] = float(dedupe::heldWeight(result.model, dedupe::Surname, 0) + 3.0);
        for (int language = 1; language <= 5; ++language)
            QCOMPARE(evidenceRows(list, result.model, rare, language)[1].reason,
                     CatalogueText(language, 349).arg(CatalogueText(language, 331).arg(
                         percentText(language, result.model.m[dedupe::Surname][0]),
                         percentText(language, result.model.u[dedupe::Surname][0]))));
        // A place left out because a household shares it says that instead,
        // where the list holds households; in one that holds none, one
        // surname at one address is the same person's.
        dedupe::ScoredPair atHome = implied;
        atHome.level[dedupe::FirstName] = std::int8_t(result.model.levels[dedupe::FirstName] - 1);
        atHome.level[dedupe::Surname] = 0;
        dedupe::Model model = result.model;
        for (const bool households : {true, false}) {
            model.households = households;
            for (int language = 1; language <= 5; ++language)
                QCOMPARE(evidenceRows(list, model, atHome, language)[2].reason,
                         CatalogueText(language, households ? 347 : 345));
        }
        // The level text of one field of a pair's evidence.
        const auto levelText = [&shown = list, &model = result.model](const dedupe::ScoredPair &pair,
                                                                       dedupe::Field field, int language) {
            const QList<EvidenceRow> rows = evidenceRows(shown, model, pair, language);
            const auto row
                = std::find_if(rows.begin(), rows.end(), [&](const EvidenceRow &r) { return r.field == field; });
            return row == rows.end() ? QStringLiteral("(no row)") : row->level;
        };
        // A shared mobile number is said to be one, in every language; a shared
        // landline agrees exactly. A street alike with a house number left out
        // on one side says so.
        dedupe::ScoredPair phone = result.pairs[0];
        phone.level[dedupe::Telephone] = 0;
        phone.weight[dedupe::Telephone] = 9.7f;
        dedupe::ScoredPair street = result.pairs[0];
        street.level[dedupe::Address] = 1;
        street.weight[dedupe::Address] = 0.4f;
        for (int language = 1; language <= 5; ++language) {
            QCOMPARE(levelText(phone, dedupe::Telephone, language), CatalogueText(language, 346));
            QCOMPARE(levelText(street, dedupe::Address, language), CatalogueText(language, 341));
        }
        phone.level[dedupe::Telephone] = 1;
        QCOMPARE(levelText(phone, dedupe::Telephone, 1), CatalogueText(1, 321));

        // The number box moves the threshold; a weak pair joins below it.
        QDoubleSpinBox *number = child<QDoubleSpinBox>(&d, "spnThreshold");
        number->setFocus();
        number->selectAll();
        QTest::keyClicks(number, QStringLiteral("25"));
        QTest::keyClick(number, Qt::Key_Enter);
        QCOMPARE(clusterIds(d), (QStringList{"10,11", "12,13"}));

        d.applyLanguage(3);
        QCOMPARE(child<QLabel>(&d, "lblSummary")->text(), CatalogueText(3, 302).arg(QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("4")));
        QCOMPARE(number->text(), QStringLiteral("25,0 %"));
        QCOMPARE(child<QPushButton>(&d, "btnTakeOut")->text(), CatalogueText(3, 307));
    }

    // A screen reader names the threshold's number box and both trees by
    // their labels, in the chosen language.
    void theNumberBoxAndTreesAreNamedForAScreenReader()
    {
        FakeEngine engine;
        TfrmListDupes d(engine);
        const auto [list, result] = handMadeResult();
        d.showResult(list, result);
        d.show();
        const auto name = [&d](const char *control) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(child<QWidget>(&d, control));
            return iface ? iface->text(QAccessible::Name) : QString();
        };
        const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
        for (int language : {2, 1}) {
            d.applyLanguage(language);
            const struct {
                const char *control;
                int key;
            } named[] = {{"spnThreshold", 300}, {"tvClusters", 314}, {"tvEvidence", 315}};
            for (const auto &n : named) {
                QString caption = CatalogueText(language, n.key).remove(mnemonic).trimmed();
                caption.chop(1);  // the colon
                QCOMPARE(name(n.control), caption.trimmed());
            }
        }
    }

    void theWindowWorksFromTheKeyboard()
    {
        FakeEngine engine;
        TfrmListDupes d(engine);
        // Every re-forming below keeps the groups a well-formed tree for the view.
        QAbstractItemModelTester tester(d.tvClusters()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        const auto [list, result] = handMadeResult();
        d.showResult(list, result);
        d.show();
        QApplication::setActiveWindow(&d);
        QVERIFY(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(&d, Qt::Key_T, Qt::AltModifier);  // &Threshold
        QCOMPARE(QApplication::focusWidget(), child<QSlider>(&d, "tbThreshold"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QCOMPARE(d.threshold(), 0.3);
        QCOMPARE(clusterIds(d), (QStringList{"10,11", "12,13"}));
        QTest::keyClick(&d, Qt::Key_U, Qt::AltModifier);  // Gro&ups
        QCOMPARE(QApplication::focusWidget(), d.tvClusters());
        QCOMPARE(d.tvClusters()->currentIndex().data().toString(), QStringLiteral("10"));
        QTest::keyClick(d.tvClusters(), Qt::Key_Down);
        QTest::keyClick(d.tvClusters(), Qt::Key_Delete);  // takes 11 out
        QCOMPARE(clusterIds(d), QStringList{"12,13"});
        // A button's mnemonic clicks it as a short press does: a moment later.
        QTest::keyClick(&d, Qt::Key_N, Qt::AltModifier);  // &Not the same person: 12 and 13
        QTRY_VERIFY(clusterIds(d).isEmpty());
        QCOMPARE(child<QLabel>(&d, "lblSummary")->text(), CatalogueText(1, 194));
        QTest::keyClick(&d, Qt::Key_C, Qt::AltModifier);  // &Close
        QTRY_VERIFY(!d.isVisible());
        QVERIFY(d.chosenId().isEmpty());
    }

    // Which values agree is worked out for the groups on screen and forgotten
    // for the rest; a group scrolled back to is marked as it was.
    void marksStayRightForGroupsScrolledAwayAndBack()
    {
        constexpr int kGroups = 3000;
        dedupe::ListInput list;
        QList<dedupe::Cluster> clusters;
        for (int g = 0; g < kGroups; ++g) {
            for (int k = 0; k < 2; ++k) {
                dedupe::Record r;
                r.id = QString::number(2 * g + k + 1);
                r.fields[1] = QStringLiteral("Ada");
                r.fields[2] = g % 3 == 0 && k == 1 ? QStringLiteral("Quill%1").arg(g) : QStringLiteral("Quill");
                list.records.append(r);
            }
            clusters.append({{2 * g, 2 * g + 1}, {}, 0.9f});
        }
        ClusterModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.setList(&list, 1);
        model.setClusters(clusters);
        QCOMPARE(model.rowCount(), kGroups);
        QCOMPARE(model.memberCount(), 2 * kGroups);
        const auto check = [&](int g) {
            const QModelIndex second = model.index(1, 2, model.index(g, 0));
            const QString expected = g % 3 == 0 ? ClusterModel::kDiffersMark + QStringLiteral(" Quill%1").arg(g)
                                                : QStringLiteral("Quill");
            QCOMPARE(second.data().toString(), expected);
            QCOMPARE(second.data(Qt::FontRole).value<QFont>().bold(), g % 3 == 0);
            QCOMPARE(model.index(1, 1, model.index(g, 0)).data().toString(), QStringLiteral("Ada"));
            QCOMPARE(second.data(ClusterModel::MemberRole).toInt(), 2 * g + 1);
        };
        for (int g = 0; g < kGroups; ++g)
            check(g);
        for (int g = kGroups - 1; g >= 0; g -= 7)
            check(g);
        QCOMPARE(model.indexOfMember(2 * 1234 + 1), model.index(1, 0, model.index(1234, 0)));
        QVERIFY(!model.indexOfMember(2 * kGroups).isValid());
    }

    void aListOfNoneOrOneContactHasNoGroups_data()
    {
        QTest::addColumn<int>("count");
        QTest::addRow("none") << 0;
        QTest::addRow("one") << 1;
    }
    void aListOfNoneOrOneContactHasNoGroups()
    {
        QFETCH(int, count);
        CaptureHarness h(contacts(count));
        h.page.listSearchThreads = 1;
        h.click("sbFindDuplicates");
        TfrmListDupes &d = *h.page.listDupes();
        QTRY_VERIFY(d.hasResult() && !d.isSearching());
        QVERIFY(d.clusters().isEmpty());
        QCOMPARE(child<QLabel>(&d, "lblSummary")->text(), CatalogueText(1, 194));
        QVERIFY(!child<QPushButton>(&d, "btnGoto")->isEnabled());
        QVERIFY(!child<QPushButton>(&d, "btnNotSame")->isEnabled());
        // Resizable: it may grow with the screen, its lists with it.
        const int treeHeight = d.tvClusters()->height();
        d.resize(d.width() + 200, d.height() + 300);
        QTRY_VERIFY(d.tvClusters()->height() > treeHeight);
        QTest::keyClick(&d, Qt::Key_Escape);
        QVERIFY(!d.isVisible());
        QVERIFY(h.grid()->isEnabled());
    }

    void everyLanguageGivesEachControlItsOwnMnemonic()
    {
        FakeEngine engine;
        TfrmListDupes d(engine);
        for (int language = 1; language <= 5; ++language) {
            d.applyLanguage(language);
            QStringList keys;
            for (QPushButton *b : d.findChildren<QPushButton *>())
                if (!b->shortcut().isEmpty())
                    keys.append(b->shortcut().toString());
            for (QLabel *l : d.findChildren<QLabel *>())
                if (l->buddy())
                    keys.append(QKeySequence::mnemonic(l->text()).toString());
            QCOMPARE(keys.size(), 13);
            QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
        }
    }

    void numbersAreWrittenAsTheLanguageWritesThem()
    {
        const QStringList expected = {"2,741", "2\u202f741", "2.741", "2.741", "2741"};
        for (int language = 1; language <= 5; ++language)
            QCOMPARE(localeOf(language).toString(2741), expected[language - 1]);
        QCOMPARE(percentText(2, 0.5), QStringLiteral("50,0 %"));
        QCOMPARE(percentText(1, 0.00012), QStringLiteral("0.012%"));
    }

    void theOpenedListsOtherColumnsFollowAddAmendAndDelete()
    {
        RealProgram p;
        p.open(kPeople);
        p.field("txtTown")->setText(QStringLiteral("Oxley"));
        // Contact 1: its names match others of the list (it has no company to
        // compare), and it is updated all the same.
        auto shown = answerModal(QStringLiteral("sbIgnoreUpdate"));
        p.click("sbUpdate");
        QVERIFY(*shown);
        p.click("sbNext");
        p.click("sbDelete");  // contact 2
        p.click("sbLast");
        p.field("txtFirstName")->setText(QStringLiteral("Zebedee"));
        p.field("txtSurname")->setText(QStringLiteral("Quartermaine"));
        p.field("txtCompanyName")->setText(QStringLiteral("Quartermaine Lenses"));
        p.click("sbAdd");
        QVERIFY(p.wf.boxes.isEmpty());
        const dedupe::ListInput input = listInputOf(*p.page->sgDemo(), p.page->openedList(), 1);
        QCOMPARE(input.records.size(), kPeopleCount);
        QCOMPARE(input.records[0].fields[7], QStringLiteral("Oxley"));
        QCOMPARE(input.records[0].extra, (QStringList{"1970-05-15", "C44672"}));
        QCOMPARE(input.records[1].id, QStringLiteral("3"));
        QVERIFY(!p.page->openedList().byId.contains(QStringLiteral("2")));
        QCOMPARE(input.records.back().id, QString::number(kPeopleCount + 1));
        QCOMPARE(input.records.back().extra, (QStringList{QString(), QString()}));
        // The list has no company column: the company typed since is written under the program's name.
        QCOMPARE(input.header.back(), QStringLiteral("CompanyName"));
        QCOMPARE(input.headerSource.back(), 4);
        const QByteArray written = dedupe::formatDeduplicated(input, {});
        QVERIFY(written.contains("Quartermaine Lenses"));
        QVERIFY(written.startsWith("\xEF\xBB\xBFTitle,First name,Surname,"));
    }

    // The store of the opened list follows the grid's contacts by ID: amended
    // contacts keep their extra values, new ones have none, deleted ones go.
    void extraColumnsFollowTheirContacts()
    {
        CaptureHarness h(contacts(3));
        ContactList file;
        for (int i = 0; i < 3; ++i) {
            contact::Fields f;
            f[1] = QStringLiteral("First %1").arg(i + 1);
            f[2] = QStringLiteral("Surname %1").arg(i + 1);
            file.contacts.append(f);
            file.languages.append(i == 1 ? 3 : 0);
            file.extras.append({QStringLiteral("19%1-01-01").arg(60 + i)});
        }
        file.extraHeaders = {QStringLiteral("Date of birth")};
        file.extraKinds = {dedupe::ExtraKind::DateOfBirth};
        const OpenedList opened = OpenedList::fromFile(QStringLiteral("/x/list.csv"), file);
        QCOMPARE(opened.fileName, QStringLiteral("list.csv"));
        h.click("sbNext");
        h.edit("txtTown")->setText(QStringLiteral("Oxley"));
        h.click("sbUpdate");  // amend contact 2
        h.click("sbFirst");
        h.click("sbDelete");  // delete contact 1
        h.click("sbLast");
        h.type(QStringLiteral("New"), QStringLiteral("Person"), QString());
        h.click("sbAdd");
        const dedupe::ListInput input = listInputOf(*h.grid(), opened, 2);
        QCOMPARE(input.engineLanguage, 2);
        QCOMPARE(input.extraHeaders, QStringList{"Date of birth"});
        QCOMPARE(input.records.size(), 3);
        QCOMPARE(input.records[0].id, QStringLiteral("2"));
        QCOMPARE(input.records[0].fields[7], QStringLiteral("Oxley"));
        QCOMPARE(input.records[0].extra, QStringList{"1961-01-01"});
        QCOMPARE(input.records[0].language, 3);
        QCOMPARE(input.records[1].extra, QStringList{"1962-01-01"});
        QCOMPARE(input.records[2].id, QStringLiteral("4"));
        QCOMPARE(input.records[2].extra, QStringList{QString()});
        QCOMPARE(input.records[2].language, 0);
    }
};

QTEST_MAIN(TestListResults)
#include "test_list_results.moc"
