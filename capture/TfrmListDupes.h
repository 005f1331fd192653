#pragma once
// The duplicates inside the whole contact list. The search runs on a worker
// thread while the window shows its progress; then the groups of contacts
// that are likely one person, each member a row with its fields side by side,
// for a chosen member the links that hold it in its group, and for a chosen
// pair the evidence that joined it. The threshold re-forms the groups from the
// scored pairs at once; the user can take a contact out of its group or say
// that a contact of a pair is not the same person (the button names the one
// that leaves), undo those corrections one by one, save them and load them
// again, go to a contact, and save the de-duplicated list or a report.
//
// The window is not modal: closing the main window must reach it during a
// search. The capture page keeps the list still while it is open.
#include "lists/Dedupe.h"
#include "lists/DecisionsFile.h"
#include "widgets/FixedDialog.h"

#include <QTimer>

#include <functional>
#include <memory>
#include <thread>

class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QSplitter;
class QTreeView;
class QTreeWidget;

namespace tarnwick {

class ClusterModel;
class Engine;

class TfrmListDupes : public ui::FixedDialog {
    Q_OBJECT
public:
    TfrmListDupes(Engine &engine, QWidget *parent = nullptr);
    ~TfrmListDupes() override;
    void applyLanguage(int language) override;

    // Starts searching `list` on `threads` threads; show() shows it. The
    // result starts with the decisions the user made on this list before,
    // by the IDs `ids` gives each contact (the records' own when empty).
    void startSearch(dedupe::ListInput list, int threads, dedupe::DecisionIds decisions = {}, QStringList ids = {});
    // Shows a search's result as if it had just finished.
    void showResult(dedupe::ListInput list, dedupe::SearchResult result);
    bool isSearching() const { return m_worker.joinable(); }
    // A finished search's result is held (until the next search).
    bool hasResult() const { return m_hasResult; }
    // Cancels a running search and waits for its thread.
    void stopSearch();
    // The list changed while the window was closed: the result no longer
    // belongs to it, and a large one should not hold its memory.
    void forgetResult();

    // The ID of the contact chosen with Go to record, or empty.
    QString chosenId() const { return m_chosenId; }
    const QList<dedupe::Cluster> &clusters() const;
    const dedupe::Decisions &decisions() const { return m_decisions; }
    // The decisions by ID, as a decisions file holds them.
    dedupe::DecisionIds decisionIds() const { return dedupe::decisionIdsOf(m_ids, m_decisions); }
    // Corrections that Undo can take back, the last one first.
    qsizetype undoSteps() const { return m_undo.size(); }
    const dedupe::ListInput &list() const { return m_list; }
    const dedupe::SearchResult &result() const { return m_result; }
    double threshold() const { return m_threshold; }

    // Where a save writes, asked with the dialog's title; a file dialog unless
    // a test says otherwise.
    std::function<QString(const QString &title)> askSavePath;
    // Where Load decisions reads from; a file dialog unless a test says otherwise.
    std::function<QString(const QString &title)> askOpenPath;

    QTreeView *tvClusters() const { return m_tree; }

    // The close box, Escape, Cancel and Close.
    void reject() override;

private:
    void buildControls();
    void searchFinished(dedupe::SearchResult result, QString failure);
    void showProgress();
    void showSearching(bool searching);
    void setThreshold(double threshold);
    // `focus`: the contact to stay on, else the one chosen stays chosen.
    void formClusters(int focus = -1);
    // Shows the groups again after `change` has reset the model.
    void showClusters(const std::function<void()> &change, int focus = -1);
    void fillPairs();
    // The contact of the chosen pair that Not the same person takes out of the group, or -1.
    int leaverOfPair() const;
    // What holds the chosen member in its group, in words.
    void showHeldBy(int member, const QList<int> &held, const QList<int> &below, const QList<int> &unscored);
    // A correction of the decisions, kept for Undo; `focus` as for formClusters.
    void correct(const std::function<void()> &change, int focus);
    void fillEvidence();
    void updateButtons();
    int currentMember() const;
    int currentCluster() const;
    int currentPair() const;
    void btnTakeOutClick();
    void btnNotSameClick();
    void btnUndoClick();
    void btnLoadDecisionsClick();
    void btnSaveDecisionsClick();
    void btnGotoClick();
    void btnSaveListClick();
    void btnSaveClick();
    void save(int titleKey, const std::function<QByteArray()> &bytes);

    Engine &m_engine;
    QLabel *m_summary = nullptr;
    QProgressBar *m_progress = nullptr;
    QPushButton *m_btnCancelSearch = nullptr;
    QWidget *m_results = nullptr;
    QLabel *m_lblThreshold = nullptr;
    QSlider *m_tbThreshold = nullptr;
    QDoubleSpinBox *m_spnThreshold = nullptr;
    QLabel *m_lblLegend = nullptr;
    QLabel *m_lblGroups = nullptr;
    QSplitter *m_splitter = nullptr;
    QTreeView *m_tree = nullptr;
    ClusterModel *m_model = nullptr;
    QLabel *m_lblPair = nullptr;
    QComboBox *m_cboPair = nullptr;
    QLabel *m_lblHeldBy = nullptr;
    QLabel *m_lblEvidence = nullptr;
    QTreeWidget *m_evidence = nullptr;
    QPushButton *m_btnTakeOut = nullptr;
    QPushButton *m_btnNotSame = nullptr;
    QPushButton *m_btnUndo = nullptr;
    QPushButton *m_btnGoto = nullptr;
    QPushButton *m_btnLoadDecisions = nullptr;
    QPushButton *m_btnSaveDecisions = nullptr;
    QPushButton *m_btnSaveList = nullptr;
    QPushButton *m_btnSave = nullptr;
    QPushButton *m_btnClose = nullptr;
    QTimer m_poll;

    dedupe::ListInput m_list;
    dedupe::SearchResult m_result;
    dedupe::Decisions m_decisions;
    dedupe::DecisionIds m_startingDecisions;  // for the search under way
    QStringList m_startingIds;
    QStringList m_ids;  // per contact of the result, the ID its decisions are kept under
    struct Correction {
        dedupe::Decisions before;
        int focus = -1;  // the contact chosen when it was made
    };
    QList<Correction> m_undo;
    double m_threshold = dedupe::kDefaultThreshold;
    bool m_hasResult = false;
    std::unique_ptr<dedupe::Progress> m_progressState;
    std::thread m_worker;
    QString m_chosenId;
    int m_language = 1;
    int m_generation = 0;  // of the search whose result counts
    bool m_syncing = false;  // slider and number follow each other
    bool m_columnsSized = false;  // for the current result and language
};

}  // namespace tarnwick
