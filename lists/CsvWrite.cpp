#include "CsvWrite.h"

namespace tarnwick::csv {
namespace {

bool isPlainNumber(const QString &v)
{
    // A telephone number or a signed amount: digits, spaces and separators
    // after the sign, nothing a formula needs.
    for (qsizetype i = 1; i < v.size(); ++i) {
        const QChar c = v[i];
        if (!c.isDigit() && c != u' ' && c != u'.' && c != u',' && c != u'(' && c != u')' && c != u'/')
            return false;
    }
    return v.size() > 1;
}

void appendValue(QByteArray &out, const QString &text)
{
    const QString value = neutralised(text);
    bool quote = !value.isEmpty() && (value.front() == u' ' || value.back() == u' ');
    bool ascii = true;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            ascii = false;
        else if (u == u',' || u == u'"' || u == u'\n' || u == u'\r')
            quote = true;
    }
    // Most values are plain ASCII: written as they are, without a UTF-8 copy.
    const auto put = [&out](char c) {
        if (c == '"')
            out += '"';
        out += c;
    };
    if (quote)
        out += '"';
    if (ascii)
        for (const QChar c : value)
            put(char(c.unicode()));
    else
        for (const char c : value.toUtf8())
            put(c);
    if (quote)
        out += '"';
}

}  // namespace

QString neutralised(const QString &value)
{
    if (value.isEmpty())
        return value;
    const QChar first = value.front();
    if (first == u'=' || first == u'@' || first == u'\t' || first == u'\r')
        return u'\'' + value;
    // A lone sign is a placeholder, not a formula.
    if ((first == u'+' || first == u'-') && value.size() > 1 && !isPlainNumber(value))
        return u'\'' + value;
    return value;
}

void appendRow(QByteArray &out, const QStringList &cells)
{
    for (qsizetype i = 0; i < cells.size(); ++i) {
        if (i)
            out += ',';
        appendValue(out, cells[i]);
    }
    out += "\r\n";
}

}  // namespace tarnwick::csv
