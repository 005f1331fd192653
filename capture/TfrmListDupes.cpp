/*
 * Shows the groups of likely duplicate contacts that a whole-list search finds, and lets the user
 * correct them. startSearch() runs dedupe::search over m_list on a worker thread while a 100 ms
 * timer shows the shared progress. The result comes back queued to searchFinished() and then
 * showResult(), which maps the starting decisions, resets the threshold and forms the groups. Each
 * threshold change, take-out, not-same, undo or loaded file re-forms the groups through
 * showClusters(). That call keeps the place in the results, then refills the pair box, the
 * evidence table and the buttons in that order. Each correction first pushes the decisions it
 * replaces onto m_undo.
 */
#include "TfrmListDupes.h"

#include "core/FreedMemory.h"

#include "ClusterModel.h"
#include "ClusterTable.h"
#include "i18n/Catalogue.h"
#include "i18n/ListTexts.h"
#include "lists/ListProblem.h"
#include "widgets/BusyCursor.h"
#include "widgets/FileDialogs.h"
#include "widgets/HandlerGuard.h"
#include "widgets/Messages.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QTreeView>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

namespace tarnwick {
namespace {

// The progress bar counts in thousandths: 250 done out of 1000 total shows 250, a quarter of the
// bar.
constexpr int kProgressSteps = 1000;
// At most this many pairs go into the pair box for the chosen contact or group.
constexpr qsizetype kPairsShown = 50;
// Contacts named in a line of what holds a member in its group.
constexpr qsizetype kIdsNamed = 8;
// A list whose freed texts and search data are worth giving back to the system.
constexpr qsizetype kLargeList = 1024;
// The summary text for each search stage, indexed by stage number 0..3; showProgress() clamps the
// stage to that range.
constexpr int kStageKeys[] = {304, 305, 306, 193};

// Buttons are not auto-default, so Enter does not press whichever button last had the focus.
QPushButton *makeButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// A label's caption as a control's name for a screen reader: without its
// mnemonic and colon.
QString plainCaption(QString caption)
{
    // Each & not followed by another & is removed, so a doubled one keeps one: "&Threshold:" gives
    // "Threshold" and "R&&D" gives "R&D".
    caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

// With a buddy set, the label's mnemonic moves the focus to that control.
QLabel *makeLabel(QWidget *parent, const char *name, QWidget *buddy = nullptr)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

}  // namespace

TfrmListDupes::TfrmListDupes(Engine &engine, QWidget *parent)
    : ui::FixedDialog("TfrmListDupes", QStringLiteral("Duplicates in the List"), QSize(920, 600), parent,
                      Sizing::Resizable),
      m_engine(engine)
{
    // The window is not modal, so the other windows stay usable while it is open.
    setModal(false);
    buildControls();
    // Every 100 ms while a search runs, showProgress() reads the shared progress that the worker
    // updates.
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, [this] { showProgress(); });
    // File choices go through these two so they can be replaced; save and load do nothing when
    // they return an empty path.
    askSavePath = [this](const QString &title) { return ui::askSaveCsvPath(this, m_language, title); };
    askOpenPath = [this](const QString &title) { return ui::askOpenCsvPath(this, m_language, title); };
    applyLanguage(1);
    showSearching(false);
}

TfrmListDupes::~TfrmListDupes()
{
    // The worker reads m_list and the progress state, so it is stopped and joined before any
    // member goes.
    stopSearch();
    // The model reads the list held here; the views outlive these members.
    // Nothing is shown again while the window goes.
    disconnect(m_tree->selectionModel(), nullptr, this, nullptr);
    m_model->clear();
}

void TfrmListDupes::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    m_summary = makeLabel(this, "lblSummary");
    m_summary->setWordWrap(true);
    m_summary->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    layout->addWidget(m_summary);

    auto *progressRow = new QHBoxLayout;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pbSearch"));
    m_progress->setRange(0, kProgressSteps);
    m_btnCancelSearch = makeButton(this, "btnCancelSearch");
    progressRow->addWidget(m_progress, 1);
    progressRow->addWidget(m_btnCancelSearch);
    layout->addLayout(progressRow);

