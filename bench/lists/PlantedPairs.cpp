/*
 * Reads the planted pairs written beside a list and counts, per kind and per language, how many of
 * them a search put in one cluster. readPlantedPairs turns each four-cell row into two zero-based
 * list positions with a kind and a language; tallyPlanted maps every position to its cluster, then
 * checks each pair against that map.
 */
#include "PlantedPairs.h"

#include <QFile>

#include <vector>

namespace tarnwick {

QList<PlantedPair> readPlantedPairs(const QString &path)
{
    QList<PlantedPair> pairs;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return pairs;
    file.readLine();  // header
    while (!file.atEnd()) {
        // Split on plain commas with no quoting, so any row without exactly four cells is skipped;
        // the file counts rows from 1, so "3,7" becomes positions 2 and 6.
        const QList<QByteArray> cells = file.readLine().trimmed().split(',');
        if (cells.size() == 4)
            pairs.append({cells[0].toInt() - 1, cells[1].toInt() - 1, QString::fromUtf8(cells[2]),
                          QString::fromUtf8(cells[3])});
    }
    return pairs;
}

QMap<QString, KindTally> tallyPlanted(const QList<PlantedPair> &planted, int count,
                                      const QList<dedupe::Cluster> &clusters)
{
    // -1 marks a position in no cluster.
    std::vector<int> clusterOf(size_t(count), -1);
    for (int c = 0; c < clusters.size(); ++c)
        for (int m : clusters[c].members)
            clusterOf[size_t(m)] = c;
    QMap<QString, KindTally> tally;
    for (const PlantedPair &p : planted) {
        KindTally &t = tally[p.kind];
        Tally &l = t.byLanguage[p.language];
        ++t.planted;
        ++l.planted;
        // Both positions at -1 would compare equal, so a pair counts as found only when the first
        // is really in a cluster; a position that failed to parse becomes -1 and is counted as
        // planted, never found.
        if (p.a >= 0 && p.b >= 0 && p.a < count && p.b < count && clusterOf[size_t(p.a)] >= 0 &&
            clusterOf[size_t(p.a)] == clusterOf[size_t(p.b)]) {
            ++t.found;
            ++l.found;
        }
    }
    return tally;
}

}  // namespace tarnwick
