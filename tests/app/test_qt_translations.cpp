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
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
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

// Every word an open dialog shows or says on hovering: labels, buttons, tips,
// its menus, the views' headers, the sidebar and each entry's type, with
// mnemonics dropped.
QSet<QString> dialogWords(QFileDialog *dialog)
{
    QSet<QString> words;
    const auto add = [&words](QString text) {
        text.remove(QLatin1Char('&'));
        if (text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{3}"))))
            words.insert(text);
    };
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        add(w->toolTip());
        add(w->whatsThis());
        if (auto *label = qobject_cast<QLabel *>(w))
            add(label->text());
        if (auto *button = qobject_cast<QAbstractButton *>(w))
            add(button->text());
        for (QAction *action : w->actions())
            add(action->text());
    }
    for (QAction *action : dialog->findChildren<QAction *>())
        add(action->text());
    for (const char *name : {"treeView", "listView", "sidebar"}) {
        auto *view = dialog->findChild<QAbstractItemView *>(QLatin1String(name));
        if (!view)
            continue;
        const QAbstractItemModel *model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int c = 0; c < model->columnCount(root); ++c)
            add(model->headerData(c, Qt::Horizontal).toString());
        for (int row = 0; row < model->rowCount(root); ++row)
            for (int c = 0; c < model->columnCount(root); ++c) {
                add(model->index(row, c, root).data().toString());
                add(model->index(row, c, root).data(Qt::ToolTipRole).toString());
            }
    }
    return words;
}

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

    // The file dialogs in the four other languages hold no English word Qt's
    // own translations leave: a folder's type, tips and menu entries included.
    void fileDialogsHoldNoEnglishWord()
    {
        WorkingFolder wf;
        wf.writeProgramFiles(scoreRecord("a", "b", "Name"));
        QVERIFY(QDir(wf.path({})).mkdir(QStringLiteral("adir")));
        writeRaw(wf.path(QStringLiteral("list.csv")), "First name\nAnna\n");
        writeRaw(wf.path(QStringLiteral("notes.txt")), "x");
        FakeEngine engine;
        TForm1 form(engine);
        form.show();
        form.FormActivate();
        const auto shown = [&](int language, bool save) {
            QTest::mouseClick(form.languagePage()->button(language), Qt::LeftButton);
            QSet<QString> words;
            QTimer::singleShot(0, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                dialog->setDirectory(wf.path({}));
                dialog->setViewMode(QFileDialog::Detail);
                auto *view = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
                // The folder and the list; the open dialog also lists the text file.
                QTRY_COMPARE(view->model()->rowCount(view->rootIndex()), save ? 2 : 3);
                words = dialogWords(dialog);
                dialog->reject();
            });
            const QString title = QStringLiteral("T");
            if (save)
                ui::askSaveCsvPath(&form, language, title);
            else
                ui::askOpenCsvPath(&form, language, title);
            return words;
        };
        // Words that are the same in English and the language.
        const QHash<int, QSet<QString>> alike = {
            {2, {QStringLiteral("Type")}},
            {3, {QStringLiteral("Name"), QStringLiteral("Computer")}},
            {4, {QStringLiteral("Computer")}},
            {5, {}},
        };
        for (bool save : {false, true}) {
            const QSet<QString> english = shown(1, save);
            QVERIFY(english.contains(QStringLiteral("Folder")));
            for (int language = 2; language <= 5; ++language) {
                QSet<QString> left = shown(language, save) & english;
                left -= alike.value(language);
                // Names of files and folders, paths, and sizes as the language
                // writes them ("16 bytes" in Spanish too) are no English words.
                for (const QString &own : {QStringLiteral("adir"), QStringLiteral("list.csv"), QStringLiteral("notes.txt"),
                                           QDir(wf.path({})).dirName(), QDir::home().dirName()})
                    left.remove(own);
                for (const char *file : {"list.csv", "notes.txt"})
                    left.remove(languageLocale(language).formattedDataSize(QFileInfo(wf.path(QLatin1String(file))).size()));
                QStringList words(left.begin(), left.end());
                words.removeIf([](const QString &w) { return w.contains(u'/'); });
                words.sort();
                QVERIFY2(words.isEmpty(), qPrintable(QStringLiteral("language %1, %2 dialog: %3")
                                                          .arg(language)
                                                          .arg(save ? u"save"_qs : u"open"_qs, words.join(u" | "_qs))));
            }
        }
        QTest::mouseClick(form.languagePage()->button(1), Qt::LeftButton);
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