    m_results = new QWidget(this);
    m_results->setObjectName(QStringLiteral("pnlResults"));
    auto *results = new QVBoxLayout(m_results);
    results->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_results, 1);
    // While the search runs, the progress stays at the top.
    layout->addStretch(0);

    auto *thresholdRow = new QHBoxLayout;
    m_tbThreshold = new QSlider(Qt::Horizontal, m_results);
    m_tbThreshold->setObjectName(QStringLiteral("tbThreshold"));
    // The slider works in whole percent, from the search's keep floor up to 99; the number box
    // goes up to 99.9 in tenths.
    m_tbThreshold->setRange(qRound(dedupe::SearchOptions{}.keepFloor * 100), 99);
    m_tbThreshold->setPageStep(5);
    m_tbThreshold->setTickPosition(QSlider::TicksBelow);
    m_tbThreshold->setTickInterval(10);
    m_tbThreshold->setMinimumWidth(200);
    m_spnThreshold = new QDoubleSpinBox(m_results);
    m_spnThreshold->setObjectName(QStringLiteral("spnThreshold"));
    m_spnThreshold->setDecimals(1);
    m_spnThreshold->setRange(dedupe::SearchOptions{}.keepFloor * 100, 99.9);
    m_spnThreshold->setSingleStep(1.0);
    // The box reports a value only once it is committed, not at each key, so typing "85" does not
    // first re-form the groups at "8".
    m_spnThreshold->setKeyboardTracking(false);
    m_lblThreshold = makeLabel(m_results, "lblThreshold", m_tbThreshold);
    m_lblLegend = makeLabel(m_results, "lblLegend");
    thresholdRow->addWidget(m_lblThreshold);
    thresholdRow->addWidget(m_tbThreshold, 1);
    thresholdRow->addWidget(m_spnThreshold);
    thresholdRow->addSpacing(16);
    thresholdRow->addWidget(m_lblLegend);
    results->addLayout(thresholdRow);

    m_splitter = new QSplitter(Qt::Vertical, m_results);
    m_splitter->setObjectName(QStringLiteral("splResults"));
    // Neither part can be dragged fully closed.
    m_splitter->setChildrenCollapsible(false);
    auto *groups = new QWidget(m_splitter);
    auto *groupsLayout = new QVBoxLayout(groups);
    groupsLayout->setContentsMargins(0, 0, 0, 0);
    m_tree = new QTreeView(groups);
    m_tree->setObjectName(QStringLiteral("tvClusters"));
    m_model = new ClusterModel(this);
    m_tree->setModel(m_model);
    m_tree->setRootIsDecorated(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(false);
    m_tree->header()->setStretchLastSection(true);
    // Fitting the columns to their contents measures only 200 rows, not every row of a large list.
    m_tree->header()->setResizeContentsPrecision(200);
    m_lblGroups = makeLabel(groups, "lblGroups", m_tree);
    groupsLayout->addWidget(m_lblGroups);
    groupsLayout->addWidget(m_tree, 1);

    auto *evidence = new QWidget(m_splitter);
    auto *evidenceLayout = new QVBoxLayout(evidence);
    evidenceLayout->setContentsMargins(0, 0, 0, 0);
    auto *pairRow = new QHBoxLayout;
    m_cboPair = new QComboBox(evidence);
    m_cboPair->setObjectName(QStringLiteral("cboPair"));
    m_cboPair->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_lblPair = makeLabel(evidence, "lblPair", m_cboPair);
    m_btnNotSame = makeButton(evidence, "btnNotSame");
    pairRow->addWidget(m_lblPair);
    pairRow->addWidget(m_cboPair);
    pairRow->addWidget(m_btnNotSame);
    pairRow->addStretch(1);
    evidenceLayout->addLayout(pairRow);
    m_lblHeldBy = makeLabel(evidence, "lblHeldBy");
    m_lblHeldBy->setWordWrap(true);
    m_lblHeldBy->setTextInteractionFlags(Qt::TextSelectableByMouse);
    evidenceLayout->addWidget(m_lblHeldBy);
    m_evidence = new QTreeWidget(evidence);
    m_evidence->setObjectName(QStringLiteral("tvEvidence"));
    m_evidence->setRootIsDecorated(false);
    m_evidence->setUniformRowHeights(true);
    // The six columns are field name, the two contacts' values, level, weight and reason, as
    // fillEvidence() fills them.
    m_evidence->setColumnCount(6);
    // The reason is the widest column and read whole: it keeps its width and
    // the table scrolls, rather than cutting it at the window's edge.
    m_evidence->header()->setStretchLastSection(false);
    m_lblEvidence = makeLabel(evidence, "lblEvidence", m_evidence);
    evidenceLayout->addWidget(m_lblEvidence);
    evidenceLayout->addWidget(m_evidence, 1);
    m_splitter->addWidget(groups);
    m_splitter->addWidget(evidence);
    // The groups take three fifths of the room the splitter gives out, and the evidence two
    // fifths.
    m_splitter->setStretchFactor(0, 3);
    m_splitter->setStretchFactor(1, 2);
    results->addWidget(m_splitter, 1);

    // Corrections and the files they go to on one row, the results' files and Close below.
    auto *buttons = new QHBoxLayout;
    m_btnTakeOut = makeButton(this, "btnTakeOut");
    m_btnUndo = makeButton(this, "btnUndo");
    m_btnGoto = makeButton(this, "btnGoto");
    m_btnLoadDecisions = makeButton(this, "btnLoadDecisions");
    m_btnSaveDecisions = makeButton(this, "btnSaveDecisions");
    m_btnSaveList = makeButton(this, "btnSaveList");
    m_btnSave = makeButton(this, "btnSave");
    m_btnClose = makeButton(this, "btnClose");
    for (QPushButton *b : {m_btnTakeOut, m_btnUndo, m_btnGoto})
        buttons->addWidget(b);
    buttons->addStretch(1);
    for (QPushButton *b : {m_btnLoadDecisions, m_btnSaveDecisions})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    auto *files = new QHBoxLayout;
    files->addStretch(1);
    for (QPushButton *b : {m_btnSaveList, m_btnSave, m_btnClose})
        files->addWidget(b);
    layout->addLayout(files);

    // Tab order follows the window from top to bottom.
    QWidget *order[] = {m_btnCancelSearch, m_tbThreshold, m_spnThreshold, m_tree,       m_cboPair,
                        m_btnNotSame,      m_evidence,    m_btnTakeOut,   m_btnUndo,    m_btnGoto,
                        m_btnLoadDecisions, m_btnSaveDecisions, m_btnSaveList, m_btnSave, m_btnClose};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Cancelling the search and Close both go through reject(), which stops a running search.
    connectGuarded(m_btnCancelSearch, &QPushButton::clicked, this, [this] { reject(); });
    connectGuarded(m_btnClose, &QPushButton::clicked, this, [this] { reject(); });
    connectGuarded(m_btnGoto, &QPushButton::clicked, this, [this] { btnGotoClick(); });
    connectGuarded(m_btnTakeOut, &QPushButton::clicked, this, [this] { btnTakeOutClick(); });
    connectGuarded(m_btnNotSame, &QPushButton::clicked, this, [this] { btnNotSameClick(); });
    connectGuarded(m_btnUndo, &QPushButton::clicked, this, [this] { btnUndoClick(); });
    connectGuarded(m_btnLoadDecisions, &QPushButton::clicked, this, [this] { btnLoadDecisionsClick(); });
    connectGuarded(m_btnSaveDecisions, &QPushButton::clicked, this, [this] { btnSaveDecisionsClick(); });
    connectGuarded(m_btnSaveList, &QPushButton::clicked, this, [this] { btnSaveListClick(); });
    connectGuarded(m_btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    // Activating a group's row does nothing; only a contact's row goes to that contact.
    connectGuarded(m_tree, &QTreeView::activated, this, [this] {
        if (currentMember() >= 0)
            btnGotoClick();
    });
    // Delete takes out a contact only while the groups have the focus; Undo works anywhere in the
    // window.
    auto *takeOut = new QShortcut(QKeySequence::Delete, m_tree, nullptr, nullptr, Qt::WidgetShortcut);
    connectGuarded(takeOut, &QShortcut::activated, this, [this] { btnTakeOutClick(); });
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    connectGuarded(undo, &QShortcut::activated, this, [this] { btnUndoClick(); });
    connectGuarded(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { fillPairs(); });
    connectGuarded(m_cboPair, &QComboBox::currentIndexChanged, this, [this] { fillEvidence(); });
    // m_syncing is set while setThreshold() moves both controls, so their own signals do not
    // re-enter it. A slider value of 85 becomes 0.85.
    connect(m_tbThreshold, &QSlider::valueChanged, this, [this](int percent) {
        if (!m_syncing)
            guarded(this, [this, percent] { setThreshold(percent / 100.0); });
    });
    connect(m_spnThreshold, &QDoubleSpinBox::valueChanged, this, [this](double percent) {
        if (!m_syncing)
            guarded(this, [this, percent] { setThreshold(percent / 100.0); });
    });
}

void TfrmListDupes::applyLanguage(int language)
{
    m_language = language;
    const auto text = [language](int key) { return CatalogueText(language, key); };
    setWindowTitle(text(166));
    m_btnCancelSearch->setText(text(91));
    m_lblThreshold->setText(text(300));
    m_spnThreshold->setLocale(localeOf(language));
    const QString percent = text(301);
    // The threshold text is split at "%1": with "%1 %" the prefix is empty and the suffix is " %".
    m_spnThreshold->setPrefix(percent.section(QStringLiteral("%1"), 0, 0));
    m_spnThreshold->setSuffix(percent.section(QStringLiteral("%1"), 1));
    // The bar's percentage is written as the number box's is ("97 %" in French).
    m_progress->setLocale(localeOf(language));
    // The bar's own %p placeholder takes the number's place in the same text.
    m_progress->setFormat(percent.arg(QStringLiteral("%p")));
    m_lblLegend->setText(text(316).arg(ClusterModel::kDiffersMark));
    m_lblGroups->setText(text(314));
    m_lblPair->setText(text(313));
    m_lblEvidence->setText(text(315));
    // The number box, the groups and the evidence are named by their labels.
    m_spnThreshold->setAccessibleName(plainCaption(text(300)));
    m_tree->setAccessibleName(plainCaption(text(314)));
    m_evidence->setAccessibleName(plainCaption(text(315)));
    m_btnTakeOut->setText(text(307));
    m_btnNotSame->setText(text(308));  // until a pair names the contact that leaves
    m_btnUndo->setText(text(397));
    // The tooltip names the platform's Undo keys, which the window-wide shortcut answers.
    m_btnUndo->setToolTip(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText));
    m_btnLoadDecisions->setText(text(398));
    m_btnSaveDecisions->setText(text(399));
    m_btnGoto->setText(text(311));
    m_btnSaveList->setText(text(309));
    m_btnSave->setText(text(310));
    m_btnClose->setText(text(312));
    // New texts have new widths, so the next showing sizes the columns again.
    m_columnsSized = false;
    if (isSearching())
        showProgress();
    else if (m_hasResult)
        showClusters([this, language] { m_model->setLanguage(language); });
    else
        m_model->setLanguage(language);
}

