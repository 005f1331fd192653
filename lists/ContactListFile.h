#pragma once
// Contact lists as people export them from spreadsheets and CRMs: CSV in
// UTF-8 (with or without BOM), Windows-1252 (also single rows of a UTF-8
// file) or UTF-16 with BOM, separated by commas, semicolons or tabs (or as a
// first line "sep=;" says), with a header row naming the fields in any of the
// five languages. One reader for the program and for dtatool.
#include "lists/ColumnRoles.h"
#include "lists/ContactRecord.h"
#include "lists/ExtraKind.h"
#include "lists/ListProblem.h"

#include <QByteArrayView>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

namespace tarnwick {

class Engine;

// Why a row was left out, or what a kept row should be checked for; the
// catalogue key of its text.
enum ContactRowReason {
    // Rejections: the row is left out.
    RaggedRow = 180,        // %1 values, %2 header columns
    NoName = 181,           // no first name, surname or company
    UnbalancedQuotes = 183,
    // Notices: the contact is kept.
    UnknownLanguage = 182,    // %1 the value; the contact has no language
    ReadAsWindows1252 = 220,  // a value was not UTF-8 in a UTF-8 file
};

struct ContactListRejection {
    int line;        // 1-based physical line where the row starts
    int reason;      // a ContactRowReason
    QString detail;  // %1 of the reason's text
    int columns = 0; // %2: the header's column count (RaggedRow)
};

struct ContactList {
    QList<contact::Fields> contacts;  // usable rows in file order
    QList<int> languages;             // per contact: 1..5 from a Language column, 0 when none or not one of the five
    QList<int> lines;                 // per contact: the line its row starts on
    QList<ContactListRejection> rejected;  // rows left out, in line order
    QList<ContactListRejection> notices;   // kept rows to check, in line order
    QString encoding;                 // "UTF-8", "Windows-1252", "UTF-16LE" or "UTF-16BE"
    QChar delimiter;                  // ',', ';' or '\t' ('|' too after a "sep=|" line)

    // The columns the twelve fields have no place for, kept with each contact
    // (a second column of the same field, a whole-name column as written).
    QStringList extraHeaders;               // their header names, file order
    QList<dedupe::ExtraKind> extraKinds;    // what each holds
    QList<QStringList> extras;              // per contact: its values in those columns
    // The file's own header and what each column holds (a contact line 0-11,
    // dedupe::kExtraColumn + k for extra column k, dedupe::kLanguageColumn),
    // so what is written back keeps the list's columns.
    QStringList header;
    QList<int> headerSource;
    // What each of the file's columns holds and what decided it; empty for a
    // list not read from a file.
    QList<ColumnRoleChoice> roles;
    // Per column: its first different values, for the user to know it by.
    QList<QStringList> examples;
};

// Values of each column kept in ContactList::examples.
inline constexpr int kColumnExamples = 2;

// A list is read whole and searched in memory. What that takes is estimated
// from the file's size before a byte is read and weighed against the memory
// the machine has free: only a list that cannot fit is refused
// (ListNeedsMemory), however many rows it has.
qint64 listMemoryNeeded(qint64 fileBytes);
// Free memory as the system counts it (MemAvailable), or what
// TARNWICK_MEMORY_AVAILABLE says in bytes where it is set: a machine of
// another size, for the tests and for a user who shares the machine.
qint64 memoryAvailable();

// Whole-file problems (not a CSV text, no column of a name or any other
// contact field, unreadable, or too large for the memory free) throw a
// ListProblem; nothing is half-loaded. Each column's role comes from its header
// and a sample of its values (see ColumnRoles.h) unless `given` names it. A
// column of whole names is taken apart with the engine's titles and forenames
// of the row's language (else `language`); without an engine by a plain rule.
ContactList readContactList(const QString &path, Engine *engine = nullptr, int language = 1,
                            const ColumnRoleOverrides &given = {});
ContactList parseContactList(QByteArrayView bytes, Engine *engine = nullptr, int language = 1,
                             const ColumnRoleOverrides &given = {});

// The file's header and the role each column would be read with, for the user
// to look over before the list is read; only the header and a sample of rows
// are read. Throws as readContactList does, except for a header that names
// nothing: the user may still give the roles.
struct ListColumnRoles {
    QStringList header;
    QList<ColumnRoleChoice> roles;
    QList<QStringList> examples;  // as ContactList::examples
};
ListColumnRoles readColumnRoles(const QString &path, Engine *engine = nullptr, int language = 1);

}  // namespace tarnwick
