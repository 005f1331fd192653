/*
 * Words the contact list reader's catalogue keys in the user's language. Whole-file problems get
 * their arguments filled in, and each rejected row or notice gets a line with its line number. The
 * report puts both lists together and caps how many lines it lists. Counts go through formatCount.
 */
#include "ListTexts.h"

#include "i18n/Catalogue.h"
#include "i18n/LanguageLocale.h"

#include <QVariant>
#include <QStringList>

namespace tarnwick {
namespace {

// Catalogue text lines: %1 rows left out, %2... and the line entries.
enum ReportKey { ContactsRead = 176, LineEntry = 177, AndMore = 178, RowsToCheck = 221, AndOneMore = 396 };
// The roles' names follow one another in ColumnRole order, as do the sources'.
constexpr int kFirstRoleName = 371;
constexpr int kFirstRoleSource = 364;

QString number(int language, qint64 n) { return formatCount(language, n); }

// Integer arguments of any of the four widths become counts in the language's style; anything else
// goes in through QVariant::toString.
QString argument(int language, const QVariant &value)
{
    const int type = value.typeId();
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
        || type == QMetaType::ULongLong)
        return number(language, value.toLongLong());
    return value.toString();
}

// With shown 3 and five rows, three entries are listed, then AndMore with 2. With four rows,
// AndOneMore follows the three entries in place of a fourth entry.
void appendLines(QStringList &text, int language, const QList<ContactListRejection> &rows, int shown)
{
    for (qsizetype i = 0; i < rows.size() && i < shown; ++i)
        text.append(CatalogueText(language, LineEntry)
                        .arg(number(language, rows[i].line), rejectionText(language, rows[i])));
    // One more has a form of its own ("e un'altra", not "e altre 1").
    if (rows.size() == shown + 1)
        text.append(CatalogueText(language, AndOneMore));
    else if (rows.size() > shown)
        text.append(CatalogueText(language, AndMore).arg(number(language, rows.size() - shown)));
}

}  // namespace

QString listProblemText(int language, const ListProblem &problem)
{
    QString text = CatalogueText(language, problem.key());
    // Each argument fills the lowest remaining placeholder in turn, so the arguments must come in
    // the order of the catalogue text's numbering.
    for (const QVariant &arg : problem.args())
        text = text.arg(argument(language, arg));
    return text;
}

QString rejectionText(int language, const ContactListRejection &r)
{
    const QString text = CatalogueText(language, r.reason);
    if (r.reason == RaggedRow)
        return text.arg(r.detail, number(language, r.columns));
    // Only a text with a placeholder takes the detail, because QString::arg on a text without one
    // leaves it unchanged and warns.
    return text.contains(QStringLiteral("%1")) ? text.arg(r.detail) : text;
}

QString listReadingReport(int language, const ContactList &list, int shown)
{
    QStringList text;
    if (!list.rejected.isEmpty()) {
        text.append(CatalogueText(language, ContactsRead)
                        .arg(number(language, list.contacts.size()), number(language, list.rejected.size())));
        appendLines(text, language, list.rejected, shown);
    }
    if (!list.notices.isEmpty()) {
        if (!text.isEmpty())
            text.append(QString());  // a blank line between the two lists
        text.append(CatalogueText(language, RowsToCheck).arg(number(language, list.notices.size())));
        appendLines(text, language, list.notices, shown);
    }
    return text.join(u'\n');
}

QString columnRoleText(int language, ColumnRole role)
{
    // A role's enum value is its offset from the first name key, so inserting a role shifts the
    // key of every later one.
    return CatalogueText(language, kFirstRoleName + int(role));
}

QString roleSourceText(int language, RoleSource source)
{
    return CatalogueText(language, kFirstRoleSource + int(source));
}

}  // namespace tarnwick