void TfrmListDupes::showSearching(bool searching)
{
    // While searching, only the progress bar and its Cancel show; afterwards, the results and
    // every other button show.
    m_progress->setVisible(searching);
    m_btnCancelSearch->setVisible(searching);
    m_results->setVisible(!searching);
    for (QPushButton *b : {m_btnTakeOut, m_btnUndo, m_btnGoto, m_btnLoadDecisions, m_btnSaveDecisions, m_btnSaveList,
                           m_btnSave})
        b->setVisible(!searching);
    m_btnClose->setVisible(!searching);
    if (searching)
        m_btnCancelSearch->setFocus();
}

void TfrmListDupes::startSearch(dedupe::ListInput list, int threads, dedupe::DecisionIds decisions, QStringList ids)
{
    // A running search is stopped and joined first, because it reads m_list, which is about to be
    // replaced.
    stopSearch();
    // The model is cleared before m_list is replaced, since it points into m_list.
    m_model->clear();
    m_list = std::move(list);
    m_result = {};
    m_decisions = {};
    m_undo.clear();
    // The decisions and IDs given here wait for the result; showResult() then maps them to the new
    // list's contacts.
    m_startingDecisions = std::move(decisions);
    m_startingIds = std::move(ids);
    m_hasResult = false;
    m_chosenId.clear();
    m_evidence->clear();
    m_cboPair->clear();
    m_progress->setValue(0);
    showSearching(true);
    // Each search gets a new progress object. The worker keeps a raw pointer to it, which stays
    // valid because stopSearch() joins the worker before the object is replaced.
    m_progressState = std::make_unique<dedupe::Progress>();
    showProgress();
    const int generation = ++m_generation;
    dedupe::SearchOptions options;
    // The search always gets at least one thread, whatever is passed.
    options.threads = qMax(1, threads);
    m_worker = std::thread([this, options, generation, progress = m_progressState.get()] {
        dedupe::SearchResult result;
        QString failure;
        // Errors on the worker are caught and carried back as text, so none escapes the thread.
        try {
            result = dedupe::search(m_engine, m_list, options, *progress);
        } catch (const Failure &f) {
            failure = f.message();
        } catch (const std::exception &e) {
            failure = QString::fromLocal8Bit(e.what());
        }
        // Delivered on the window's own thread; dropped if the window is gone,
        // ignored if another search has begun since.
        QMetaObject::invokeMethod(
            this,
            [this, generation, result = std::move(result), failure]() mutable {
                if (generation == m_generation)
                    guarded(this, [&] { searchFinished(std::move(result), failure); });
            },
            Qt::QueuedConnection);
    });
    m_poll.start();
}

