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

    // A list read from `path` whose contacts were given IDs 1..N in file order.
    static OpenedList fromFile(const QString &path, const ContactList &list);
};

// The grid's contacts with what the store keeps for them, as the whole-list
// search reads them; a contact the store does not know has no extras.
dedupe::ListInput listInputOf(const TAdvStringGrid &grid, const OpenedList &opened, int engineLanguage);

}  // namespace tarnwick
