// The contact list reader on arbitrary bytes: no crash, no hang, one language,
// line and row of extra values per contact, lines in file order, notices only
// on kept rows, and every accepted contact (its extra columns too) reads back
// unchanged when written out again as plain RFC 4180. Half the inputs take
// whole names apart with the real engine.
#include "lists/ContactListFile.h"
#include "engine/VeskorEngine.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace tarnwick;

namespace {

QByteArray quoted(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

// DEL counts too: the reader's text sniff counts it, so a file whose first
// kilobyte is mostly DEL is refused as binary however it was written.
bool hasControl(const QString &value)
{
    for (const QChar c : value)
        if ((c.unicode() < 0x20 && c != u'\n' && c != u'\r' && c != u'\t') || c.unicode() == 0x7F)
            return true;
    return false;
}

bool anyControl(const QStringList &values) { return std::any_of(values.begin(), values.end(), hasControl); }

void check(bool ok)
{
    if (!ok)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, size_t size)
{
    static VeskorEngine engine;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    Engine *names = size % 2 ? &engine : nullptr;
    const int language = int(size % 5) + 1;
    ContactList list;
    try {
        list = parseContactList(bytes, names, language);
    } catch (const ListProblem &p) {
        check(p.key() >= 170 && p.key() <= 175);
        return 0;
    }
    const qsizetype n = list.contacts.size();
    check(list.languages.size() == n && list.lines.size() == n && list.extras.size() == n);
    const qsizetype extraCount = list.extraHeaders.size();
    check(list.extraKinds.size() == extraCount && list.header.size() == list.headerSource.size());
    for (const int source : list.headerSource)
        check(source == dedupe::kLanguageColumn || (source >= 0 && source < contact::kFieldCount)
              || (source >= dedupe::kExtraColumn && source < dedupe::kExtraColumn + extraCount));
    // UTF-16 has a line break in every second byte at most.
    const int lastLine = int(bytes.count('\n') + bytes.count('\r')) + 1;
    int previous = 1;  // the header is on line 1 or later
    for (qsizetype k = 0; k < n; ++k) {
        check(list.languages[k] >= 0 && list.languages[k] <= 5 && list.lines[k] > previous && list.lines[k] <= lastLine);
        check(list.extras[k].size() == extraCount);
        previous = list.lines[k];
    }
    for (const ContactListRejection &r : list.rejected)
        check(r.line >= 2 && r.line <= lastLine
              && (r.reason == RaggedRow || r.reason == NoName || r.reason == UnbalancedQuotes));
    for (const ContactListRejection &r : list.notices)
        check((r.reason == UnknownLanguage || r.reason == ReadAsWindows1252) && list.lines.contains(r.line));

    QByteArray again = "Title,FirstName,Surname,Position,CompanyName,Address1,Address2,Town,County,PostCode,"
                       "TelephoneNo,EMailAddress,Language";
    if (anyControl(list.extraHeaders))
        return 0;
    for (const QString &header : list.extraHeaders)
        again += ',' + quoted(header);
    again += "\r\n";
    for (qsizetype k = 0; k < n; ++k) {
        const contact::Fields &fields = list.contacts[k];
        if (anyControl(QStringList(fields.begin(), fields.end())) || anyControl(list.extras[k]))
            return 0;
        for (const QString &field : fields)
            again += quoted(field) + ',';
        again += list.languages[k] ? QByteArray::number(list.languages[k]) : QByteArray();
        for (const QString &value : list.extras[k])
            again += ',' + quoted(value);
        again += "\r\n";
    }
    if (n == 0)
        return 0;  // (Qt 6.4 compares two empty int lists with a null memcmp)
    const ContactList back = parseContactList(again, names, language);
    check(back.contacts == list.contacts && back.languages == list.languages && back.rejected.isEmpty()
          && back.notices.isEmpty());
    check(back.extraHeaders == list.extraHeaders && back.extras == list.extras);
    // A column's kind is read from its values, rows left out among them: one
    // whose only values were in such rows is written back empty and holds
    // nothing; whether the rest is a category, free text or one value
    // throughout depends on how many distinct values there were. The kinds
    // the values' shapes decide (dates, identifiers, numbers) must stay.
    const auto compared = [](dedupe::ExtraKind k) {
        return k == dedupe::ExtraKind::FreeText || k == dedupe::ExtraKind::Category ? dedupe::ExtraKind::Other : k;
    };
    for (qsizetype c = 0; c < extraCount; ++c) {
        const bool held = std::any_of(list.extras.begin(), list.extras.end(),
                                      [c](const QStringList &values) { return !values[c].trimmed().isEmpty(); });
        check(!held || compared(back.extraKinds.value(c)) == compared(list.extraKinds[c]));
    }
    return 0;
}