void TfrmListDupes::stopSearch()
{
    m_poll.stop();
    // The search is asked to cancel first, then the join waits until it has stopped.
    if (m_progressState)
        m_progressState->cancel = true;
    // With no worker running there is nothing to join, so this can be called at any time, and more
    // than once.
    if (m_worker.joinable())
        m_worker.join();
}

void TfrmListDupes::showProgress()
{
    if (!m_progressState)
        return;
    // The stage is clamped so that one outside 0..3 still finds a text.
    const int stage = qBound(0, m_progressState->stage.load(), 3);
    m_summary->setText(CatalogueText(m_language, kStageKeys[stage]));
    const qint64 total = m_progressState->total;
    // The bar does not move until the search knows its total; done * 1000 / total is capped at
    // 1000.
    if (total > 0)
        m_progress->setValue(int(qMin<qint64>(kProgressSteps, m_progressState->done * kProgressSteps / total)));
}

void TfrmListDupes::searchFinished(dedupe::SearchResult result, QString failure)
{
    // This is read before stopSearch(), which sets cancel itself and would make every search look
    // cancelled.
    const bool cancelled = (m_progressState && m_progressState->cancel.load()) || result.cancelled;
    stopSearch();
    // The search's working data lived on its threads' own heaps, which the C
    // library keeps for reuse; with the window open that is the largest share.
    if (m_list.records.size() > kLargeList)
        returnFreedMemory();
    if (cancelled)
        return;
    if (!failure.isEmpty()) {
        // The window is closed first, then the failure is thrown out of the guarded call.
        reject();
        throw Failure(failure);
    }
    // m_list moves into showResult(), which moves it back after clearing the model.
    showResult(std::move(m_list), std::move(result));
}

void TfrmListDupes::showResult(dedupe::ListInput list, dedupe::SearchResult result)
{
    m_model->clear();
    m_list = std::move(list);
    m_result = std::move(result);
    // The model keeps pointers to m_list and to the pairs, so both must stay in place while it
    // holds them.
    m_model->setList(&m_list, m_language, &m_result.pairs);
    // Decisions about contacts the list no longer holds are dropped.
    m_ids = m_startingIds.size() == m_list.records.size() ? m_startingIds : dedupe::recordIds(m_list);
    m_decisions = dedupe::decisionsOf(m_ids, m_startingDecisions);
    m_startingDecisions = {};
    m_startingIds = {};
    m_undo.clear();
    m_hasResult = true;
    m_columnsSized = false;
    m_chosenId.clear();
    showSearching(false);
    // The controls are set to the default threshold without re-forming the groups; formClusters()
    // follows once.
    m_syncing = true;
    m_threshold = dedupe::kDefaultThreshold;
    m_tbThreshold->setValue(qRound(m_threshold * 100));
    m_spnThreshold->setValue(m_threshold * 100);
    m_syncing = false;
    formClusters();
    // The groups take the focus, ready for Delete.
    m_tree->setFocus();
}

