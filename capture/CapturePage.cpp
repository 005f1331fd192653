/*
 * Runs the capture page: a contact grid, a fields view of the current contact and twelve glyph
 * buttons whose clicks, like the other signals here, reach their slots through guarded. A
 * ContactRekeyer brings the stored keys to the engine language a slice at a time from a
 * zero-interval timer, and is finished at once before any duplicate check or whole-list search.
 * Each add, amend, delete or list load calls listChanged, whose version tells
 * sbFindDuplicatesClick whether the last results still hold. Column roles and group corrections
 * the user gives are kept by absolute path for the run, and reused only while the file's header
 * matches.
 */
#include "CapturePage.h"

#include "ContactGrid.h"
#include "lists/ContactListFile.h"
#include "ContactRekeyer.h"
#include "TfrmColumnRoles.h"
#include "TfrmDupes.h"
#include "TfrmListDupes.h"
#include "TfrmSearchOptions.h"
#include "i18n/Catalogue.h"
#include "i18n/ListTexts.h"
#include "core/ProgramState.h"
#include "widgets/TAdvStringGrid.h"
#include "widgets/FileDialogs.h"
#include "widgets/HandlerGuard.h"
#include "widgets/Messages.h"
#include "widgets/Panels.h"
#include "widgets/Pictures.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QThread>
#include <QToolButton>

