#pragma once
// Telling the user, at the field, why something typed was not taken or will
// not be used: a balloon by the field, kept as the field's tooltip until the
// notice is cleared (its own tooltip comes back then). The balloon covers no
// control of the window and lets every click through, so the next click,
// wherever it goes, does what it would have done without it.
#include <QString>

class QLineEdit;
class QWidget;

namespace tarnwick::ui {

void showInputNotice(QWidget *field, const QString &text);
void clearInputNotice(QWidget *field);
// The balloon of a window, while it shows; null otherwise.
QWidget *shownInputNotice(const QWidget *window);

// For a field whose text goes to the engine: a notice names the characters
// the engine cannot read (in the language current when they were typed), and
// goes once they are gone.
void watchEngineText(QLineEdit *field);

}  // namespace tarnwick::ui
