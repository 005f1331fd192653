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
    const QByteArray utf8 = neutralised(text).toUtf8();
    const bool quote = utf8.contains(',') || utf8.contains('"') || utf8.contains('\n') || utf8.contains('\r')
                       || (!utf8.isEmpty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quote) {
        out += utf8;
        return;
    }
    out += '"';
    for (char c : utf8) {
        if (c == '"')
            out += '"';
        out += c;
    }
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
