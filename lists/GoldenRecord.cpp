// One row for a cluster. Per field: among the members' non-empty values, the
// one most members share, counted as the comparison reads them (case,
// accents, punctuation and spacing folded), so two spellings of one name
// add up; among equally shared ones the most complete (longest once folded);
// then the latest in the list. Within the value chosen, the spelling most
// members wrote: "Garsanáres Louela" written by two beats "Garsanares Louela"
// written by one. Among spellings written as often, the longest, then the one
// keeping more accents, then the latest. An address is taken whole (lines,
// town, county, post code from one member), so its parts belong together.
// The list's own ID column keeps the first member's ID (the row the others
// merge into); the golden record's id lists the merged IDs.
#include "lists/Dedupe.h"

#include "DedupeText.h"

#include <QHash>

#include <algorithm>
#include <vector>

namespace tarnwick::dedupe {
namespace {

enum Line { kAddress1 = 5, kAddress2, kTown, kCounty, kPostCode };

// A value as written, bar spaces at its ends and runs of spaces inside.
struct Spelling {
    QString text;
    int written = 0;
    int accents = 0;   // characters beyond ASCII: a spelling that kept its accents is the fuller one
    int latest = -1;   // position of the latest member writing it
};

struct Candidate {
    QString folded;
    int shared = 0;
    int latest = -1;  // position of the latest member holding it
    QList<Spelling> spellings;
};

int accentsIn(const QString &s)
{
    return int(std::count_if(s.begin(), s.end(), [](QChar c) { return c.unicode() > 127; }));
}

bool fuller(const Spelling &x, const Spelling &y)
{
    if (x.written != y.written)
        return x.written > y.written;
    if (x.text.size() != y.text.size())
        return x.text.size() > y.text.size();
    if (x.accents != y.accents)
        return x.accents > y.accents;
    return x.latest > y.latest;
}

bool isBlank(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isSpace(); });
}

// The index into `values` (one per member, in list order) of the value chosen,
// -1 when all are empty.
int choose(const QStringList &values)
{
    // Most fields of most groups are filled by one member or none.
    int filled = 0, only = -1;
    for (int i = 0; i < values.size(); ++i)
        if (!isBlank(values[i])) {
            ++filled;
            only = i;
        }
    if (filled < 2)
        return only;
    // Values in the order first met: a handful per group, looked up in turn;
    // a large group's through a hash.
    constexpr int kFewValues = 8;
    std::vector<Candidate> candidates;
    QHash<QString, size_t> index;
    for (int i = 0; i < values.size(); ++i) {
        if (isBlank(values[i]))
            continue;
        const QString v = values[i].simplified();
        QString f = folded(v);
        size_t at = candidates.size();
        if (filled > kFewValues)
            at = index.value(f, at);
        else
            for (size_t k = 0; k < candidates.size() && at == candidates.size(); ++k)
                if (candidates[k].folded == f)
                    at = k;
        if (at == candidates.size()) {
            if (filled > kFewValues)
                index.insert(f, at);
            candidates.push_back({std::move(f), 0, -1, {}});
        }
        Candidate &c = candidates[at];
        ++c.shared;
        c.latest = i;
        auto s = std::find_if(c.spellings.begin(), c.spellings.end(), [&v](const Spelling &x) { return x.text == v; });
        if (s == c.spellings.end())
            s = c.spellings.insert(c.spellings.end(), {v, 0, accentsIn(v), -1});
        ++s->written;
        s->latest = i;
    }
    const Candidate *chosen = nullptr;
    for (const Candidate &c : candidates) {
        if (!chosen || c.shared > chosen->shared
            || (c.shared == chosen->shared
                && (c.folded.size() > chosen->folded.size()
                    || (c.folded.size() == chosen->folded.size() && c.latest > chosen->latest))))
            chosen = &c;
    }
    if (!chosen)
        return -1;
    return std::min_element(chosen->spellings.begin(), chosen->spellings.end(), fuller)->latest;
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
        values.reserve(cluster.members.size());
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
