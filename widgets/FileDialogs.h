#pragma once
// The file dialogs of the contact-list features. They open in the user's home
// folder, then wherever the user last chose a file during this run.
#include <QString>

class QWidget;

namespace tarnwick::ui {

// A CSV or text file to read; empty when the user cancels.
QString askOpenCsvPath(QWidget *parent, int language, const QString &title);

// A CSV file to write; ".csv" is added when the typed name has no extension.
// Empty when the user cancels.
QString askSaveCsvPath(QWidget *parent, int language, const QString &title);

// The folder the next dialog starts in.
QString dialogStartFolder();

}  // namespace tarnwick::ui
