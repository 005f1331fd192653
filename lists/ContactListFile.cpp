#include "ContactListFile.h"

#include "lists/ContactColumns.h"
#include "lists/CsvRows.h"
#include "lists/WholeName.h"
#include "engine/Engine.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tarnwick {
namespace {

// Contact lines the reader fills from other columns.
enum : int { kTitleLine = 0, kFirstNameLine = 1, kSurnameLine = 2, kCompanyLine = 4 };
// Engine::gender's answer for a forename alone.
constexpr int kForenameFormat = 2;

// Binary files and spreadsheets (a zip, a compound document) carry NUL bytes
// or control characters early; a text export has neither.
bool looksLikeText(QByteArrayView bytes)
{
    const QByteArrayView head = bytes.first(std::min<qsizetype>(bytes.size(), 1024));
    qsizetype controls = 0;
    for (const char c : head) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0)
            return false;
        controls += (b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F;
    }
    return controls * 10 < head.size();
}

// UTF-16 saved without its BOM, known by its zero bytes: the high byte of
// nearly every character of a contact list, so every other byte, on one side
// only. A binary file has its zeros anywhere.
int bomlessUtf16(QByteArrayView bytes)
{
    const qsizetype n = std::min<qsizetype>(bytes.size(), 1024) & ~qsizetype(1);
    if (n < 4)
        return 0;
    qsizetype zeros[2] = {0, 0};
    for (qsizetype i = 0; i < n; ++i)
        zeros[i % 2] += bytes[i] == 0;
    const qsizetype units = n / 2;
    for (int side : {0, 1})
        if (zeros[1 - side] * 2 >= units && zeros[side] * 20 <= units)
            return side == 0 ? 1 : -1;  // high bytes second: little-endian
    return 0;
}

// A spreadsheet's "Unicode text" is UTF-16, mostly with a BOM; it is read as the same text in UTF-8.
bool fromUtf16(QByteArrayView bytes, QByteArray &utf8, QString &encoding)
{
    QStringConverter::Encoding from;
    const bool littleBom = bytes.startsWith("\xFF\xFE"), bigBom = bytes.startsWith("\xFE\xFF");
    const int bomless = littleBom || bigBom ? 0 : bomlessUtf16(bytes);
    if (littleBom || bomless > 0) {
        from = QStringConverter::Utf16LE;
        encoding = QStringLiteral("UTF-16LE");
    } else if (bigBom || bomless < 0) {
        from = QStringConverter::Utf16BE;
        encoding = QStringLiteral("UTF-16BE");
    } else {
        return false;
    }
    QStringDecoder decoder(from, QStringConverter::Flag::Stateless);
    utf8 = QString(decoder(bytes.sliced(bomless ? 0 : 2))).toUtf8();
    return true;
}

// "sep=;" on the first line, as spreadsheets write it, names the separator.
bool separatorLine(QByteArrayView bytes, char &delimiter, qsizetype &rest)
{
    const qsizetype end = std::find_if(bytes.begin(), bytes.end(), [](char c) { return c == '\n' || c == '\r'; })
                          - bytes.begin();
    QByteArrayView line = bytes.first(end);
    while (line.endsWith(' '))
        line.chop(1);
    if (line.size() >= 2 && line.startsWith('"') && line.endsWith('"'))
        line = line.sliced(1, line.size() - 2);
    if (line.size() < 5 || !line.first(4).toByteArray().toLower().startsWith("sep="))
        return false;
    QByteArrayView value = line.sliced(4);
    if (value == "\\t")
        value = "\t";
    constexpr QByteArrayView kSeparators = ",;\t|";
    if (!kSeparators.contains(value[0]) || std::any_of(value.begin(), value.end(), [&](char c) { return c != value[0]; }))
        return false;
    delimiter = value[0];
    rest = end;
    if (rest < bytes.size() && bytes[rest] == '\r')
        ++rest;
    if (rest < bytes.size() && bytes[rest] == '\n')
        ++rest;
    return true;
}