void TfrmListDupes::setThreshold(double threshold)
{
    m_syncing = true;
    m_tbThreshold->setValue(qRound(threshold * 100));
    m_spnThreshold->setValue(threshold * 100);
    m_syncing = false;
    // The controls always follow the value, but the groups are re-formed only for a real change
    // with a result to show, so setting 0.85 again costs nothing.
    if (std::abs(threshold - m_threshold) < 1e-9 || !m_hasResult)
        return;
    m_threshold = threshold;
    formClusters();
}

// Returns the groups as the model now holds them, indexed the way currentCluster() reports them.
const QList<dedupe::Cluster> &TfrmListDupes::clusters() const { return m_model->clusters(); }

void TfrmListDupes::formClusters(int focus)
{
    showClusters(
        [this] {
            // Groups are formed from the scored pairs at m_threshold, with m_decisions passed in.
            m_model->setClusters(
                dedupe::formClusters(int(m_list.records.size()), m_result.pairs, m_threshold, m_decisions));
        },
        focus);
}

void TfrmListDupes::showClusters(const std::function<void()> &change, int focus)
{
    // Re-forming a large list can take a moment, so a busy cursor shows until it ends.
    const ui::BusyCursor busy;
    const auto text = [this](int key) { return CatalogueText(m_language, key); };
    const QLocale locale = localeOf(m_language);
    // The place in the results survives a re-forming: the same contact, or
    // the group in the same place.
    int keepMember = currentMember();
    const int keepCluster = currentCluster();
    // A contact just taken out stands alone: stay on the group it left,
    // wherever its new size sorts it.
    if (keepMember >= 0 && m_decisions.takenOut.contains(keepMember)) {
        const int left = keepMember;
        keepMember = -1;
        // The first member of the old group that is not taken out stands for the group. If there
        // is none, keepMember stays -1 and the group's place decides.
        if (keepCluster >= 0 && keepCluster < clusters().size())
            for (int m : clusters()[keepCluster].members)
                if (m != left && !m_decisions.takenOut.contains(m)) {
                    keepMember = m;
                    break;
                }
    }
    change();
    // A focus contact that the new groups hold wins over the kept one.
    if (focus >= 0 && m_model->indexOfMember(focus).isValid())
        keepMember = focus;

    const int groups = m_model->rowCount();
    // Each group's row spans all columns.
    for (int c = 0; c < groups; ++c)
        m_tree->setFirstColumnSpanned(c, {}, true);
    m_tree->expandAll();
    // Columns are sized once per result and language: moving the threshold
    // must not measure every row again, nor make the columns jump.
    if (!m_columnsSized) {
        m_tree->header()->resizeSections(QHeaderView::ResizeToContents);
        // Every column but the first is kept between 60 and 260 px, and the first is at least 70
        // px.
        for (int col = 1; col < m_model->columnCount(); ++col)
            m_tree->setColumnWidth(col, qBound(60, m_tree->columnWidth(col), 260));
        m_tree->setColumnWidth(0, qMax(m_tree->columnWidth(0), 70));
        m_columnsSized = true;
    }

    QString summary = groups == 0 ? text(194)
                                  : text(302).arg(locale.toString(groups), locale.toString(m_model->memberCount()),
                                                  locale.toString(m_list.records.size()));
    // A note about the search's model, when there is one, follows on its own line.
    if (const QString notice = modelNotice(m_list, m_result.model, m_language); !notice.isEmpty())
        summary += u'\n' + notice;
    m_summary->setText(summary);
    QModelIndex select = keepMember >= 0 ? m_model->indexOfMember(keepMember) : QModelIndex();
    // Failing the member, the group in the same place is chosen, clamped to the groups there are:
    // place 7 of 5 groups gives the last, and -1 gives the first.
    if (!select.isValid() && groups > 0)
        select = m_model->index(qBound(0, keepCluster, groups - 1), 0);
    // A group that has members is never left selected; its first member is chosen instead.
    if (select.isValid() && m_model->hasChildren(select))
        select = m_model->index(0, 0, select);
    m_tree->setCurrentIndex(select);
    if (select.isValid()) {
        // The group's title too, where the group fits.
        if (select.parent().isValid())
            m_tree->scrollTo(select.parent());
        m_tree->scrollTo(select);
    }
    // Filled again here whether or not the current index changed.
    fillPairs();
}

// -1 also for an index the model no longer answers for (while it lets go of
// its list), not the 0 an empty value would read as: that is a contact.
int TfrmListDupes::currentMember() const
{
    const QVariant member = m_tree->currentIndex().data(ClusterModel::MemberRole);
    return member.isValid() ? member.toInt() : -1;
}

int TfrmListDupes::currentCluster() const
{
    const QVariant cluster = m_tree->currentIndex().data(ClusterModel::ClusterRole);
    return cluster.isValid() ? cluster.toInt() : -1;
}

int TfrmListDupes::currentPair() const
{
    // An item's data is the index of its pair in m_result.pairs.
    return m_cboPair->currentIndex() >= 0 ? m_cboPair->currentData().toInt() : -1;
}

