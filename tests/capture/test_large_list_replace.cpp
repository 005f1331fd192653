// A large contact list read by a screen reader, then replaced by a small one:
// the grid drops the old rows in one reset, so the cells the accessibility
// bridge holds cost nothing row by row. How long it takes is capture_bench's figure.
#include "../support/TestFiles.h"
#include "CaptureHarness.h"

#include "widgets/StringTableModel.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QSignalSpy>

using namespace tarnwick;
using namespace tarnwick::testing;

namespace {

constexpr int kLargeList = 50000;

void writeList(const QString &path, int contacts)
{
    QByteArray csv("Title,First name,Surname,Company,Town\r\n");
    for (int i = 1; i <= contacts; ++i)
        csv += QStringLiteral("Mr,First%1,Surname%1,Company %1,Town %2\r\n").arg(i).arg(i % 97).toLatin1();
    writeRaw(path, csv);
}

}  // namespace

class TestLargeListReplace : public QObject {
    Q_OBJECT
private slots:
    void init() { CurrentLanguage = CatalogueLanguage = 1; }
    void cleanup() { QAccessible::setActive(false); }

    void replacingAListTheScreenReaderReadIsOneReset()
    {
        WorkingFolder wf;
        CaptureHarness h(contacts(3));
        const QString large = wf.path(QStringLiteral("large.csv"));
        const QString small = wf.path(QStringLiteral("small.csv"));
        writeList(large, kLargeList);
        writeList(small, 3);

        QAccessible::setActive(true);
        QString path = large;
        h.page.askListPath = [&path] { return path; };
        h.click("sbOpenList");
        QCOMPARE(h.grid()->rowCount(), kLargeList + 2);

        // The screen reader walks down the list, reading the cells it passes.
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(h.grid());
        QVERIFY(table && table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), kLargeList + 1);
        for (int row = 0; row < kLargeList; row += 5)
            for (int column = 0; column < 4; ++column)
                QVERIFY(!table->tableInterface()->cellAt(row, column)->text(QAccessible::Name).isNull());
        QCOMPARE(table->tableInterface()->cellAt(kLargeList - 1, 2)->text(QAccessible::Name),
                 QStringLiteral("First%1").arg(kLargeList));
        const auto *model = qobject_cast<const StringTableModel *>(h.grid()->model());
        QVERIFY(model->persistentIndexCount() >= kLargeList / 5 * 4);

        QSignalSpy removals(model, &QAbstractItemModel::rowsAboutToBeRemoved);
        QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        path = small;
        h.click("sbOpenList");

        QCOMPARE(resets.count(), 1);
        QCOMPARE(removals.count(), 0);
        QVERIFY2(model->persistentIndexCount() < 10, qPrintable(QString::number(model->persistentIndexCount())));
        QCOMPARE(h.grid()->rowCount(), 3 + 2);
        // The screen reader reads the new list, and the page shows its first contact.
        QCOMPARE(table->tableInterface()->rowCount(), 4);
        QCOMPARE(table->tableInterface()->cellAt(2, 2)->text(QAccessible::Name), QStringLiteral("First3"));
        QCOMPARE(h.current(), 1);
        QCOMPARE(h.text("txtFirstName"), QStringLiteral("First1"));
        QVERIFY(wf.boxes.isEmpty());
    }
};

QTEST_MAIN(TestLargeListReplace)
#include "test_large_list_replace.moc"