// Surplus values that are all empty (a trailing separator) do no harm.
bool ragged(const QStringList &cells, qsizetype columns)
{
    return std::any_of(cells.begin() + std::min(columns, cells.size()), cells.end(),
                       [](const QString &s) { return !s.isEmpty(); });
}

// The file's header as ContactList keeps it: every column, what it holds.
void keepHeader(ContactList &list, const QStringList &header, const ContactColumns &columns)
{
    list.header = header;
    list.headerSource = QList<int>(header.size(), dedupe::kLanguageColumn);
    for (int f = 0; f < contact::kFieldCount; ++f)
        if (columns.field[f] >= 0)
            list.headerSource[columns.field[f]] = f;
    for (int k = 0; k < columns.extras.size(); ++k) {
        list.headerSource[columns.extras[k]] = dedupe::kExtraColumn + k;
        list.extraHeaders.append(header[columns.extras[k]]);
    }
    list.extraKinds = columns.extraKinds;
}

bool compared(dedupe::ExtraKind kind)
{
    using dedupe::ExtraKind;
    return kind == ExtraKind::DateOfBirth || kind == ExtraKind::Identifier || kind == ExtraKind::HouseNumber;
}

// Values of the other columns a comparison reads (dates of birth, identifiers).
qsizetype usableExtras(const QStringList &cells, const ContactColumns &columns)
{
    qsizetype n = 0;
    for (qsizetype k = 0; k < columns.extras.size(); ++k)
        n += compared(columns.extraKinds[k]) && columns.extras[k] < cells.size()
             && !cells[columns.extras[k]].trimmed().isEmpty();
    return n;
}

// A lone "Name" column of places and firms (a guide's, a supplier list's)
// is no column of people: where few of its names start with a forename the
// engine knows, its values are companies, whole.
struct ForenameCount {
    qsizetype wholeNames = 0;  // whole names read (people's and firms')
    qsizetype forenames = 0;   // those that start with a forename
    void add(const NameParts &parts, Engine *engine, int language)
    {
        wholeNames += engine && !parts.company.isEmpty();
        if (engine && !parts.firstName.isEmpty()) {
            ++wholeNames;
            const QString first = parts.firstName.section(u' ', 0, 0, QString::SectionSkipEmpty);
            forenames += engine->gender(first, language, kForenameFormat) != u"U";
        }
    }
    bool firms() const
    {
        constexpr qsizetype kEnough = 20;
        constexpr double kPeople = 0.3;
        return wholeNames >= kEnough && double(forenames) < kPeople * double(wholeNames);
    }
};

bool readNamesAsCompanies(ContactList &list, const ContactColumns &columns, const ForenameCount &count)
{
    const qsizetype kept = columns.extras.indexOf(columns.wholeName);
    if (columns.wholeName < 0 || columns.field[kCompanyLine] >= 0 || kept < 0 || !count.firms())
        return false;
    for (qsizetype i = 0; i < list.contacts.size(); ++i) {
        contact::Fields &fields = list.contacts[i];
        fields[kCompanyLine] = list.extras[i].value(kept).trimmed();
        fields[kFirstNameLine].clear();
        fields[kSurnameLine].clear();
        if (columns.field[kTitleLine] < 0)
            fields[kTitleLine].clear();
    }
    return true;
}

// The header and the first non-empty values of each column, from the rows
// a reader keeps; reading stops once every column has its sample.
struct ColumnSample {
    bool haveHeader = false;
    QStringList header;
    QList<QStringList> values;
};

ColumnSample sampleColumns(QByteArrayView bytes, char delimiter, int linesBefore)
{
    // A column empty near the top is not read to the end for its sample.
    constexpr int kRowsRead = 20 * kRoleSampleSize;
    ColumnSample sample;
    qsizetype full = 0;
    int rows = 0;
    csv::readRows(bytes, delimiter, linesBefore, [&](csv::Row &&row) {
        if (!sample.haveHeader) {
            sample.haveHeader = true;
            sample.header = row.cells;
            sample.values.resize(row.cells.size());
            return !row.cells.isEmpty();
        }
        if (!row.broken && !ragged(row.cells, sample.header.size())) {
            for (qsizetype c = 0; c < std::min(row.cells.size(), sample.header.size()); ++c) {
                QString v = row.cells[c].trimmed();
                if (v.isEmpty() || sample.values[c].size() >= kRoleSampleSize)
                    continue;
                sample.values[c].append(std::move(v));
                full += sample.values[c].size() == kRoleSampleSize;
            }
        }
        return full < sample.header.size() && ++rows < kRowsRead;
    });
    return sample;
}

