// One row for a cluster. Per field: among the members' non-empty values, the
// one most members share (values equal once folded count as one); among
// equally shared ones the most complete (longest once folded); then the
// latest in the list. Within the value chosen, the most complete spelling
// (longest, accents kept) of it, latest last. An address is taken whole (lines,
// town, county, post code from one member), so its parts belong together.
// The list's own ID column keeps the first member's ID (the row the others
// merge into); the golden record's id lists the merged IDs.
#include "lists/Dedupe.h"

#include "DedupeText.h"

#include <QHash>

namespace tarnwick::dedupe {
namespace {

enum Line { kAddress1 = 5, kAddress2, kTown, kCounty, kPostCode };

struct Candidate {
    QString folded;
    int shared = 0;
    int latest = -1;        // position of the latest member holding it
    QString best;           // its most complete spelling
    int bestLatest = -1;
};

// The index into `values` (one per member, in list order) of the value chosen,
// -1 when all are empty.
int choose(const QStringList &values)
{
    QHash<QString, Candidate> byFolded;
    QList<QString> order;
    for (int i = 0; i < values.size(); ++i) {
        const QString v = values[i].trimmed();
        if (v.isEmpty())
            continue;
        const QString f = folded(v);
        auto it = byFolded.find(f);
        if (it == byFolded.end()) {
            it = byFolded.insert(f, {f, 0, -1, {}, -1});
            order.append(f);
        }
        ++it->shared;
        it->latest = i;
        if (v.size() >= it->best.size()) {
            it->best = v;
            it->bestLatest = i;
        }
    }
    const Candidate *chosen = nullptr;
    for (const QString &f : order) {
        const Candidate &c = byFolded[f];
        if (!chosen || c.shared > chosen->shared
            || (c.shared == chosen->shared
                && (c.folded.size() > chosen->folded.size()
                    || (c.folded.size() == chosen->folded.size() && c.latest > chosen->latest))))
            chosen = &c;
    }
    return chosen ? chosen->bestLatest : -1;
}

}  // namespace

Record goldenRecord(const ListInput &list, const Cluster &cluster)
{
    Record golden;
    QStringList ids;
    for (int m : cluster.members)
        ids.append(list.records[m].id);
    golden.id = ids.join(u';');
    auto pick = [&](auto valueOf) {
        QStringList values;
        for (int m : cluster.members)
            values.append(valueOf(list.records[m]));
        return choose(values);
    };
    for (int line = 0; line < contact::kFieldCount; ++line) {
        if (line >= kAddress1 && line <= kPostCode)
            continue;
        if (const int i = pick([&](const Record &r) { return r.fields[line]; }); i >= 0)
            golden.fields[line] = list.records[cluster.members[i]].fields[line].trimmed();
    }
    const int address = pick([](const Record &r) {
        QStringList parts;
        for (int line = kAddress1; line <= kPostCode; ++line)
            parts.append(r.fields[line].trimmed());
        return parts.join(u'|').size() > kPostCode - kAddress1 ? parts.join(u'|') : QString();
    });
    if (address >= 0)
        for (int line = kAddress1; line <= kPostCode; ++line)
            golden.fields[line] = list.records[cluster.members[address]].fields[line].trimmed();
    golden.extra.resize(list.extraHeaders.size());
    for (qsizetype k = 0; k < list.extraHeaders.size(); ++k)
        if (k == list.idExtra)
            golden.extra[k] = list.records[cluster.members.front()].id;
        else if (const int i = pick([&](const Record &r) { return k < r.extra.size() ? r.extra[k] : QString(); }); i >= 0)
            golden.extra[k] = list.records[cluster.members[i]].extra[k].trimmed();
    const int language = pick([](const Record &r) { return r.language ? QString::number(r.language) : QString(); });
    golden.language = language >= 0 ? list.records[cluster.members[language]].language : 0;
    return golden;
}

}  // namespace tarnwick::dedupe