void TfrmListDupes::fillPairs()
{
    const int c = currentCluster();
    const int member = currentMember();
    // Stronger means a higher probability; this orders both lists and the box.
    const auto stronger = [this](int x, int y) {
        return m_result.pairs[x].probability > m_result.pairs[y].probability;
    };
    // The chosen contact's links, strongest first; a group of thousands of
    // namesakes holds far more links than anyone reads.
    QList<int> links, below, unscored;
    if (c >= 0 && c < clusters().size()) {
        const dedupe::Cluster &cluster = clusters()[c];
        for (int link : cluster.links) {
            const dedupe::ScoredPair &p = m_result.pairs.at(link);
            // With a group's row chosen (member -1), every link of the group is listed.
            if (member < 0 || p.a == member || p.b == member)
                links.append(link);
        }
        // A member is held in by its links, and the group may hold it
        // although its pairs with the others are weaker or were never
        // compared: both are said, the pairs below the threshold offered too.
        if (member >= 0)
            for (int other : cluster.members) {
                if (other == member)
                    continue;
                const int a = std::min(member, other), b = std::max(member, other);
                // Pairs are looked up by binary search on (a, b) with a the smaller index, so
                // m_result.pairs must be in that order. cluster.links must also be sorted for the
                // binary_search below.
                const auto it = std::lower_bound(m_result.pairs.cbegin(), m_result.pairs.cend(), std::pair{a, b},
                                                 [](const dedupe::ScoredPair &p, std::pair<int, int> key) {
                                                     return std::pair{p.a, p.b} < key;
                                                 });
                // No pair means the two were never compared, so the other contact is unscored. A
                // pair outside the group's links goes to the pairs below the threshold.
                if (it == m_result.pairs.cend() || it->a != a || it->b != b)
                    unscored.append(other);
                else if (!std::binary_search(cluster.links.cbegin(), cluster.links.cend(),
                                             int(it - m_result.pairs.cbegin())))
                    below.append(int(it - m_result.pairs.cbegin()));
            }
    }
    // Only what is shown is put in order: a group's row may hold many thousand links.
    const qsizetype shownLinks = qMin<qsizetype>(links.size(), kPairsShown);
    // At least eight pairs below are sorted for the held-by line, even when the links fill the
    // box. 60 links and 20 below sort 50 and 8; 10 links and 20 below sort 10 and 20.
    const qsizetype shownBelow = qMin<qsizetype>(below.size(), qMax(kPairsShown - shownLinks, kIdsNamed));
    // partial_sort orders only the first n, strongest first, and leaves the rest unordered.
    std::partial_sort(links.begin(), links.begin() + shownLinks, links.end(), stronger);
    std::partial_sort(below.begin(), below.begin() + shownBelow, below.end(), stronger);
    if (member >= 0)
        showHeldBy(member, links, below, unscored);
    else
        m_lblHeldBy->setText(c >= 0 ? CatalogueText(m_language, 408) : QString());
    // Refilling the box sends no signals; fillEvidence() runs once afterwards.
    const QSignalBlocker block(m_cboPair);
    m_cboPair->clear();
    const auto pairText = [this](int link) {
        const dedupe::ScoredPair &p = m_result.pairs.at(link);
        return CatalogueText(m_language, 335).arg(m_list.records.at(p.a).id, m_list.records.at(p.b).id,
                                                  percentText(m_language, p.probability));
    };
    for (int link : links.first(shownLinks))
        m_cboPair->addItem(pairText(link), link);
    // The box takes pairs below only into the room the links leave, that is 50 - shownLinks.
    for (int link : below.first(qMin(shownBelow, kPairsShown - shownLinks)))
        m_cboPair->addItem(CatalogueText(m_language, 409).arg(pairText(link)), link);
    // The strongest pair is chosen; an empty box has no current item.
    m_cboPair->setCurrentIndex(m_cboPair->count() > 0 ? 0 : -1);
    fillEvidence();
}

void TfrmListDupes::showHeldBy(int member, const QList<int> &held, const QList<int> &below, const QList<int> &unscored)
{
    const QLocale locale = localeOf(m_language);
    const auto idText = [this](int m) { return QStringLiteral("ID ") + m_list.records.at(m).id; };
    // At most a few named, strongest first (the lists come so ordered); the rest counted.
    const auto named = [&](qsizetype count, const std::function<QString(qsizetype)> &text) {
        QStringList shown;
        for (qsizetype k = 0; k < qMin(count, kIdsNamed); ++k)
            shown.append(text(k));
        QString out = shown.join(QStringLiteral(", "));
        // Eleven held contacts show eight IDs and a count of the other three; nine show eight IDs
        // and the one-more text.
        if (const qsizetype more = count - shown.size(); more == 1)
            out += QLatin1Char(' ') + CatalogueText(m_language, 396);
        else if (more > 1)
            out += QLatin1Char(' ') + CatalogueText(m_language, 178).arg(locale.toString(more));
        return out;
    };
    const auto other = [&](const QList<int> &pairs) {
        // Names the other contact of each pair, with its probability.
        return [&, list = &pairs](qsizetype k) {
            const dedupe::ScoredPair &p = m_result.pairs.at((*list)[k]);
            return QStringLiteral("%1 (%2)").arg(idText(p.a == member ? p.b : p.a),
                                                 percentText(m_language, p.probability));
        };
    };
    // The first line always names the member; the lines for weaker and unscored contacts appear
    // only when there are any.
    QStringList lines{
        CatalogueText(m_language, 401).arg(m_list.records.at(member).id, named(held.size(), other(held)))};
    if (!below.isEmpty())
        lines.append(CatalogueText(m_language, 402).arg(named(below.size(), other(below))));
    if (!unscored.isEmpty())
        lines.append(CatalogueText(m_language, 403).arg(
            named(unscored.size(), [&](qsizetype k) { return idText(unscored[k]); })));
    m_lblHeldBy->setText(lines.join(QLatin1Char(' ')));
}

