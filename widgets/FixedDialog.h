#pragma once
// Base of the program's dialogs: fixed size, close box only, centred on the
// main window, created once and shown modally whenever needed. A resizable
// one starts at its given size and may grow or be maximised.
#include <QDialog>

namespace tarnwick::ui {

class FixedDialog : public QDialog {
    Q_OBJECT
public:
    enum class Sizing { Fixed, Resizable };
    FixedDialog(const char *objectName, const QString &caption, const QSize &clientSize, QWidget *parent,
                Sizing sizing = Sizing::Fixed);

    // Re-labels the dialog in a language; each dialog adds its own controls.
    virtual void applyLanguage(int language) = 0;

protected:
    void showEvent(QShowEvent *event) override;
};

}  // namespace tarnwick::ui
