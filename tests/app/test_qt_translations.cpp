// Qt's own texts follow the language chosen on the language page: the
// standard buttons, the file dialog and its question before overwriting.
#include "../support/FakeEngine.h"
#include "../support/TestFiles.h"

#include "app/LanguagePage.h"
#include "app/QtTranslations.h"
#include "app/TForm1.h"
#include "i18n/LanguageLocale.h"
#include "widgets/FileDialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

using namespace tarnwick;
using namespace tarnwick::testing;

namespace {

QString cancelText(const QDialogButtonBox &box) { return box.button(QDialogButtonBox::Cancel)->text(); }

}  // namespace

class TestQtTranslations : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        CurrentLanguage = CatalogueLanguage = 1;
        for (const char *code : {"fr", "de", "it", "es"})
            if (!QFile::exists(QtTranslations::folder() + QStringLiteral("/qtbase_%1.qm").arg(QLatin1String(code))))
                QSKIP("Qt's translations are not installed (Debian package qt6-translations-l10n)");
    }

    void standardButtonsFollowTheChosenLanguage()
    {
        WorkingFolder wf;
        wf.writeProgramFiles(scoreRecord("a", "b", "Name"));
        FakeEngine engine;
        TForm1 form(engine);
        form.show();
        form.FormActivate();
        QDialogButtonBox shown(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        shown.show();
        QCOMPARE(cancelText(shown), QStringLiteral("Cancel"));

        const struct {
            int language;
            const char *cancel;
        } cases[] = {{2, "Annuler"}, {3, "Abbrechen"}, {4, "Annulla"}, {5, "Cancelar"}, {1, "Cancel"}};
        for (const auto &c : cases) {
            QTest::mouseClick(form.languagePage()->button(c.language), Qt::LeftButton);
            QCOMPARE(CurrentLanguage, c.language);
            QCoreApplication::processEvents();  // Qt tells its windows of the new translation
            // A box made now, and one that was showing during the switch.
            QCOMPARE(cancelText(QDialogButtonBox(QDialogButtonBox::Cancel)), QLatin1String(c.cancel));
            QCOMPARE(cancelText(shown), QLatin1String(c.cancel));
            // Sizes and dates in Qt's own windows (the file dialogs) too.
            QCOMPARE(QLocale().language(), languageLocale(c.language).language());
        }
        QVERIFY(wf.boxes.isEmpty());
    }

    // The save dialog of a report in French: its buttons, and the question it
    // asks before it writes over a file the user typed.
    void theSaveDialogAndItsOverwriteQuestion()
    {
        WorkingFolder wf;
        wf.writeProgramFiles(scoreRecord("a", "b", "Name"));
        const QString existing = wf.path(QStringLiteral("rapport.csv"));
        writeRaw(existing, "old");
        FakeEngine engine;
        TForm1 form(engine);
        form.show();
        form.FormActivate();
        QTest::mouseClick(form.languagePage()->button(2), Qt::LeftButton);

        QString dialogCancel, question, questionNo;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialogCancel = cancelText(*dialog->findChild<QDialogButtonBox *>());
            // The file listed with its size as French writes it.
            dialog->setDirectory(QFileInfo(existing).absolutePath());
            auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
            QVERIFY(view);
            auto sizeShown = [view] {
                const QAbstractItemModel *files = view->model();
                for (int row = 0; row < files->rowCount(view->rootIndex()); ++row)
                    if (files->index(row, 0, view->rootIndex()).data().toString() == QLatin1String("rapport.csv"))
                        return files->index(row, 1, view->rootIndex()).data().toString();
                return QString();
            };
            QTRY_COMPARE(sizeShown(), languageLocale(2).formattedDataSize(3));
            QVERIFY(languageLocale(2).formattedDataSize(3) != QLocale(QLocale::English).formattedDataSize(3));
            // The question comes up while the dialog is still open.
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box);
                question = box->text();
                questionNo = box->button(QMessageBox::No)->text();
                QTest::mouseClick(box->button(QMessageBox::No), Qt::LeftButton);
                QApplication::activeModalWidget()->close();
            });
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(existing);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QCOMPARE(ui::askSaveCsvPath(&form, 2, QStringLiteral("Enregistrer le rapport")), QString());
        QCOMPARE(dialogCancel, QStringLiteral("Annuler"));
        QVERIFY2(question.contains(QStringLiteral("existe d\u00e9j\u00e0")), qPrintable(question));
        QCOMPARE(questionNo, QStringLiteral("&Non"));
    }
};

QTEST_MAIN(TestQtTranslations)
#include "test_qt_translations.moc"