int TfrmListDupes::leaverOfPair() const
{
    const int link = currentPair();
    if (link < 0)
        return -1;
    const dedupe::ScoredPair &pair = m_result.pairs.at(link);
    const int member = currentMember();
    // When the chosen contact is in the pair, that contact is the one that leaves.
    if (member == pair.a || member == pair.b)
        return member;
    // Chosen from the group's row: the contact less held in the group leaves,
    // the later one in the list when both are held alike.
    const int c = currentCluster();
    int linksA = 0, linksB = 0;
    if (c >= 0 && c < clusters().size())
        for (int l : clusters()[c].links) {
            const dedupe::ScoredPair &p = m_result.pairs.at(l);
            linksA += p.a == pair.a || p.b == pair.a;
            linksB += p.a == pair.b || p.b == pair.b;
        }
    // Three links for a and five for b make a leave; four each make b leave.
    return linksA < linksB ? pair.a : pair.b;
}

void TfrmListDupes::fillEvidence()
{
    m_evidence->clear();
    const int link = currentPair();
    const auto text = [this](int key) { return CatalogueText(m_language, key); };
    // Both value columns share the same caption, and each is given its contact's ID below.
    QStringList headers{text(317), text(135), text(135), text(318), text(319), text(320)};
    if (link >= 0) {
        const dedupe::ScoredPair &pair = m_result.pairs.at(link);
        headers[1] += QLatin1Char(' ') + m_list.records.at(pair.a).id;
        headers[2] += QLatin1Char(' ') + m_list.records.at(pair.b).id;
        QList<QTreeWidgetItem *> items;
        // Identity-grade evidence overrules the fields' weights: said first.
        if (pair.identity)
            items.append(new QTreeWidgetItem({text(356)}));
        for (const EvidenceRow &row : evidenceRows(m_list, m_result.model, pair, m_language)) {
            auto *item = new QTreeWidgetItem({row.name, row.valueA, row.valueB, row.level, row.weight, row.reason});
            // Values, level and reason get tooltips, since their cells may be cut.
            for (int col : {1, 2, 3, 5})
                item->setToolTip(col, item->text(col));
            // Weights are right-aligned so their figures line up.
            item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
            if (row.missing)
                for (int col = 0; col < 6; ++col)
                    item->setForeground(col, palette().color(QPalette::Disabled, QPalette::Text));
            items.append(item);
        }
        m_evidence->addTopLevelItems(items);
        // The identity row spans all six columns.
        if (pair.identity)
            m_evidence->setFirstColumnSpanned(0, {}, true);
    }
    m_evidence->setHeaderLabels(headers);
    // The columns are fitted to the new pair's texts each time.
    m_evidence->header()->resizeSections(QHeaderView::ResizeToContents);
    // Every change of pair ends here, so the buttons follow each selection.
    updateButtons();
}

void TfrmListDupes::updateButtons()
{
    const bool member = currentMember() >= 0;
    m_btnTakeOut->setEnabled(member);
    m_btnGoto->setEnabled(member);
    const int leaver = leaverOfPair();
    m_btnNotSame->setEnabled(leaver >= 0);
    // Which contact leaves is said before the button is pressed.
    m_btnNotSame->setText(leaver >= 0 ? CatalogueText(m_language, 400).arg(m_list.records.at(leaver).id)
                                      : CatalogueText(m_language, 308));
    // Undo needs a step on the stack, while saving and loading need a result.
    m_btnUndo->setEnabled(!m_undo.isEmpty());
    m_btnSave->setEnabled(m_hasResult);
    m_btnSaveList->setEnabled(m_hasResult);
    m_btnLoadDecisions->setEnabled(m_hasResult);
    m_btnSaveDecisions->setEnabled(m_hasResult);
    m_cboPair->setEnabled(m_cboPair->count() > 0);
}

void TfrmListDupes::correct(const std::function<void()> &change, int focus)
{
    // Undo comes back to the contact the user was on.
    m_undo.append({m_decisions, currentMember()});
    change();
    formClusters(focus);
}

void TfrmListDupes::btnTakeOutClick()
{
    const int member = currentMember();
    if (member < 0)
        return;
    // Undo brings the selection back to it; until then the group it left is shown.
    m_undo.append({m_decisions, member});
    m_decisions.takenOut.insert(member);
    formClusters();
}

