#pragma once
// The wait cursor while a step the user started runs on the window's thread
// (the groups of a large list re-formed, its files written). Put back however
// the step ends: a failure's box is shown with the ordinary cursor.
#include <QApplication>
#include <QCursor>

namespace tarnwick::ui {

class BusyCursor {
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

}  // namespace tarnwick::ui
