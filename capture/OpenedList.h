#pragma once
// What the opened contact list carries beyond the grid's twelve fields: its
// own columns and, per contact ID, the values of its other columns and its
// language. The grid's rows stay the contacts; this store follows them by ID,
// so adds, amends and deletes keep both consistent.
#include "lists/ContactListFile.h"
#include "lists/Dedupe.h"

#include <QHash>

namespace tarnwick {

class TAdvStringGrid;

struct OpenedList {
    QString fileName;  // the file's name as shown; empty for the demo contacts
    QString path;      // where it was read from, to read it again with other roles
    // Per column of the file: the role it was read with and its first values.
    QList<ColumnRoleChoice> roles;
    QList<QStringList> examples;
    bool edited = false;  // a contact added, amended or deleted since it was read
    QStringList extraHeaders;
    QList<dedupe::ExtraKind> extraKinds;
    QStringList header;
    QList<int> headerSource;
    struct Extras {
        QStringList values;  // in extraHeaders order
        int language = 0;    // 1..5, 0 when none given
    };
    QHash<QString, Extras> byId;
    // The grid numbers the file's contacts 1..fileContacts; the file's own
    // IDs, as tarnwick-dedupe reads them (its ID column, else row numbers that
    // count rejected rows too), grid number n's at n - 1, are kept when they
    // differ, so that decisions about the contacts mean the same in the
    // window, the tool and another run. They share the extras' texts.
    QStringList fileIds;
    int fileContacts = 0;
    int idExtra = -1;  // the extra column the file's IDs come from, -1: row numbers
    // The ID a contact's decisions are kept under: the file's own, its grid
    // ID for the demo contacts, and one no file holds for a contact added since.
    QString decisionId(const QString &gridId) const;

    // A list read from `path` whose contacts were given IDs 1..N in file order.
    static OpenedList fromFile(const QString &path, const ContactList &list);
};

// The grid's contacts with what the store keeps for them, as the whole-list
// search reads them; a contact the store does not know has no extras.
dedupe::ListInput listInputOf(const TAdvStringGrid &grid, const OpenedList &opened, int engineLanguage);

}  // namespace tarnwick
