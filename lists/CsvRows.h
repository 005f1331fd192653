#pragma once
// Rows of a delimited text (RFC 4180, read by libcsv) with the physical line
// each row starts on. Empty lines and rows of empty values are skipped.
// Each value is read as UTF-8 when it is valid UTF-8 and as Windows-1252 when
// it is not, so one row saved in the other encoding garbles nothing else.
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>

namespace tarnwick::csv {

struct Row {
    int line = 0;              // 1-based physical line where the row starts
    QStringList cells;
    bool broken = false;       // unbalanced quotes; cells are then empty
    bool windows1252 = false;  // a value was not valid UTF-8
    bool utf8 = false;         // a value held UTF-8 beyond ASCII
};

// One value's bytes as text: UTF-8 when valid, Windows-1252 otherwise.
QString decodeValue(QByteArrayView bytes, bool &windows1252, bool &utf8);

// Calls onRow for every row in file order until it returns false. A row with
// unbalanced quotes is reported as broken and reading goes on at the line after
// its first one, so one stray quote cannot swallow the rest of the file.
// `linesBefore`: lines of the file that come before `text`.
void readRows(QByteArrayView text, char delimiter, int linesBefore, const std::function<bool(Row &&)> &onRow);

// ',', ';' or '\t': the one that splits the header and the first rows most
// consistently (quotes respected); ',' when none splits anything.
char detectDelimiter(QByteArrayView text);

}  // namespace tarnwick::csv
