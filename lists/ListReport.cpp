/*
 * Builds the whole-list report as CSV bytes and writes them in one go. The output is a byte order
 * mark and the fixed header, then one row per member of each cluster. Each row holds the cluster's
 * number, the member's ID and fields, the ID of the contact at the other end of its best link, and
 * that link's three scores. The header's columns line up only if the contact has as many fields as
 * there are named columns between ID and MatchedID.
 */
#include "ListReport.h"

#include "core/Failure.h"

#include <QSaveFile>

namespace tarnwick {
namespace {

const char *const kHeader[] = {"Cluster",     "ID",         "Title",       "FirstName",  "Surname",
                               "Position",    "CompanyName", "Address1",   "Address2",   "Town",
                               "County",      "PostCode",   "TelephoneNo", "EMailAddress", "MatchedID",
                               "FirstNameScore", "SurnameScore", "CompanyScore"};

void appendField(QByteArray &out, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // A field is quoted when it holds a comma, quote, CR or LF, and also when it starts or ends
    // with a space.
    const bool quote = utf8.contains(',') || utf8.contains('"') || utf8.contains('\n') || utf8.contains('\r')
                       || (!utf8.isEmpty() && (utf8.front() == ' ' || utf8.back() == ' '));
    if (!quote) {
        out += utf8;
        return;
    }
    out += '"';
    for (char c : utf8) {
        // A quote inside is doubled: a"b is written "a""b".
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// A check that was off scored -1 and is written as an empty cell.
QString scoreText(int score) { return score < 0 ? QString() : QString::number(score); }

}  // namespace

const MatchedPair &bestLink(const DuplicateCluster &cluster, int member)
{
    // Starting at the first link means a member with no link of its own reports the cluster's
    // first link.
    const MatchedPair *best = &cluster.links.front();
    int bestSum = -1;
    for (const MatchedPair &p : cluster.links) {
        if (p.a != member && p.b != member)
            continue;
        // Scores of -1 from checks that were off count as 0, so a check being off does not lower
        // the sum. Ties keep the earlier link, since only a larger sum replaces it.
        const int sum = p.firstName + qMax(p.surname, 0) + qMax(p.company, 0);
        if (sum > bestSum) {
            bestSum = sum;
            best = &p;
        }
    }
    return *best;
}

QByteArray formatListReport(const QList<DuplicateCluster> &clusters, const QList<ListedContact> &contacts)
{
    QByteArray out("\xEF\xBB\xBF");
    for (size_t i = 0; i < std::size(kHeader); ++i) {
        if (i)
            out += ',';
        out += kHeader[i];
    }
    out += "\r\n";
    for (qsizetype c = 0; c < clusters.size(); ++c) {
        const DuplicateCluster &cluster = clusters[c];
        for (int member : cluster.members) {
            const ListedContact &contact = contacts.at(member);
            const MatchedPair &link = bestLink(cluster, member);
            const int other = link.a == member ? link.b : link.a;
            // Clusters are numbered from 1 in the order given.
            out += QByteArray::number(c + 1);
            out += ',';
            appendField(out, contact.id);
            for (const QString &field : contact.fields) {
                out += ',';
                appendField(out, field);
            }
            for (const QString &cell : {contacts.at(other).id, scoreText(link.firstName), scoreText(link.surname),
                                        scoreText(link.company)}) {
                out += ',';
                appendField(out, cell);
            }
            out += "\r\n";
        }
    }
    return out;
}

void writeListReport(const QString &path, const QList<DuplicateCluster> &clusters,
                     const QList<ListedContact> &contacts)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Failure::cannotCreateFile(path);
    const QByteArray bytes = formatListReport(clusters, contacts);
    // A short write or a failed commit both throw; without a commit QSaveFile leaves the target
    // file untouched.
    if (file.write(bytes) != bytes.size() || !file.commit())
        throw Failure::cannotCreateFile(path);
}

}  // namespace tarnwick
