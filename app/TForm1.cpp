/*
 * Builds the main window with its four tabs, status bar and a 100 ms timer, then runs FormCreate
 * to load the demo data and the first scores. The first activation, or failing that the first
 * show, applies language 1. Later language buttons go through ApplyLanguage, which reloads the
 * score category before re-captioning the window, its pages, Qt's own texts and the registered
 * dialogs. While the language tab is shown, the timer copies the language page's pressed button
 * into the engine language. Closing and destruction stop background work before the engine
 * finishes.
 */
#include "TForm1.h"

#include "app/LanguagePage.h"
#include "i18n/AboutText.h"
#include "i18n/Catalogue.h"
#include "capture/CapturePage.h"
#include "core/DtaFile.h"
#include "core/ScoreRecord.h"
#include "engine/Engine.h"
#include "score/ScorePage.h"
#include "widgets/FixedDialog.h"
#include "widgets/HandlerGuard.h"
#include "widgets/Messages.h"
#include "widgets/Panels.h"
#include "widgets/Pictures.h"

#include <QComboBox>
#include <QLabel>
#include <QEvent>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

namespace tarnwick {
namespace {

// One about-pane name per language: language 1..5 maps to index 0..4, and buildAboutPage reads
// exactly five entries.
constexpr const char *kAboutNames[] = {"reEnglish", "reFrench", "reGerman", "reItalian", "reSpanish"};
const QString kDemoDataFile = QStringLiteral("DemoData.dta");

}  // namespace

TForm1::TForm1(Engine &engine, QWidget *parent) : QMainWindow(parent), m_engine(engine)
{
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(Messages::kProgramTitle);
    setWindowIcon(ui::svgIcon(QStringLiteral("icon")));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(ui::baseFont());

    auto *client = new QWidget(this);
    QFrame *panel2 = ui::panel(client, QRect(0, 0, 654, 498), ui::Bevel::Lowered);
    panel2->setObjectName(QStringLiteral("Panel2"));
    m_pages = new QTabWidget(panel2);
    m_pages->setObjectName(QStringLiteral("pcTarnwick"));
    m_pages->setGeometry(5, 5, 644, 488);

    m_languagePage = new LanguagePage;
    m_scorePage = new ScorePage(m_engine, m_state);
    m_scorePage->setPageControl(m_pages);
    m_capturePage = new CapturePage(m_engine, m_state);
    m_pages->addTab(m_languagePage, QStringLiteral("Language Selection"));
    m_pages->addTab(m_scorePage, QStringLiteral("DataPurvex Process"));
    m_pages->addTab(m_capturePage, QStringLiteral("Data Capture Demo"));
    m_pages->addTab(buildAboutPage(), QStringLiteral("About"));
    setCentralWidget(client);

    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    status->setFixedHeight(21);
    setStatusBar(status);
    // The capture page's list-name label sits in the status bar and stretches over its width.
    status->addWidget(m_capturePage->lblListName(), 1);
    m_capturePage->lblListName()->show();
    setFixedSize(654, 519);

    connect(m_languagePage, &LanguagePage::languageButtonClicked, this,
            [this](int language) { guarded(this, [&] { languageButtonClick(language); }); });

    m_tmrFlag = new QTimer(this);
    m_tmrFlag->setObjectName(QStringLiteral("tmrFlag"));
    m_tmrFlag->setInterval(100);
    connect(m_tmrFlag, &QTimer::timeout, this, [this] { guarded(this, [this] { tmrFlagTimer(); }); });
    m_tmrFlag->start();

    // A failure part-way leaves the window with whatever the completed steps set up.
    guarded(this, [this] { FormCreate(); });
}

TForm1::~TForm1()
{
    // No worker may still be inside the engine when it lets go of its dictionaries.
    m_capturePage->stopBackgroundWork();
    // Lists go with m_state; the engine lets go of what it holds.
    m_engine.finish();
}

QWidget *TForm1::buildAboutPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("TabSheet4"));
    // All five panes share one geometry and only the first is visible, so ShowAboutText switches
    // between them by visibility alone.
    for (int i = 0; i < 5; ++i) {
        auto *re = new QTextEdit(page);
        re->setObjectName(QLatin1String(kAboutNames[i]));
        re->setGeometry(0, 0, 636, 460);
        re->setReadOnly(true);
        re->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        re->setLineWrapMode(QTextEdit::WidgetWidth);
        re->setFont(ui::baseFont());
        // loadAboutText takes the 1-based language number, hence i + 1.
        re->setPlainText(loadAboutText(i + 1).join(QLatin1Char('\n')));
        re->setVisible(i == 0);
        m_about[i] = re;
    }
    return page;
}

