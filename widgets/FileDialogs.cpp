/*
 * Builds the open and save dialogs for CSV files as Qt's own dialog rather than the system's. Each
 * dialog gets a proxy model that writes sizes and dates in the chosen language, and filter labels
 * from the catalogue. Both kinds share one start folder kept for the run. An accepted choice moves
 * that folder to the chosen file's folder; a cancel, or a dialog returning no file, leaves it as
 * it was.
 */
#include "FileDialogs.h"

#include "LocalisedFileModel.h"
#include "i18n/Catalogue.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace tarnwick::ui {
namespace {

// A function-local static, so the folder lasts the whole run and stays empty until the first
// accepted choice.
QString &lastFolder()
{
    static QString folder;
    return folder;
}

// Keeps the folder holding the file, not the file; an empty path leaves the last folder unchanged.
void remember(const QString &path)
{
    if (!path.isEmpty())
        lastFolder() = QFileInfo(path).absolutePath();
}

// "CSV files (*.csv *.txt)" then "All files (*)", in the chosen language.
QString filters(int language, bool reading)
{
    // Reading also lists *.txt; writing offers only *.csv, the suffix that setDefaultSuffix adds.
    const QString csv = CatalogueText(language, 195) + (reading ? QStringLiteral(" (*.csv *.txt)") : QStringLiteral(" (*.csv)"));
    return csv + QStringLiteral(";;") + CatalogueText(language, 196) + QStringLiteral(" (*)");
}

}  // namespace

QString dialogStartFolder() { return lastFolder().isEmpty() ? QDir::homePath() : lastFolder(); }

QString askOpenCsvPath(QWidget *parent, int language, const QString &title)
{
    QFileDialog dialog(parent, title, dialogStartFolder(), filters(language, true));
    // A proxy model is used only by Qt's own dialog, so the native one is turned off.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog is the model's parent, so the model is deleted with the dialog when this function
    // returns.
    dialog.setProxyModel(new LocalisedFileModel(language, &dialog));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    remember(path);
    return path;
}

QString askSaveCsvPath(QWidget *parent, int language, const QString &title)
{
    // The dialog adds the suffix itself, so its overwrite question asks about
    // the file that will really be written.
    QFileDialog dialog(parent, title, dialogStartFolder(), filters(language, false));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setProxyModel(new LocalisedFileModel(language, &dialog));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    remember(path);
    return path;
}

}  // namespace tarnwick::ui