namespace tarnwick {
namespace {

// One glyph button: its object name, its icon name, an English tooltip used until applyLanguage
// runs, the catalogue key of the translated hint, and the page slot its click runs.
struct GlyphButton {
    const char *name;
    const char *glyph;
    const char *hint;
    int hintKey;
    void (CapturePage::*click)();
};
// Must match the table below and the twelve slots of m_buttons; buildButtons puts its group gaps
// before entries 4 and 7.
constexpr int kButtonCount = 12;
const GlyphButton kButtons[kButtonCount] = {
    {"sbFirst", "first", "First record", 128, &CapturePage::sbFirstClick},
    {"sbPrev", "prev", "Previous record", 129, &CapturePage::sbPrevClick},
    {"sbNext", "next", "Next record", 130, &CapturePage::sbNextClick},
    {"sbLast", "last", "Last record", 131, &CapturePage::sbLastClick},
    {"sbAdd", "add", "Add a record", 132, &CapturePage::sbAddClick},
    {"sbDelete", "delete", "Delete a record", 133, &CapturePage::sbDeleteClick},
    {"sbUpdate", "amend", "Amend a record", 134, &CapturePage::sbUpdateClick},
    {"sbSearchOptions", "search_options", "Search Options", 140, &CapturePage::sbSearchOptionsClick},
    {"sbOpenList", "open_list", "Open a contact list", 164, &CapturePage::sbOpenListClick},
    {"sbColumnRoles", "column_roles", "Column roles: what each column of the list holds", 357,
     &CapturePage::sbColumnRolesClick},
    {"sbDemoList", "demo_list", "Back to the demo contacts", 337, &CapturePage::sbDemoListClick},
    {"sbFindDuplicates", "find_duplicates", "Find all duplicates in the list", 165, &CapturePage::sbFindDuplicatesClick},
};

// Each button is a square of this side, holding a 20 by 20 icon.
constexpr int kButtonSide = 26;
// Idle re-keying gives the event loop back after this long, so typing and
// painting never wait for it.
constexpr qint64 kRekeySliceNs = 8'000'000;
// The demo file's keys are made in the language the program starts in.
constexpr int kStartLanguage = 1;
// Rows named one by one when a list had rows that could not be used.
constexpr int kRejectionsShown = 20;
constexpr int kGiveRoles = 423;  // say what each column holds

}  // namespace

// applyLanguage at the end touches the fields view, the buttons, the grid and both dialogs, so
// each of them is built before it is called.
CapturePage::CapturePage(Engine &engine, ProgramState &state, QWidget *parent)
    : QWidget(parent), m_engine(engine), m_state(state)
{
    setObjectName(QStringLiteral("TabSheet3"));
    resize(636, 460);
    setFont(ui::baseFont());
    QFrame *panel5 = ui::pageFrame(this);
    panel5->setObjectName(QStringLiteral("Panel5"));
    m_controls = panel5;
    QFrame *panel13 = ui::panel(panel5, QRect(4, 4, 624, 448), ui::Bevel::Lowered);
    panel13->setObjectName(QStringLiteral("Panel13"));

    m_fields = std::make_unique<ContactFieldsView>(panel13, panel13->width(), false);
    // Layout runs top down: the fields view from y 8, a separator 6 below it, the buttons 6 below
    // that, a second separator, then the grid 6 below it.
    const int firstSeparator = 8 + ContactFieldsView::kHeight + 6;
    ui::separator(panel13, QRect(8, firstSeparator, panel13->width() - 16, 2));
    const int buttonsY = firstSeparator + 6;
    buildButtons(panel13, buttonsY);
    const int secondSeparator = buttonsY + kButtonSide + 6;
    ui::separator(panel13, QRect(8, secondSeparator, panel13->width() - 16, 2));

    m_grid = new TAdvStringGrid(panel13);
    m_grid->setObjectName(QStringLiteral("sgDemo"));
    // The grid is 579 wide and centred in the panel: with the panel's 624 it starts at x 22.
    m_grid->setGeometry((panel13->width() - 579) / 2, secondSeparator + 6, 579, 225);
    m_grid->setColumnsResizable(true);
    setInfoBackground(m_grid);
    shapeContactGrid(m_grid, 2);
    connect(m_grid, &TAdvStringGrid::rowChosen, this, [this] { guarded(this, [this] { sgDemoClick(); }); });
    // Replaced whenever the demo list is loaded again; keys start in the start language until
    // engineLanguageChanged moves them.
    m_rekeyer = std::make_unique<ContactRekeyer>(m_engine, *m_grid, kStartLanguage);
    m_listDupes = new TfrmListDupes(m_engine, this);
    connect(m_listDupes, &QDialog::finished, this, [this] { guarded(this, [this] { listDupesFinished(); }); });
    m_columnRoles = new TfrmColumnRoles(this);
    // The dialog gets readList's result, true when the file gave contacts; a reading problem other
    // than a missing header comes out of readList as a Failure.
    m_columnRoles->readAgain = [this](const ColumnRoleOverrides &given) {
        const QString path = m_rolesPath;  // the reading replaces m_opened
        return readList(path, given, m_columnRoles);
    };
    m_lblListName = new QLabel(this);
    m_lblListName->setObjectName(QStringLiteral("lblListName"));
    m_lblListName->hide();
    // An empty path, as from a cancelled dialog, makes Open do nothing.
    askListPath = [this] { return ui::askOpenCsvPath(this, CurrentLanguage, CatalogueText(CurrentLanguage, 164)); };
    // An interval of 0 fires whenever the event loop has nothing else to do; each firing runs one
    // slice bounded by kRekeySliceNs.
    m_rekeyTimer.setInterval(0);
    connect(&m_rekeyTimer, &QTimer::timeout, this, [this] { guarded(this, [this] { rekeySlice(); }); });

    // Design-time texts; building the page must not change the catalogue's language.
    const int catalogueLanguage = CatalogueLanguage;
    applyLanguage(1);
    CatalogueLanguage = catalogueLanguage;
}

CapturePage::~CapturePage() = default;

void CapturePage::buildButtons(QWidget *parent, int y)
{
    // Navigation, then the record actions, then the options: three groups.
    const int groupGap = 12;
    // Twelve buttons and two gaps: 12 × 26 + 24 = 336 pixels, so in the 624-wide panel the row
    // starts at x 144.
    const int width = kButtonCount * kButtonSide + 2 * groupGap;
    int x = (parent->width() - width) / 2;
    for (int i = 0; i < kButtonCount; ++i) {
        if (i == 4 || i == 7)
            x += groupGap;
        const GlyphButton &button = kButtons[i];
        auto *b = new QToolButton(parent);
        b->setObjectName(QLatin1String(button.name));
        b->setIcon(ui::svgIcon(QLatin1String(button.glyph)));
        b->setIconSize(QSize(20, 20));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setToolTip(QLatin1String(button.hint));
        b->setGeometry(x, y, kButtonSide, kButtonSide);
        const auto click = button.click;
        // The slot is a pointer to member, captured by value and run through guarded like the
        // page's other handlers.
        connect(b, &QToolButton::clicked, this, [this, click] { guarded(this, [this, click] { (this->*click)(); }); });
        m_buttons[i] = b;
        x += kButtonSide;
    }
}

void CapturePage::setDialogs(TfrmSearchOptions *searchOptions, TfrmDupes *dupes)
{
    m_searchOptions = searchOptions;
    m_dupes = dupes;
}

void CapturePage::applyLanguage(int language)
{
    m_fields->applyLanguage(language);
    // A glyph says nothing to a screen reader: the hint names the button.
    for (int i = 0; i < kButtonCount; ++i) {
        // Catalogue texts replace the English hints of the table.
        const QString hint = CatalogueText(language, kButtons[i].hintKey);
        m_buttons[i]->setToolTip(hint);
        m_buttons[i]->setAccessibleName(hint);
        m_buttons[i]->setAccessibleDescription(hint);
    }
    FillContactHeaders(m_grid, language);
    m_listDupes->applyLanguage(language);
    m_columnRoles->applyLanguage(language);
    // The list label follows CurrentLanguage, not the language passed in.
    showListName();
}

void CapturePage::showListName()
{
    // Only a list read from a file has columns to give roles to.
    findChild<QToolButton *>(QStringLiteral("sbColumnRoles"))->setEnabled(!m_opened.path.isEmpty());
    // Text 338 when no file name is set, as for the demo contacts; else text 339 filled with the
    // file's name.
    m_lblListName->setText(m_opened.fileName.isEmpty()
                               ? CatalogueText(CurrentLanguage, 338)
                               : CatalogueText(CurrentLanguage, 339).arg(m_opened.fileName));
}

void CapturePage::listChanged()
{
    // sbFindDuplicatesClick compares this version with m_searchedVersion to reuse or redo the last
    // search.
    ++m_listVersion;
    if (m_listDupes)
        m_listDupes->forgetResult();
}

void CapturePage::BuildContactGrid()
{
    // The demo lines were unscrambled when the file was read.
    const int count = loadContactRows(m_grid, m_state.DemoLines);
    m_opened = {};
    listChanged();
    showListName();
    FillContactHeaders(m_grid, CurrentLanguage);
    // New contacts take IDs after this count, since storeNewContact increments it before use.
    m_state.LastContactId = count;
    // A new rekeyer for the new rows, in the start language; the next call moves it to the engine
    // language and starts the idle re-keying if that leaves keys stale.
    m_rekeyer = std::make_unique<ContactRekeyer>(m_engine, *m_grid, kStartLanguage);
    engineLanguageChanged(m_state.EngineLanguage);
    // Row 1 is the first contact; navigation never makes row 0 current.
    m_grid->setCurrentRow(1);
    ShowCurrentContact();
}

void CapturePage::engineLanguageChanged(int language)
{
    // The whole-list search keys its contacts by the engine language.
    listChanged();
    m_rekeyer->setLanguage(language);
    if (!m_rekeyer->isCurrent())
        m_rekeyTimer.start();
}

bool CapturePage::keysAreCurrent() const { return m_rekeyer->isCurrent(); }

void CapturePage::rekeySlice()
{
    QElapsedTimer slice;
    slice.start();
    // step(64) returns true once all keys are current; until then batches run while the slice
    // lasts, and returning leaves the timer running so the next idle moment carries on.
    while (!m_rekeyer->step(64))
        if (slice.nsecsElapsed() > kRekeySliceNs)
            return;
    // Stopped only once the rekeyer reports it has finished.
    m_rekeyTimer.stop();
}

void CapturePage::ShowCurrentContact()
{
    const int row = m_grid->currentRow();
    // On the entry row the fields are cleared instead of filled from the row.
    if (isEntryRow(m_grid, row))
        m_fields->clear();
    else
        m_fields->setTexts(rowFields(m_grid, row));
}

void CapturePage::moveToRow(int row)
{
    if (row == m_grid->currentRow())
        return;
    m_grid->setCurrentRow(row);
    ShowCurrentContact();
}

void CapturePage::sgDemoClick() { ShowCurrentContact(); }

void CapturePage::sbFirstClick()
{
    m_grid->setCurrentRow(1);
    ShowCurrentContact();
}

void CapturePage::sbPrevClick()
{
    const int row = m_grid->currentRow();
    if (row > 1) {
        m_grid->setCurrentRow(row - 1);
        ShowCurrentContact();
    }
}

void CapturePage::sbNextClick()
{
    const int row = m_grid->currentRow();
    // The last row index is rowCount - 1; Next stops there.
    if (row < m_grid->rowCount() - 1) {
        m_grid->setCurrentRow(row + 1);
        ShowCurrentContact();
    }
}

void CapturePage::sbLastClick()
{
    m_grid->setCurrentRow(entryRow(m_grid));
    ShowCurrentContact();
}

void CapturePage::sbDeleteClick()
{
    const int row = m_grid->currentRow();
    // Nothing happens with two rows or fewer, or on the entry row.
    if (m_grid->rowCount() <= 2 || isEntryRow(m_grid, row))
        return;
    // The ID is read from the grid before DeleteGridRow removes the row.
    m_opened.byId.remove(m_grid->cell(row, contact::kIdColumn));
    m_opened.edited = true;
    DeleteGridRow(m_grid, row, 1);
    // The rekeyer is told of the removed row, as the rows below it shift up by one.
    m_rekeyer->rowsRemoved(row, 1);
    listChanged();
    // The row that moved up is now current; show it, so an Amend that follows
    // cannot write the deleted contact's fields over its neighbour unseen.
    ShowCurrentContact();
}

void CapturePage::sbSearchOptionsClick()
{
    if (m_searchOptions)
        m_searchOptions->exec();
}

void CapturePage::sbOpenListClick()
{
    const QString path = askListPath ? askListPath() : QString();
    if (path.isEmpty())
        return;
    readList(path, {}, this);
}

bool CapturePage::readList(const QString &path, const ColumnRoleOverrides &given, QWidget *over)
{
    // The roles the user gave this file before, while its columns are the same.
    const QString key = QFileInfo(path).absoluteFilePath();
    // Roles passed in win and carry no header; otherwise the roles remembered for this absolute
    // path are used, if there are any.
    const UserRoles remembered = given.isEmpty() ? m_userRoles.value(key) : UserRoles{{}, given};
    // A file that cannot be used throws here, before the list in memory is touched.
    ContactList list;
    try {
        list = readContactList(path, &m_engine, m_state.EngineLanguage, remembered.given);
        // Remembered roles from a file whose header has since changed are dropped: the file is
        // read again with none.
        if (given.isEmpty() && !remembered.given.isEmpty() && list.header != remembered.header)
            list = readContactList(path, &m_engine, m_state.EngineLanguage);
    } catch (const ListProblem &problem) {
        // A file without a usable header can still be opened through the roles dialog; the result
        // is then whether that dialog's reading opened this path.
        if (problem.key() == ListNoHeader && given.isEmpty() && rolesGivenFor(path, listProblemText(CurrentLanguage, problem)))
            return m_opened.path == path;
        throw Failure(listProblemText(CurrentLanguage, problem));
    }
    const QString report = listReadingReport(CurrentLanguage, list, kRejectionsShown);
    if (list.contacts.isEmpty()) {
        // Nothing to replace the list with: it stays as it was.
        QString text = CatalogueText(CurrentLanguage, 336).arg(QFileInfo(path).fileName());
        if (!report.isEmpty())
            text += QLatin1Char('\n') + report;
        Messages::show(over, {Messages::Icon::Information, CatalogueText(CurrentLanguage, 164), text});
        return false;
    }
    // Roles are remembered only after they produced contacts, together with the header they apply
    // to.
    if (!given.isEmpty())
        m_userRoles.insert(key, {list.header, given});
    // The idle re-keying stops before the grid's rows are replaced, and restarts over the new rows
    // after rekeyAll.
    m_rekeyTimer.stop();
    m_state.LastContactId = loadContactList(m_grid, list.contacts);
    m_opened = OpenedList::fromFile(path, list);
    listChanged();
    showListName();
    m_rekeyer->rekeyAll(m_state.EngineLanguage);
    m_rekeyTimer.start();
    m_grid->setCurrentRow(1);
    ShowCurrentContact();
    if (!report.isEmpty())
        Messages::show(over, {Messages::Icon::Information, CatalogueText(CurrentLanguage, 164), report});
    return true;
}

void CapturePage::sbColumnRolesClick()
{
    if (m_opened.path.isEmpty())
        return;
    // The constructor's readAgain reads this path when the dialog asks for the list to be read
    // again.
    m_rolesPath = m_opened.path;
    m_columnRoles->setColumns(m_opened.fileName, m_opened.header, m_opened.examples, m_opened.roles,
                              m_opened.edited);
    m_columnRoles->exec();
}

// A file whose headers and values name no contact field is no dead end: the
// user says what its columns hold, and it is read with those roles.
bool CapturePage::rolesGivenFor(const QString &path, const QString &problem)
{
    const ListColumnRoles roles = readColumnRoles(path, &m_engine, m_state.EngineLanguage);
    // No header means no columns to offer; the caller then throws the original problem.
    if (roles.header.isEmpty())
        return false;
    Messages::show(this, {Messages::Icon::Information, CatalogueText(CurrentLanguage, 164),
                          problem + QLatin1Char('\n') + CatalogueText(CurrentLanguage, kGiveRoles)});
    m_rolesPath = path;
    m_columnRoles->setColumns(QFileInfo(path).fileName(), roles.header, roles.examples, roles.roles, false);
    m_columnRoles->exec();
    // True once the dialog has run, whatever the user did in it.
    return true;
}

void CapturePage::sbDemoListClick()
{
    // Stopped before BuildContactGrid replaces the rekeyer the timer drives; BuildContactGrid
    // starts it again if keys are stale.
    m_rekeyTimer.stop();
    BuildContactGrid();
}

void CapturePage::startListSearch()
{
    // The idle re-keying and the search must not share a test's engine.
    m_rekeyer->setLanguage(m_state.EngineLanguage);
    // finish brings every stored key to the engine language at once, so the search never reads
    // half-updated keys.
    m_rekeyer->finish();
    m_rekeyTimer.stop();
    // These results count as current until the next listChanged.
    m_searchedVersion = m_listVersion;
    dedupe::ListInput list = listInputOf(*m_grid, m_opened, ContactRekeyer::ruleLanguage(m_state.EngineLanguage));
    dedupe::DecisionIds decisions;
    // The user's earlier corrections are reused only while the list's header and ID column match
    // those they were made on.
    if (const auto it = m_userDecisions.constFind(decisionsKey()); it != m_userDecisions.constEnd())
        if (it->header == m_opened.header && it->idExtra == m_opened.idExtra)
            decisions = it->ids;
    // One decision ID per record, in the records' order.
    QStringList ids;
    ids.reserve(list.records.size());
    for (const dedupe::Record &r : list.records)
        ids.append(m_opened.decisionId(r.id));
    m_listDupes->startSearch(std::move(list), listSearchThreads, std::move(decisions), std::move(ids));
}

QString CapturePage::decisionsKey() const
{
    // The demo contacts have no path, so their decisions share the empty key.
    return m_opened.path.isEmpty() ? QString() : QFileInfo(m_opened.path).absoluteFilePath();
}

void CapturePage::sbFindDuplicatesClick()
{
    // A search runs again only when there are no results or the list changed since the last one.
    if (!m_listDupes->hasResult() || m_searchedVersion != m_listVersion)
        startListSearch();
    // The list stays still while its results are open; closing the main
    // window still reaches the results window, which is not modal.
    m_controls->setEnabled(false);
    // The controls come back in listDupesFinished, when the results window closes.
    m_listDupes->show();
    m_listDupes->raise();
    m_listDupes->activateWindow();
}

void CapturePage::listDupesFinished()
{
    m_controls->setEnabled(true);
    if (m_listDupes->hasResult())
        m_userDecisions.insert(decisionsKey(), {m_opened.header, m_opened.idExtra, m_listDupes->decisionIds()});
    // A contact chosen in the results window becomes the current row, if its ID is still in the
    // grid.
    if (const QString id = m_listDupes->chosenId(); !id.isEmpty())
        if (const int row = findContactRow(m_grid, id); row > 0)
            moveToRow(row);
}

void CapturePage::stopBackgroundWork()
{
    m_rekeyTimer.stop();
    // The window is closed before its search is stopped.
    if (m_listDupes->isVisible())
        m_listDupes->reject();
    m_listDupes->stopSearch();
}

void CapturePage::storeNewContact(const contact::Fields &fields, const ContactKeys &keys)
{
    // Incremented first, so the new contact's ID is one above the last ID given.
    ++m_state.LastContactId;
    appendContact(m_grid, m_state.LastContactId, fields, keys);
    m_opened.edited = true;
    listChanged();
}

void CapturePage::CheckForDuplicates(CaptureMode mode)
{
    const int current = m_grid->currentRow();
    // Amend does nothing on the entry row.
    if (mode == CaptureMode::Amend && isEntryRow(m_grid, current))
        return;

    // Stored keys and new keys by the same rules, whatever the idle re-keying has reached.
    m_rekeyer->setLanguage(m_state.EngineLanguage);
    m_rekeyer->finish();
    m_rekeyTimer.stop();

    const contact::Fields fields = m_fields->texts();
    // Keys come from fields 1, 2 and 4 of the twelve.
    const ContactKeys keys = deriveContactKeys(m_engine, m_state.EngineLanguage, fields[1], fields[2], fields[4]);
    // Amend passes the row being amended, Add passes -1, so a stored record is not matched against
    // itself.
    const QList<int> rows = findDuplicateRows(m_engine, *m_grid, keys, m_state.SearchOptions,
                                              mode == CaptureMode::Amend ? current : -1);

    // With no duplicates found, the record is added or updated straight away.
    int outcome = mode == CaptureMode::Add ? IgnoreAndAdd : IgnoreAndUpdate;
    QString gotoId;
    if (!rows.isEmpty()) {
        // Without a duplicates dialog given by setDialogs, nothing is stored.
        if (!m_dupes)
            return;
        m_dupes->PrepareDupesDialog(fields);
        m_dupes->setCandidates(m_grid, rows);
        m_dupes->setMode(mode);
        // Preset to cancel, so a dialog closed without a choice stores nothing; the dialog's
        // choice is read back from the shared state.
        m_state.DupesOutcome = DupesCancel;
        m_dupes->exec();
        outcome = m_state.DupesOutcome;
        gotoId = m_dupes->selectedId();
    }

    switch (outcome) {
    case GotoRecord:
        // Going to a record needs more than two rows and an ID still in the grid.
        if (m_grid->rowCount() > 2)
            if (const int row = findContactRow(m_grid, gotoId); row > 0)
                moveToRow(row);
        break;
    case IgnoreAndAdd:
        storeNewContact(fields, keys);
        break;
    case IgnoreAndUpdate:
        // The row the check began on: the dialog cannot move it.
        writeContact(m_grid, current, fields, keys);
        m_opened.edited = true;
        listChanged();
        break;
    // Cancel and any other outcome leave the list unchanged.
    default:
        break;
    }
}

}  // namespace tarnwick