void TfrmListDupes::btnNotSameClick()
{
    const int leaver = leaverOfPair();
    const int c = currentCluster();
    if (leaver < 0 || c < 0 || c >= clusters().size())
        return;
    // currentPair() is valid here, since a leaver was found from it.
    const dedupe::ScoredPair &pair = m_result.pairs.at(currentPair());
    const int stays = pair.a == leaver ? pair.b : pair.a;
    const QList<int> members = clusters()[c].members;
    // The group stays the other contact's: whoever it holds is that person,
    // so the one who leaves is none of them, and cannot come back through
    // another member.
    correct(
        [&] {
            // Each pair is stored with the smaller index first: with members 2, 5 and 9 and 5
            // leaving, this gives {2,5} and {5,9}.
            for (int m : members)
                if (m != leaver)
                    m_decisions.differentPeople.insert({std::min(m, leaver), std::max(m, leaver)});
        },
        stays);
    // The button now names another contact: a second press must not take it out too.
    if (m_btnNotSame->hasFocus())
        m_tree->setFocus();
}

void TfrmListDupes::btnUndoClick()
{
    if (m_undo.isEmpty() || !m_hasResult)
        return;
    // Nothing left to undo: the focus goes back to the groups, not on to the
    // next button as it would from a button disabled under it.
    const bool fromButton = m_btnUndo->hasFocus();
    const Correction last = m_undo.takeLast();
    m_decisions = last.before;
    // The selection returns to the contact saved with the step.
    formClusters(last.focus);
    if (m_undo.isEmpty() && fromButton)
        m_tree->setFocus();
}

void TfrmListDupes::btnLoadDecisionsClick()
{
    if (!m_hasResult)
        return;
    // The caption, without its mnemonic and dots, titles the file dialog.
    const QString title = CatalogueText(m_language, 398).remove(QLatin1Char('&')).remove(QStringLiteral("..."));
    const QString path = askOpenPath ? askOpenPath(title) : QString();
    if (path.isEmpty())
        return;
    dedupe::DecisionIds ids;
    try {
        ids = dedupe::readDecisionsFile(path);
    } catch (const ListProblem &problem) {
        // A file that cannot be read becomes a Failure carrying the problem's text, before
        // anything changes.
        throw Failure(listProblemText(m_language, problem));
    }
    int unknown = 0;
    // unknown counts the file's decisions whose IDs this list does not hold.
    const dedupe::Decisions loaded = dedupe::decisionsOf(m_ids, ids, &unknown);
    // Added to those made here, one step for Undo.
    correct(
        [&] {
            // These are unions, so a decision already made here is not doubled.
            m_decisions.differentPeople.unite(loaded.differentPeople);
            m_decisions.takenOut.unite(loaded.takenOut);
        },
        currentMember());
    // The user is told only when some decisions did not fit: the file's name, how many were
    // unknown and how many the file held.
    if (unknown > 0) {
        const QLocale locale = localeOf(m_language);
        Messages::show(this, {Messages::Icon::Information, CatalogueText(m_language, 164),
                              CatalogueText(m_language, 407)
                                  .arg(QFileInfo(path).fileName(), locale.toString(unknown),
                                       locale.toString(ids.different.size() + ids.takenOut.size()))});
    }
}

void TfrmListDupes::btnSaveDecisionsClick()
{
    if (!m_hasResult)
        return;
    save(399, [this] { return dedupe::formatDecisions(decisionIds()); });
}

void TfrmListDupes::btnGotoClick()
{
    const int member = currentMember();
    if (member < 0)
        return;
    // The chosen ID stays after accept(); reject() clears it.
    m_chosenId = m_list.records.at(member).id;
    accept();
}

void TfrmListDupes::save(int titleKey, const std::function<QByteArray()> &bytes)
{
    const QString title = CatalogueText(m_language, titleKey).remove(QLatin1Char('&')).remove(QStringLiteral("..."));
    const QString path = askSavePath ? askSavePath(title) : QString();
    // An empty path, from a cancelled choice or a missing asker, writes nothing.
    if (path.isEmpty())
        return;
    const ui::BusyCursor busy;
    // The bytes are made only once a path has been chosen.
    dedupe::writeWhole(path, bytes());
}

void TfrmListDupes::btnSaveListClick()
{
    // The list is written from the groups as they stand now, corrections included.
    save(309, [this] { return dedupe::formatDeduplicated(m_list, clusters()); });
}

void TfrmListDupes::btnSaveClick()
{
    // The report holds every scored pair and the current groups.
    save(310, [this] { return dedupe::formatReport(m_list, m_result.pairs, clusters()); });
}

void TfrmListDupes::forgetResult()
{
    // The result is kept while the window shows or searches; only a hidden window with a result
    // gives it up.
    if (isSearching() || isVisible() || !m_hasResult)
        return;
    // Measured before m_list is emptied.
    const bool large = m_list.records.size() > kLargeList;
    // The model lets go first, since it points into m_list and m_result.
    m_model->clear();
    m_evidence->clear();
    m_cboPair->clear();
    m_list = {};
    m_result = {};
    m_decisions = {};
    m_ids = {};
    m_undo.clear();
    m_hasResult = false;
    if (large)
        returnFreedMemory();
}

void TfrmListDupes::reject()
{
    // The close box, Escape, Cancel and Close all end a running search first;
    // a cancelled search leaves no result to reopen.
    if (isSearching()) {
        stopSearch();
        m_hasResult = false;
    }
    // A contact chosen by Goto is cleared, so a closed window names none.
    m_chosenId.clear();
    FixedDialog::reject();
}

}  // namespace tarnwick
