/*
 * Turns the contacts the shared reader accepted into data-file lines and collects every row that
 * cannot be written, with its reason. Each contact's fields are checked with checkField, its three
 * keys are derived under one key language, and the whole record is checked again before it is
 * appended. A contact passes only when its fields and keys can all be stored. The reader's
 * rejections and these rejections end up in one list, ordered by source line.
 */
#include "ContactCsv.h"

#include "Utf8Text.h"

#include "lists/ContactKeys.h"
#include "i18n/ListTexts.h"
#include "core/Cp1252.h"
#include "core/DtaFile.h"
#include "core/LineScrambler.h"

#include <algorithm>
#include <array>

namespace tarnwick::dtatool {
namespace {

// Used only to name a field in rejection messages, indexed by field position, so their order must
// follow contact::Fields.
constexpr std::array<const char *, contact::kFieldCount> kFieldNames = {
    "Title",    "FirstName", "Surname", "Position",   "CompanyName", "Address1",
    "Address2", "Town",      "County",  "PostCode", "TelephoneNo", "EMailAddress"};
// Positions in contact::Fields of the fields the keys are derived from.
constexpr int kFirstName = 1;
constexpr int kSurname = 2;
constexpr int kCompanyName = 4;

// The data file holds one line per field, in Windows-1252 bytes the scrambler can carry.
QString checkField(const QString &value, const char *fieldName)
{
    // Line breaks are checked first, so a multi-line value is reported as such and not as a bad
    // character.
    if (value.contains(u'\n') || value.contains(u'\r'))
        return QStringLiteral("line break inside %1 (a contact field is one line)").arg(QLatin1StringView(fieldName));
    const qsizetype bad = firstUnstorableChar(value);
    if (bad < 0)
        return {};
    const QString what = describeChar(value[bad]);
    // A negative byte means the character lies outside Windows-1252; otherwise it has a byte the
    // scrambler cannot carry.
    if (Cp1252::byteOf(value[bad]) < 0)
        return QStringLiteral("%1 in %2 is not a Windows-1252 character").arg(what, QLatin1StringView(fieldName));
    return QStringLiteral("%1 in %2 cannot be stored in the scrambled data file").arg(what, QLatin1StringView(fieldName));
}

}  // namespace

ContactConversion convertContacts(const ContactList &list, int keyLanguage, Engine &engine)
{
    ContactConversion result;
    for (const ContactListRejection &r : list.rejected)
        result.rejected.append({r.line, rejectionText(1, r)});
    for (qsizetype k = 0; k < list.contacts.size(); ++k) {
        const contact::Fields &fields = list.contacts[k];
        auto reject = [&](const QString &reason) { result.rejected.append({list.lines[k], reason}); };
        QString reason;
        // Stops at the first failing field, so only one reason is reported per contact.
        for (int f = 0; f < contact::kFieldCount && reason.isEmpty(); ++f)
            reason = checkField(fields[f], kFieldNames[f]);
        if (!reason.isEmpty()) {
            reject(reason);
            continue;
        }
        // Every key is made by the rules of one language, whatever the row's
        // Language says: the program compares all contacts by the engine language's rules.
        const ContactKeys keys =
            deriveContactKeys(engine, keyLanguage, fields[kFirstName], fields[kSurname], fields[kCompanyName]);
        QStringList contact(fields.begin(), fields.end());
        contact << keys.firstName << keys.surname << keys.company;
        // The engine's keys can hold text the fields never had, so the finished record is checked
        // again.
        if (const qsizetype bad = firstUnstorableLine(contact); bad >= 0) {
            reject(QStringLiteral("the engine's key '%1' cannot be stored").arg(contact[bad]));
            continue;
        }
        result.lines.append(contact);
        ++result.contacts;
    }
    // Merges the reader's rejections with these by line; the stable sort keeps rows with equal
    // line numbers in the order they were added.
    std::stable_sort(result.rejected.begin(), result.rejected.end(),
                     [](const RejectedRow &a, const RejectedRow &b) { return a.line < b.line; });
    return result;
}

}  // namespace tarnwick::dtatool