QList<QStringList> examplesOf(const QList<QStringList> &samples)
{
    QList<QStringList> examples;
    examples.reserve(samples.size());
    for (const QStringList &values : samples) {
        QStringList few;
        for (const QString &v : values) {
            if (few.size() == kColumnExamples)
                break;
            if (!few.contains(v))
                few.append(v);
        }
        examples.append(few);
    }
    return examples;
}

QList<ColumnRole> rolesOnly(const QList<ColumnRoleChoice> &choices)
{
    QList<ColumnRole> roles;
    for (const ColumnRoleChoice &c : choices)
        roles.append(c.role);
    return roles;
}

// A whole-name column of firms is the company's, as readNamesAsCompanies reads it.
void firmsAsCompanies(QList<ColumnRoleChoice> &roles, const QList<QStringList> &samples, Engine *engine,
                      int language)
{
    const ContactColumns columns = contactColumnsOf(rolesOnly(roles));
    if (columns.wholeName < 0 || columns.field[kCompanyLine] >= 0 || roles[columns.wholeName].source == RoleSource::User)
        return;
    ForenameCount count;
    for (const QString &v : samples.value(columns.wholeName))
        count.add(splitWholeName(v, engine, language), engine, language);
    if (count.firms())
        roles[columns.wholeName] = {ColumnRole::Company, RoleSource::Values};
}

// The text of a file as the reader takes it: UTF-16 converted, a BOM and a
// "sep=" line passed over, the separator found.
struct ListText {
    QByteArray converted;
    QByteArrayView bytes;
    QString encoding;
    char delimiter = 0;
    int linesBefore = 0;
};

void prepareText(QByteArrayView bytes, ListText &text)
{
    if (fromUtf16(bytes, text.converted, text.encoding))
        bytes = text.converted;
    else if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    if (bytes.trimmed().isEmpty())
        throw ListProblem(ListEmpty);
    if (!looksLikeText(bytes))
        throw ListProblem(ListNotCsvText);
    if (qsizetype rest = 0; separatorLine(bytes, text.delimiter, rest)) {
        bytes = bytes.sliced(rest);
        text.linesBefore = 1;
    } else {
        text.delimiter = csv::detectDelimiter(bytes);
    }
    text.bytes = bytes;
}

// A list repeats its towns, counties, first names and post codes: each
// column's values are held once and shared by the rows that repeat them. A
// column whose values are mostly different (telephones, e-mails) stops being
// pooled once that shows, so the pool never costs more than it saves.
class ValuePool {
public:
    explicit ValuePool(qsizetype columns) : m_columns(size_t(columns)) {}
    void share(qsizetype column, QString &value)
    {
        Column &c = m_columns[size_t(column)];
        if (c.off || value.isEmpty())
            return;
        ++c.seen;
        if (const auto it = c.values.constFind(value); it != c.values.constEnd()) {
            value = *it;
            return;
        }
        c.values.insert(value);
        constexpr qint64 kTrial = 4096;
        if (c.seen >= kTrial && 2 * qint64(c.values.size()) > c.seen) {
            c.off = true;
            c.values = {};
        }
    }

private:
    struct Column {
        QSet<QString> values;
        qint64 seen = 0;
        bool off = false;
    };
    std::vector<Column> m_columns;
};

qint64 toMegabytes(qint64 bytes) { return (bytes + (1 << 20) - 1) >> 20; }

QByteArray readListFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ListProblem(ListCannotRead, {path});
    if (const qint64 needed = listMemoryNeeded(file.size()), free = memoryAvailable(); needed > free)
        throw ListProblem(ListNeedsMemory, {toMegabytes(needed), toMegabytes(free)});
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ListProblem(ListCannotRead, {path});
    return bytes;
}

}  // namespace

