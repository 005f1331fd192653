// The report and the de-duplicated list as CSV files a spreadsheet opens, in
// the list's own columns. A Language column is written as the language's
// two-letter code.
#include "lists/Dedupe.h"

#include "CsvWrite.h"
#include "core/Failure.h"

#include <QHash>
#include <QSaveFile>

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

QStringList cells(const Columns &columns, const Record &r)
{
    QStringList out;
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
    return out;
}

QByteArray start(const QStringList &header)
{
    QByteArray out(csv::kUtf8Bom);
    csv::appendRow(out, header);
    return out;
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
        for (int member : clusters[c].members) {
            const Record &r = list.records[member];
            csv::appendRow(out, QStringList{QString::number(c + 1), r.id, QString::number(double(best.value(member)), 'f', 4)}
                                    + cells(columns, r));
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
    for (qsizetype i = 0; i < list.records.size(); ++i) {
        const int c = clusterOf[i];
        if (c < 0) {
            csv::appendRow(out, cells(columns, list.records[i]) + QStringList{QString()});
        } else if (clusters[c].members.front() == i) {
            const Record golden = goldenRecord(list, clusters[c]);
            csv::appendRow(out, cells(columns, golden) + QStringList{golden.id});
        }
    }
    return out;
}

void writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Failure::cannotCreateFile(path);
}

}  // namespace tarnwick::dedupe
