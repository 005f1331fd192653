#pragma once
// The whole program on the real engine, started in a copy of the shipped data
// files, with the capture page shown; and the close a window manager sends.
#include "../support/TestFiles.h"

#include "app/Program.h"
#include "app/TForm1.h"
#include "capture/CapturePage.h"
#include "engine/VeskorEngine.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <optional>

class QWindow;

// The window system's entry for a close request (the title bar's close box
// through the window manager). Qt exports it for platform plugins; its header
// is not installed, so the one function a test needs is declared here.
class QWindowSystemInterface {
public:
    struct SynchronousDelivery {};
    template <typename Delivery>
    static bool handleCloseEvent(QWindow *window);
};

namespace tarnwick::testing {

// What the close box does: the request goes through the window system, where
// Qt drops it while a modal window blocks the window.
inline void closeAsTheUserDoes(QWidget *window)
{
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
}

inline void copyShippedDataFiles(const WorkingFolder &wf)
{
    const QDir run(QStringLiteral(TARNWICK_RUN_DIR));
    for (const QString &name : run.entryList({QStringLiteral("*.dta")}, QDir::Files))
        QFile::copy(run.filePath(name), wf.path(name));
}

struct RealProgram {
    WorkingFolder wf;
    VeskorEngine engine;
    std::optional<Program> program;
    TForm1 *form = nullptr;
    CapturePage *page = nullptr;

    RealProgram()
    {
        copyShippedDataFiles(wf);
        program.emplace(engine);
        form = &program->mainWindow();
        form->show();
        form->FormActivate();
        form->pages()->setCurrentIndex(2);
        page = form->capturePage();
    }
    ~RealProgram()
    {
        program.reset();
        engine.finish();
    }
    void click(const char *name) const
    {
        QTest::mouseClick(page->findChild<QAbstractButton *>(QLatin1String(name)), Qt::LeftButton);
    }
    QLineEdit *field(const char *name) const { return page->findChild<QLineEdit *>(QLatin1String(name)); }
    // Opens a list file through the capture page's button.
    void open(const QString &path)
    {
        page->askListPath = [path] { return path; };
        click("sbOpenList");
    }
};

}  // namespace tarnwick::testing