qint64 listMemoryNeeded(qint64 fileBytes)
{
    // Fitted to the peak memory of whole searches of generated lists of
    // people (bench/lists/memory_estimate.sh: 110, 191, 350, 615 MB, 3.06 and
    // 5.63 GB at 20,000, 50,000, 100,000, 200,000, 1,000,000 and 2,000,000
    // contacts of about 105 bytes a row): the program itself, what each
    // contact holds in proportion to its bytes, and the blocked pairs, whose
    // number a contact has grows with the list up to where blocks stop growing
    // (36 at 200,000, 54 at one and two million), with a tenth more for what
    // the fit leaves out.
    constexpr double kBase = 64.0 * (1 << 20);
    constexpr double kPerListByte = 19.8;
    constexpr double kRowBytes = 105.0;
    constexpr double kPerPair = 16.7;
    const double bytes = double(std::max<qint64>(0, fileBytes));
    const double contacts = bytes / kRowBytes;
    const double pairs = contacts * std::min(54.0, 36.0 * std::pow(std::max(contacts, 1.0) / 200000.0, 0.26));
    const double needed = 1.1 * (kBase + kPerListByte * bytes + kPerPair * pairs);
    return needed >= double(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(needed);
}

qint64 memoryAvailable()
{
    bool ok = false;
    const qint64 given = qgetenv("TARNWICK_MEMORY_AVAILABLE").toLongLong(&ok);
    if (ok && given > 0)
        return given;
    QFile info(QStringLiteral("/proc/meminfo"));
    if (info.open(QIODevice::ReadOnly))
        while (!info.atEnd()) {
            const QByteArray line = info.readLine();
            if (line.startsWith("MemAvailable:"))
                return line.mid(13).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    // Nothing to tell: no list is refused for memory.
    return std::numeric_limits<qint64>::max();
}

ContactList parseContactList(QByteArrayView bytes, Engine *engine, int language, const ColumnRoleOverrides &given)
{
    ContactList list;
    ListText text;
    prepareText(bytes, text);
    bytes = text.bytes;
    list.encoding = text.encoding;
    const char delimiter = text.delimiter;
    const int linesBefore = text.linesBefore;
    list.delimiter = QChar::fromLatin1(delimiter);

    // Each column's role from its header and its first values, before a row is kept.
    const ColumnSample sample = sampleColumns(bytes, delimiter, linesBefore);
    list.roles = decideColumnRoles(sample.header, sample.values, engine, language, given);
    const ContactColumns columns = contactColumnsOf(rolesOnly(list.roles));
    list.examples = examplesOf(sample.values);

    // At most one row a line: reserving spares the list its growth copies.
    const qsizetype lineCount = std::max(bytes.count('\n'), bytes.count('\r'));
    const qsizetype expected = lineCount;
    list.contacts.reserve(expected);
    list.languages.reserve(expected);
    list.lines.reserve(expected);

    bool haveHeader = false;
    qsizetype columnCount = 0;
    bool anyUtf8 = false;
    bool anyWindows1252 = false;
    ForenameCount forenames;
    ValuePool fieldPool(contact::kFieldCount), extraPool(columns.extras.size());
    csv::readRows(bytes, delimiter, linesBefore, [&](csv::Row &&row) {
        anyUtf8 = anyUtf8 || row.utf8;
        anyWindows1252 = anyWindows1252 || row.windows1252;
        if (!haveHeader) {
            // A broken header names nothing; the check below refuses the file.
            haveHeader = true;
            columnCount = row.cells.size();
            keepHeader(list, row.cells, columns);
            return columns.any();
        }
        auto reject = [&](int reason, const QString &detail = {}, int count = 0) {
            list.rejected.append({row.line, reason, detail, count});
            return true;
        };
        if (row.broken)
            return reject(UnbalancedQuotes);
        if (ragged(row.cells, columnCount))
            return reject(RaggedRow, QString::number(row.cells.size()), int(columnCount));
        QList<ContactListRejection> notices;
        if (row.windows1252)
            notices.append({row.line, ReadAsWindows1252, {}});
        // A language the reader does not know costs the contact its language only.
        int rowLanguage = 0;
        if (columns.language >= 0) {
            const QString value = row.cells.value(columns.language).trimmed();
            rowLanguage = value.isEmpty() ? 0 : contactLanguageOf(value);
            if (!value.isEmpty() && rowLanguage == 0)
                notices.append({row.line, UnknownLanguage, value});
        }
        contact::Fields fields;
        for (int f = 0; f < contact::kFieldCount; ++f)
            if (columns.field[f] >= 0 && columns.field[f] < row.cells.size())
                fields[f] = std::move(row.cells[columns.field[f]]);
        if (columns.wholeName >= 0) {
            const int nameLanguage = rowLanguage ? rowLanguage : language;
            NameParts parts = splitWholeName(row.cells.value(columns.wholeName), engine, nameLanguage);
            forenames.add(parts, engine, nameLanguage);
            if (fields[0].trimmed().isEmpty())
                fields[0] = std::move(parts.title);
            fields[1] = std::move(parts.firstName);
            fields[2] = std::move(parts.surname);
            if (fields[4].trimmed().isEmpty())
                fields[4] = std::move(parts.company);
            else if (!parts.company.isEmpty())
                fields[2] = std::move(parts.company);
        }
        // A row without a name is still compared on what else it holds
        // (a date of birth and a place, a telephone and an e-mail).
        // A title alone tells nobody apart.
        const auto filled = std::count_if(fields.begin() + 1, fields.end(),
                                          [](const QString &v) { return !v.trimmed().isEmpty(); });
        if (fields[1].trimmed().isEmpty() && fields[2].trimmed().isEmpty() && fields[4].trimmed().isEmpty()
            && filled + usableExtras(row.cells, columns) < 2)
            return reject(NoName);
        QStringList extras;
        extras.reserve(columns.extras.size());
        for (const int c : columns.extras)
            extras.append(c < row.cells.size() ? std::move(row.cells[c]) : QString());
        for (int f = 0; f < contact::kFieldCount; ++f)
            fieldPool.share(f, fields[f]);
        for (qsizetype k = 0; k < extras.size(); ++k)
            extraPool.share(k, extras[k]);
        list.contacts.append(std::move(fields));
        list.languages.append(rowLanguage);
        list.lines.append(row.line);
        list.extras.append(std::move(extras));
        list.notices.append(notices);
        return true;
    });
    if (!haveHeader || !columns.any())
        throw ListProblem(ListNoHeader);
    if (columns.wholeName >= 0 && list.roles[columns.wholeName].source != RoleSource::User
        && readNamesAsCompanies(list, columns, forenames))
        list.roles[columns.wholeName] = {ColumnRole::Company, RoleSource::Values};
    if (list.encoding.isEmpty()) {
        // Values are read one by one; a file with no UTF-8 beyond ASCII is a
        // Windows-1252 file, and its rows need no notice.
        const bool windows1252 = anyWindows1252 && !anyUtf8;
        list.encoding = windows1252 ? QStringLiteral("Windows-1252") : QStringLiteral("UTF-8");
        if (windows1252)
            list.notices.removeIf([](const ContactListRejection &n) { return n.reason == ReadAsWindows1252; });
    }
    return list;
}

ContactList readContactList(const QString &path, Engine *engine, int language, const ColumnRoleOverrides &given)
{
    return parseContactList(readListFile(path), engine, language, given);
}

ListColumnRoles readColumnRoles(const QString &path, Engine *engine, int language)
{
    const QByteArray bytes = readListFile(path);
    ListText text;
    prepareText(bytes, text);
    const ColumnSample sample = sampleColumns(text.bytes, text.delimiter, text.linesBefore);
    ListColumnRoles out{sample.header, decideColumnRoles(sample.header, sample.values, engine, language),
                        examplesOf(sample.values)};
    firmsAsCompanies(out.roles, sample.values, engine, language);
    return out;
}

}  // namespace tarnwick
