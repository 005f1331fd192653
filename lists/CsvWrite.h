#pragma once
// Rows of the CSV files the program writes (reports, de-duplicated lists):
// UTF-8, comma-separated, RFC 4180 quoting, CR LF. A value a spreadsheet would
// run as a formula is written as text.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tarnwick::csv {

// The byte order mark that tells spreadsheets the file is UTF-8.
inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// A value that starts with =, +, -, @, a tab or a carriage return is what
// spreadsheets read as a formula: it gets a leading apostrophe, which they
// show as text. Numbers such as "-3" or "+44 20 7946 0000" are left alone.
QString neutralised(const QString &value);

// One row, values neutralised and quoted where needed, ended by CR LF.
void appendRow(QByteArray &out, const QStringList &cells);

}  // namespace tarnwick::csv
