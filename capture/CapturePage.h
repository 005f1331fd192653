#pragma once
// The "Data Capture Demo" page: the contact list, the current contact in
// twelve fields, navigation, delete, and Add / Amend through the duplicate check.
#include "ContactFieldsView.h"
#include "DuplicateSearch.h"
#include "OpenedList.h"
#include "lists/DecisionsFile.h"
#include "core/ProgramState.h"

#include <QThread>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QToolButton;

namespace tarnwick {

class ContactRekeyer;
class Engine;
class TAdvStringGrid;
class TfrmColumnRoles;
class TfrmDupes;
class TfrmListDupes;
class TfrmSearchOptions;

class CapturePage : public QWidget {
    Q_OBJECT
public:
    CapturePage(Engine &engine, ProgramState &state, QWidget *parent = nullptr);
    ~CapturePage() override;

    void setDialogs(TfrmSearchOptions *searchOptions, TfrmDupes *dupes);

    // Start-up: the demo lines become the contact grid.
    void BuildContactGrid();
    void applyLanguage(int language);
    void ShowCurrentContact();
    void CheckForDuplicates(CaptureMode mode);
    // The engine language changed: the stored contacts' keys follow, in idle time.
    void engineLanguageChanged(int language);
    bool keysAreCurrent() const;

    void sgDemoClick();
    void sbFirstClick();
    void sbPrevClick();
    void sbNextClick();
    void sbLastClick();
    void sbDeleteClick();
    void sbAddClick() { CheckForDuplicates(CaptureMode::Add); }
    void sbUpdateClick() { CheckForDuplicates(CaptureMode::Amend); }
    void sbSearchOptionsClick();
    // Replaces the list in memory by a contact list file of the user's.
    void sbOpenListClick();
    // The roles of the open list's columns, shown to be changed; OK reads the
    // list again with the user's roles, which the whole-list search then uses.
    void sbColumnRolesClick();
    TfrmColumnRoles *columnRoles() const { return m_columnRoles; }
    // Where Open finds its file; a file dialog unless a test says otherwise.
    std::function<QString()> askListPath;
    // The demo contacts the program read at start-up replace the list again.
    void sbDemoListClick();
    // Every duplicate inside the list, weighed on every field it carries; the
    // last results again while the list has not changed since.
    void sbFindDuplicatesClick();
    // Starts the search of the whole list in its window, without showing it.
    void startListSearch();
    int listSearchThreads = qMax(1, QThread::idealThreadCount());
    TfrmListDupes *listDupes() const { return m_listDupes; }
    // Ends a running whole-list search and closes its window: the program is closing.
    void stopBackgroundWork();

    TAdvStringGrid *sgDemo() const { return m_grid; }
    const OpenedList &openedList() const { return m_opened; }
    // Which list is open, for the main window's status bar.
    QLabel *lblListName() const { return m_lblListName; }

private:
    void buildButtons(QWidget *parent, int y);
    // Replaces the list in memory by the file's contacts, read with the roles
    // `given` (else those the user gave it before); boxes go over `over`.
    // False when the file yields no contact: the list stays as it was.
    bool readList(const QString &path, const ColumnRoleOverrides &given, QWidget *over);
    bool rolesGivenFor(const QString &path, const QString &problem);
    // Moves the current row; the fields follow only when the row changes.
    void moveToRow(int row);
    void storeNewContact(const contact::Fields &fields, const ContactKeys &keys);
    void rekeySlice();
    // Any add, amend, delete or newly opened list makes the last results stale.
    void listChanged();
    void showListName();
    void listDupesFinished();

    Engine &m_engine;
    ProgramState &m_state;
    std::unique_ptr<ContactFieldsView> m_fields;
    TAdvStringGrid *m_grid = nullptr;
    std::unique_ptr<ContactRekeyer> m_rekeyer;
    QTimer m_rekeyTimer;
    std::array<QToolButton *, 12> m_buttons{};
    TfrmListDupes *m_listDupes = nullptr;
    TfrmColumnRoles *m_columnRoles = nullptr;
    // The roles the user gave a file's columns, by its path, while the
    // program runs: kept for as long as its header stays the same.
    struct UserRoles {
        QStringList header;
        ColumnRoleOverrides given;
    };
    QHash<QString, UserRoles> m_userRoles;
    // The user's corrections of a list's duplicate groups, by its path (empty
    // for the demo contacts) and by contact ID, while the program runs: the
    // list searched again, or opened again, starts with them. Kept while the
    // list's columns and the column its IDs come from stay the same.
    struct UserDecisions {
        QStringList header;
        int idExtra = -1;
        dedupe::DecisionIds ids;
    };
    QHash<QString, UserDecisions> m_userDecisions;
    QString decisionsKey() const;
    TfrmSearchOptions *m_searchOptions = nullptr;
    TfrmDupes *m_dupes = nullptr;
    QWidget *m_controls = nullptr;  // everything the page shows, its results window apart
    OpenedList m_opened;
    QString m_rolesPath;  // the file the roles dialog reads again
    QLabel *m_lblListName = nullptr;
    int m_listVersion = 0;
    int m_searchedVersion = -1;  // the list version the last results are of
};

}  // namespace tarnwick
