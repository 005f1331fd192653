#pragma once
// Which column of a contact list holds which contact field, read from the
// header's names in any of the five languages, and what the other columns hold.
#include "lists/ColumnRoles.h"
#include "lists/ContactRecord.h"
#include "lists/ExtraKind.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace tarnwick {

struct ContactColumns {
    std::array<int, contact::kFieldCount> field;  // column of each field, -1 when absent
    int language = -1;                            // the Language column, -1 when absent
    // A column of whole names ("Full name", "Contact", a lone "Name"), split
    // into title, first name and surname; only when no column holds either of
    // those two. -1 when absent. It is also kept whole among the extras.
    int wholeName = -1;
    QList<int> extras;                      // every other column, file order
    QList<dedupe::ExtraKind> extraKinds;    // what each of them holds
    int rowId = -1;                         // the list's own key, also among the extras; -1 when absent
    bool any() const;                       // names at least one contact field
};

// Case, accents, spaces, punctuation and a bracketed remark ("Date of birth
// (dd/mm/yyyy)") do not count. A field named twice takes the first column; the
// second is kept as an extra column. A generic "Name" is the surname beside a
// first-name column and no better surname column, the whole name when neither
// is there.
ContactColumns mapContactColumns(const QStringList &header);

// The columns that the roles of a list's columns give: a field's first column
// holds it, a second one of the same role is kept among the extras; the whole
// name is split only where no column holds a first name or surname.
ContactColumns contactColumnsOf(const QList<ColumnRole> &roles);

// The role a header proposes, empty for a header the reader does not know. A
// generic "Name" proposes the whole name and sets `genericName`: beside a
// first name and no better surname column it is the surname.
std::optional<ColumnRole> headerRoleOf(QStringView header, bool *genericName = nullptr);

// The contact line a role fills, -1 for a role kept among the extras.
int fieldOfRole(ColumnRole role);

// What a column the contact fields have no place for holds, by its header.
dedupe::ExtraKind extraKindOf(QStringView header);

// A Language value: 1-5, en fr de it es, a language's name in one of the five
// languages ("German", "allemand", "Deutsch"...), also with a region ("EN-GB",
// "en_US", "Deutsch (Schweiz)"); 0 for anything else.
int contactLanguageOf(QStringView value);

// Lower case, accents dropped, letters and digits only: "Código postal" -> "codigopostal".
QString foldedName(QStringView name);

}  // namespace tarnwick
