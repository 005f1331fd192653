// The report and the de-duplicated list as CSV files a spreadsheet opens, in
// the list's own columns. A Language column is written as the language's
// two-letter code.
#include "lists/Dedupe.h"

#include "CsvWrite.h"
#include "core/Failure.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>

#include <filesystem>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace tarnwick::dedupe {
namespace {

const char *const kFieldNames[contact::kFieldCount] = {"Title",    "FirstName", "Surname", "Position",
                                                       "CompanyName", "Address1", "Address2", "Town",
                                                       "County",   "PostCode",  "TelephoneNo", "EMailAddress"};

struct Columns {
    QStringList header;
    QList<int> source;
};

Columns columnsOf(const ListInput &list)
{
    if (!list.header.isEmpty() && list.header.size() == list.headerSource.size())
        return {list.header, list.headerSource};
    Columns c;
    for (int line = 0; line < contact::kFieldCount; ++line) {
        c.header.append(QString::fromLatin1(kFieldNames[line]));
        c.source.append(line);
    }
    for (qsizetype k = 0; k < list.extraHeaders.size(); ++k) {
        c.header.append(list.extraHeaders[k]);
        c.source.append(kExtraColumn + int(k));
    }
    return c;
}

QString languageCode(int language)
{
    static const char *const kCodes[] = {"", "en", "fr", "de", "it", "es"};
    return language >= 1 && language <= 5 ? QString::fromLatin1(kCodes[language]) : QString();
}

// The record's values in the list's columns, appended to a row that has room
// for them: a save builds a row per contact.
void appendCells(QStringList &out, const Columns &columns, const Record &r)
{
    for (int s : columns.source) {
        if (s == kLanguageColumn)
            out.append(languageCode(r.language));
        else if (s >= kExtraColumn)
            out.append(s - kExtraColumn < r.extra.size() ? r.extra[s - kExtraColumn] : QString());
        else if (s >= 0 && s < contact::kFieldCount)
            out.append(r.fields[s]);
        else
            out.append(QString());
    }
}

QByteArray start(const QStringList &header)
{
    QByteArray out(csv::kUtf8Bom);
    csv::appendRow(out, header);
    return out;
}

// Nothing there yet, or a file we may replace (never a folder).
bool takesFile(const QString &target)
{
    const QFileInfo info(target);
    return !info.exists() || (info.isFile() && info.isWritable());
}

// A new file beside `target`, opened for writing; created by us alone, with
// the permissions a new file gets.
bool openBeside(const QString &target, QFile &file)
{
    const QFileInfo t(target);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString tag = QString::number(QRandomGenerator::global()->generate(), 16);
        file.setFileName(t.dir().filePath(QStringLiteral(".%1.%2.tmp").arg(t.fileName(), tag)));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return true;
        if (!file.exists())
            return false;  // not a clash of names: the folder takes no file
    }
    return false;
}

// On the disk, not only in the cache, before it replaces anything.
bool synced(QFile &file)
{
    if (!file.flush())
        return false;
#ifdef Q_OS_UNIX
    return ::fsync(file.handle()) == 0;
#else
    return true;
#endif
}

bool renamedOver(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    return !error;
}

}  // namespace

QByteArray formatReport(const ListInput &list, const QList<ScoredPair> &pairs, const QList<Cluster> &clusters)
{
    const Columns columns = columnsOf(list);
    QByteArray out = start(QStringList{u"Cluster"_qs, u"ID"_qs, u"Probability"_qs} + columns.header);
    for (qsizetype c = 0; c < clusters.size(); ++c) {
        // Each member's strongest link within its cluster.
        QHash<int, float> best;
        for (int l : clusters[c].links)
            if (l >= 0 && l < pairs.size())
                for (int end : {pairs[l].a, pairs[l].b})
                    best[end] = std::max(best.value(end), pairs[l].probability);
        QStringList row;
        row.reserve(3 + columns.source.size());
        for (int member : clusters[c].members) {
            const Record &r = list.records[member];
            row.clear();
            row << QString::number(c + 1) << r.id << QString::number(double(best.value(member)), 'f', 4);
            appendCells(row, columns, r);
            csv::appendRow(out, row);
        }
    }
    return out;
}

QByteArray formatDeduplicated(const ListInput &list, const QList<Cluster> &clusters)
{
    const Columns columns = columnsOf(list);
    QByteArray out = start(columns.header + QStringList{u"Merged IDs"_qs});
    // Each cluster's golden row stands where its first member stood.
    QList<int> clusterOf(list.records.size(), -1);
    for (qsizetype c = 0; c < clusters.size(); ++c)
        for (int m : clusters[c].members)
            if (m >= 0 && m < clusterOf.size())
                clusterOf[m] = int(c);
    QStringList row;
    row.reserve(columns.source.size() + 1);
    for (qsizetype i = 0; i < list.records.size(); ++i) {
        const int c = clusterOf[i];
        if (c >= 0 && clusters[c].members.front() != i)
            continue;
        row.clear();
        if (c < 0) {
            appendCells(row, columns, list.records[i]);
            row.append(QString());
        } else {
            const Record golden = goldenRecord(list, clusters[c]);
            appendCells(row, columns, golden);
            row.append(golden.id);
        }
        csv::appendRow(out, row);
    }
    return out;
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    // Not QSaveFile: it commits a file cut short when its buffered write
    // fails (a full disk), and the old file is gone.
    writeAllOrNone({{path, bytes}});
}

QString resolvedFilePath(const QString &path)
{
    QFileInfo info(QFileInfo(path).absoluteFilePath());
    if (info.exists())
        return info.canonicalFilePath();
    for (int hops = 0; hops < 40 && info.isSymLink(); ++hops)
        info.setFile(info.symLinkTarget());
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : QDir(folder).filePath(info.fileName());
}

void checkWritable(const QString &path)
{
    const QString target = resolvedFilePath(path);
    QFile probe;
    if (!takesFile(target) || !openBeside(target, probe))
        throw Failure::cannotCreateFile(path);
    probe.close();
    probe.remove();
}

void writeAllOrNone(const QList<OutputFile> &files)
{
    // Whatever stops the writing (a failure, memory) takes the temporary
    // files not yet renamed with it.
    struct Temporaries {
        std::vector<QString> paths, targets;
        size_t renamed = 0;
        ~Temporaries()
        {
            for (size_t k = renamed; k < paths.size(); ++k)
                QFile::remove(paths[k]);
        }
    } temporaries;
    for (const OutputFile &out : files) {
        const QString target = resolvedFilePath(out.path);
        QFile file;
        if (!takesFile(target) || !openBeside(target, file))
            throw Failure::cannotCreateFile(out.path);
        temporaries.paths.push_back(file.fileName());
        temporaries.targets.push_back(target);
        bool ok = file.write(out.bytes) == out.bytes.size() && synced(file);
        if (ok && QFileInfo::exists(target))
            ok = file.setPermissions(QFileInfo(target).permissions());
        file.close();
        if (!ok || file.error() != QFileDevice::NoError)
            throw Failure::cannotCreateFile(out.path);
    }
    // Renames within one folder: only a target changed since the check can
    // refuse one now.
    for (size_t &k = temporaries.renamed; k < temporaries.paths.size(); ++k)
        if (!renamedOver(temporaries.paths[k], temporaries.targets[k]))
            throw Failure::cannotCreateFile(files[qsizetype(k)].path);
}

}  // namespace tarnwick::dedupe
