/*
 * Sets up the frame shared by the program's dialogs once, at construction, and centres each dialog
 * over its owner's top-level window every time it is shown.
 */
#include "FixedDialog.h"

#include "Panels.h"

namespace tarnwick::ui {

FixedDialog::FixedDialog(const char *objectName, const QString &caption, const QSize &clientSize, QWidget *parent,
                         Sizing sizing)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          (sizing == Sizing::Resizable ? Qt::WindowMaximizeButtonHint : Qt::WindowFlags()))
{
    setObjectName(QLatin1String(objectName));
    setWindowTitle(caption);
    setFont(baseFont());
    // Without the maximise hint a fixed dialog cannot grow; a resizable one takes clientSize only
    // as its starting size.
    if (sizing == Sizing::Fixed)
        setFixedSize(clientSize);
    else
        resize(clientSize);
    setModal(true);
}

void FixedDialog::showEvent(QShowEvent *event)
{
    // Centring happens on every show, so a main window moved since the last show is followed; a
    // dialog with no parent keeps Qt's placement.
    if (QWidget *owner = parentWidget()) {
        const QRect area = owner->window()->geometry();
        move(area.center() - rect().center());
    }
    QDialog::showEvent(event);
}

}  // namespace tarnwick::ui