void TForm1::FormCreate()
{
    for (QTextEdit *re : m_about)
        FormatAboutText(re);
    m_pages->setCurrentIndex(0);
    m_state.SearchOptions = DuplicateSearchOptions{};
    // The demo lines are read before BuildContactGrid, which fills the grid from them.
    m_state.DemoLines = TextLines(readDtaFile(kDemoDataFile));
    m_state.TargetScores = {};
    m_state.ShownScores = {};
    // The sbNames button is pressed so the page's down button matches the category loaded next.
    m_scorePage->findChild<QWidget *>(QStringLiteral("sbNames"))->setProperty("checked", true);
    m_scorePage->LoadScoreCategory(ScoreRecord::kName);
    m_scorePage->rescoreInitialData();
    m_capturePage->BuildContactGrid();
}

bool TForm1::event(QEvent *e)
{
    const bool result = QMainWindow::event(e);
    // Qt's own handling runs first; m_activated limits FormActivate to one call, whichever of
    // activation or show arrives first.
    if (e->type() == QEvent::WindowActivate && !m_activated)
        guarded(this, [this] { FormActivate(); });
    else if (e->type() == QEvent::Show && !m_activated)
        // Without a window manager no activation may ever come; the first
        // show stands in for it.
        QTimer::singleShot(0, this, [this] {
            // Checked again inside the deferred call because a WindowActivate may already have run
            // FormActivate in the meantime.
            if (!m_activated)
                guarded(this, [this] { FormActivate(); });
        });
    return result;
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // A Process waiting on its animations must not carry on into a closed window.
    m_scorePage->abortWaits();
    m_capturePage->stopBackgroundWork();
    QMainWindow::closeEvent(event);
}

void TForm1::FormActivate()
{
    m_activated = true;
    // Start-up always selects language 1, whatever the language page shows.
    CurrentLanguage = 1;
    ApplyLanguage(1);
    ShowAboutText(1);
}

void TForm1::languageButtonClick(int language)
{
    CurrentLanguage = language;
    ApplyLanguage(language);
    ShowAboutText(language);
}

void TForm1::ApplyLanguage(int language)
{
    // Set before anything is reloaded or re-labelled.
    CatalogueLanguage = language;
    // A score file that cannot be read ends the switch before any caption changes.
    m_scorePage->LoadScoreCategory(m_scorePage->categoryOfDownButton());
    // The gauge must not go on showing the previous language's pair.
    m_scorePage->rescoreInitialData();
    applyOwnCaptions(language);
    // The result is ignored: a missing Qt translation still completes the switch, with Qt's texts
    // left in English.
    m_qtTexts.apply(language);
    // Entries left null by setDialogs, or never set, are skipped.
    for (ui::FixedDialog *dialog : m_dialogs)
        if (dialog)
            dialog->applyLanguage(language);
}

void TForm1::applyOwnCaptions(int language)
{
    setWindowTitle(CatalogueText(language, 2));
    // Catalogue keys for the four tab captions, in tab order.
    const int tabKeys[] = {3, 4, 5, 12};
    for (int i = 0; i < 4; ++i)
        m_pages->setTabText(i, CatalogueText(language, tabKeys[i]));
    m_languagePage->applyLanguage(language);
    m_scorePage->applyLanguage(language);
    m_capturePage->applyLanguage(language);
}

void TForm1::ShowAboutText(int language)
{
    // A number outside 1..5 leaves the current pane shown instead of hiding all five.
    if (language < 1 || language > 5)
        return;
    for (int i = 0; i < 5; ++i)
        m_about[i]->setVisible(language == i + 1);
}

void TForm1::tmrFlagTimer()
{
    // Only polled while the language tab is current. A zero from languageOfDownButton (no button
    // down) or an unchanged language does nothing. For example, pressing language 3 sets
    // EngineLanguage to 3 and tells the capture page once; later ticks see no change.
    if (m_pages->currentIndex() != 0)
        return;
    const int language = m_languagePage->languageOfDownButton();
    if (language && language != m_state.EngineLanguage) {
        m_state.EngineLanguage = language;
        m_capturePage->engineLanguageChanged(language);
    }
}

}  // namespace tarnwick
