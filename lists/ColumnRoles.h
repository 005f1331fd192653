#pragma once
// What each column of a contact list holds. A header the reader knows, in any
// of the five languages, proposes a role; a sample of the column's values
// confirms it, overrules it when they plainly hold something else (a "Phone"
// column of e-mails), and decides alone under a header nobody wrote for us.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace tarnwick {

class Engine;

enum class ColumnRole : std::uint8_t {
    Nothing,  // empty or one value throughout: tells no one apart
    Title,
    FirstName,
    Surname,
    WholeName,  // title, first name and surname in one value
    Position,
    Company,
    Address,
    Address2,
    HouseNumber,
    Town,  // also a birth place
    County,
    PostCode,
    Telephone,
    Email,
    DateOfBirth,
    Identifier,  // a customer, member or tax number: the person's, shared by their duplicates
    Language,
    Category,  // few distinct values: gender, occupation, status
    FreeText,
    RowId,  // the list's own key, one per row: the contacts' IDs, never compared
};
inline constexpr int kColumnRoleCount = int(ColumnRole::RowId) + 1;

enum class RoleSource : std::uint8_t { Header, Values, User };

struct ColumnRoleChoice {
    ColumnRole role = ColumnRole::Nothing;
    RoleSource source = RoleSource::Values;
    bool operator==(const ColumnRoleChoice &) const = default;
};

// Roles the user gave, by 0-based column.
using ColumnRoleOverrides = QHash<int, ColumnRole>;

// Values of a column read to decide its role: its first non-empty ones.
inline constexpr int kRoleSampleSize = 1000;

// The role's English name as the tool prints it: "first name", "post code".
QString columnRoleName(ColumnRole role);
// The role a name gives; case, spaces and punctuation do not count
// ("post code", "PostCode", "post_code"). Empty for no role.
std::optional<ColumnRole> columnRoleNamed(QStringView name);

// The roles to read a list with once the user has chosen `chosen` for the
// columns shown with `shown`: every column they change now and every one they
// gave before. Empty when they changed nothing: the list need not be read again.
std::optional<ColumnRoleOverrides> userRoles(const QList<ColumnRoleChoice> &shown, const QList<ColumnRole> &chosen);

// samples[c]: column c's first non-empty values, trimmed (missing lists are
// empty columns). `engine` tells forenames, titles, street and trade words in
// `language` first, then in the other four; without it the values' shapes
// alone decide. `given` are kept as they are.
QList<ColumnRoleChoice> decideColumnRoles(const QStringList &header, const QList<QStringList> &samples,
                                          Engine *engine, int language, const ColumnRoleOverrides &given = {});

}  // namespace tarnwick
