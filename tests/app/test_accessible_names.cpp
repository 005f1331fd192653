// What a screen reader says for each control: the capture page's glyph
// buttons and every control of the score data editor have a name of their
// own, from their caption or hint, in the chosen language.
#include "../support/FakeEngine.h"
#include "../support/TestFiles.h"

#include "app/LanguagePage.h"
#include "app/Program.h"
#include "app/TForm1.h"
#include "capture/CapturePage.h"
#include "i18n/Catalogue.h"
#include "maintenance/PurvexOptionsBox.h"
#include "maintenance/TfrmDataFile.h"
#include "widgets/TAdvStringGrid.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <iterator>

using namespace tarnwick;
using namespace tarnwick::testing;

namespace {

// Reads the text of the given role from the widget's accessible interface; when Qt gives no
// interface the empty string comes back, so the comparison fails instead of dereferencing null.
QString accessible(QWidget *w, QAccessible::Text what = QAccessible::Name)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(what) : QString();
}

// Counts line edits, every button kind (push, tool, radio, check), combo boxes and the grid as
// controls; labels and group boxes are skipped in the name checks.
bool isControl(const QWidget *w)
{
    return qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractButton *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const TAdvStringGrid *>(w);
}

}  // namespace

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    // Each test starts in language 1, whatever the last one switched to.
    void init() { CurrentLanguage = CatalogueLanguage = 1; }

    void everyControlIsNamedInTheChosenLanguage()
    {
        WorkingFolder wf;
        // One score record, so the editor has a file to read.
        wf.writeProgramFiles(scoreRecord("a", "b", "Name"));
        FakeEngine engine;
        Program program(engine);
        TForm1 &form = program.mainWindow();
        form.show();
        form.FormActivate();
        TfrmDataFile &editor = program.dataFile();
        const char *glyphs[] = {"sbFirst", "sbPrev", "sbNext", "sbLast", "sbAdd", "sbDelete", "sbUpdate",
                                "sbSearchOptions", "sbOpenList", "sbColumnRoles", "sbFindDuplicates"};
        // Parallel to glyphs: entry i is the catalogue key of glyph i's hint, which serves as both
        // its name and its description.
        const int glyphHints[] = {128, 129, 130, 131, 132, 133, 134, 140, 164, 357, 165};

        // Language 3 first and then 1: checking 1 after a switch shows the names are refreshed on
        // each change, not only set once when built.
        for (int language : {3, 1}) {
            QTest::mouseClick(form.languagePage()->button(language), Qt::LeftButton);
            const auto text = [language](int key) { return CatalogueText(language, key); };
            for (int i = 0; i < int(std::size(glyphs)); ++i) {
                auto *b = form.capturePage()->findChild<QToolButton *>(QLatin1String(glyphs[i]));
                QCOMPARE(accessible(b), text(glyphHints[i]));
                QCOMPARE(accessible(b, QAccessible::Description), text(glyphHints[i]));
            }

            // The caption with a number added, so the two item fields never share a name.
            QCOMPARE(accessible(editor.txtItem1), text(89) + QStringLiteral(" 1"));
            QCOMPARE(accessible(editor.txtItem2), text(89) + QStringLiteral(" 2"));
            QCOMPARE(accessible(editor.sbAmend), text(134));
            QCOMPARE(accessible(editor.sgScore), text(197));
            QCOMPARE(accessible(editor.GroupBox1->txtCustom1), text(198));
            QCOMPARE(accessible(editor.GroupBox1->txtCustom1, QAccessible::Description), text(200));
            QCOMPARE(accessible(editor.GroupBox1->txtCustom2), text(199));
            // A drop-down's name is its value here; the box that switches it on describes it.
            QCOMPARE(accessible(editor.GroupBox1->cboDetermineGender, QAccessible::Description), text(72));
            QCOMPARE(accessible(editor.btnOk), text(90));
            // No control goes by its group's title; within a group no two share a name.
            QStringList titles;
            // All titles are gathered first, because a control may not take the title of any
            // group, not just its own.
            for (const QGroupBox *group : editor.findChildren<QGroupBox *>())
                titles.append(group->title());
            for (const QGroupBox *group : editor.findChildren<QGroupBox *>()) {
                QStringList names;
                // Direct children only, so a control in a nested group is compared only with that
                // group's controls.
                for (QWidget *w : group->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                    if (!isControl(w))
                        continue;
                    const QString name = accessible(w);
                    // The message gives the control's object name and the name it was found with.
                    QVERIFY2(!name.isEmpty() && !titles.contains(name), qPrintable(w->objectName() + ": " + name));
                    QVERIFY2(!names.contains(name), qPrintable(w->objectName() + ": " + name));
                    names.append(name);
                }
            }
        }
        QVERIFY(wf.boxes.isEmpty());
    }
};

QTEST_MAIN(TestAccessibleNames)
#include "test_accessible_names.moc"
