#!/usr/bin/env python3
"""How good a de-duplication report is, against the truth make_list.py wrote.

    evaluate.py REPORT.csv TRUTH.csv [--pairs PAIRS.csv] [--list LIST.csv] [--examples N] [--tsv]

REPORT.csv: `Cluster,ID,Probability,<the list's columns>`, a row per member of
a cluster (what tarnwick-dedupe --report writes). IDs are the list's rows
counted from 1 after the header, or its own record numbers when the truth
names them (make_list.py --record-id).

Prints pairwise precision, recall and F1 of the clusters (every pair inside a
cluster against every pair of rows of one person), the missed pairs by what had
been done to the copy, the false pairs by how the two people are related. With
PAIRS.csv (every scored pair: two IDs and a probability) also a calibration
table (probability bins against the share of true pairs, Brier score), the
share of true pairs that were never scored, and precision, recall and F1 across
thresholds, for the pairs alone and for the groups their links join.
With LIST.csv, N examples of missed and of false pairs.
"""
import argparse
import collections
import csv
import sys


def read_csv(path):
    with open(path, newline="", encoding="utf-8-sig") as f:
        return list(csv.reader(f))


def fold(name):
    return "".join(c for c in name.lower() if c.isalnum())


class Truth:
    def __init__(self, path):
        rows = list(csv.DictReader(open(path, newline="", encoding="utf-8-sig")))
        self.count = len(rows)
        self.person = {}   # row -> person
        self.info = {}     # row -> truth row
        self.by_id = {}    # the list's own record number -> row
        for r in rows:
            row = int(r["row"])
            self.person[row] = r["person"]
            self.info[row] = r
            if r.get("id"):
                self.by_id[r["id"]] = row
        self.members = collections.defaultdict(list)
        for row, p in sorted(self.person.items()):
            self.members[p].append(row)
        self.true_count = sum(len(m) * (len(m) - 1) // 2 for m in self.members.values())

    # A person typed in 100,000 times has 5e9 pairs: they are counted, and listed
    # only for people with at most this many rows.
    LISTED = 300

    def pairs(self):
        """The true pairs (a < b) of every person with at most LISTED rows."""
        for rows in self.members.values():
            if len(rows) <= self.LISTED:
                yield from ((a, b) for i, a in enumerate(rows) for b in rows[i + 1:])

    def same(self, a, b):
        return self.person[a] == self.person[b]

    def read_ids_as(self, first_id, out):
        """Row numbers, when the list has record numbers but the report does not use them."""
        if self.by_id and first_id.strip() not in self.by_id and first_id.strip().isdigit():
            out("note: the list has its own record numbers, but the report's IDs are row numbers")
            self.by_id = {}

    def row_of(self, ident):
        ident = ident.strip()
        if self.by_id:
            if ident not in self.by_id:
                raise SystemExit(f"ID {ident!r} is not a record number of the list")
            return self.by_id[ident]
        try:
            row = int(ident)
        except ValueError:
            raise SystemExit(f"ID {ident!r} is not a row number, and the truth names no record numbers")
        if not 1 <= row <= self.count:
            raise SystemExit(f"ID {ident} is outside the list's {self.count} rows")
        return row

    def relation(self, a, b):
        """How two different people are related: family, neighbour, namesake, twin, junior or none."""
        ia, ib = self.info[a], self.info[b]
        pa, pb = ia["person"], ib["person"]
        if ia["related"] == pb and ia["relation"]:
            return ia["relation"]
        if ib["related"] == pa and ib["relation"]:
            return ib["relation"]
        if ia["related"] and ia["related"] == ib["related"] and ia["relation"] == ib["relation"]:
            return ia["relation"]  # two members of one household
        return "none"

    def changes(self, a, b):
        """What was done to the two rows, a typing slip named by its field alone."""
        out = set()
        for r in (a, b):
            for c in self.info[r]["changes"].split(";"):
                if c.startswith("slip_"):
                    c = "slip_" + c.split("_")[-1]
                elif c.startswith("case_"):
                    c = "case"
                if c:
                    out.add(c)
        return sorted(out) or ["(none)"]


def report_clusters(report, truth, out):
    """Cluster name -> rows, from the report."""
    header = report[0]
    col = {fold(h): i for i, h in enumerate(header)}
    if "cluster" not in col or "id" not in col:
        raise SystemExit(f"the report has no Cluster and ID columns: {header[:4]}")
    if len(report) > 1:
        truth.read_ids_as(report[1][col["id"]], out)
    clusters = collections.defaultdict(list)
    seen = {}
    for line, r in enumerate(report[1:], 2):
        if not any(v.strip() for v in r):
            continue
        row = truth.row_of(r[col["id"]])
        if row in seen:
            raise SystemExit(f"row {row} is in the report twice (lines {seen[row]} and {line})")
        seen[row] = line
        clusters[r[col["cluster"]]].append(row)
    return list(clusters.values())


def score_groups(groups, truth):
    """Pairwise precision, recall, F1, true pairs found and pairs formed by
    groups of rows, counted without listing the pairs (a group may be huge)."""
    formed = found = 0
    for g in groups:
        formed += len(g) * (len(g) - 1) // 2
        found += sum(k * (k - 1) // 2 for k in collections.Counter(truth.person[r] for r in g).values())
    p = found / formed if formed else 1.0
    r = found / truth.true_count if truth.true_count else 1.0
    f = 2 * p * r / (p + r) if p + r else 0.0
    return p, r, f, found, formed


def false_pairs(groups, truth, limit=2000):
    """Pairs of different people inside one group, for groups up to `limit` rows."""
    out = []
    for g in groups:
        if len(g) <= limit:
            g = sorted(g)
            out += [(a, b) for i, a in enumerate(g) for b in g[i + 1:] if truth.person[a] != truth.person[b]]
    return out


def read_pairs(path, truth):
    rows = read_csv(path)
    header = [fold(h) for h in rows[0]]
    prob = next((i for i, h in enumerate(header) if h in ("probability", "matchprobability", "p")), None)
    ids = [i for i, h in enumerate(header) if h in ("ida", "idb", "id1", "id2", "rowa", "rowb", "a", "b")]
    if prob is None or len(ids) < 2:
        raise SystemExit(f"the pairs file needs two ID columns and a Probability column: {rows[0]}")
    scored = {}
    for r in rows[1:]:
        if not r:
            continue
        a, b = truth.row_of(r[ids[0]]), truth.row_of(r[ids[1]])
        scored[(min(a, b), max(a, b))] = float(r[prob])
    return scored


def components(count, pairs):
    """The groups that links join (every link trusted: no guard against chains)."""
    parent = list(range(count + 1))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    for a, b in pairs:
        parent[find(a)] = find(b)
    groups = collections.defaultdict(list)
    for r in range(1, count + 1):
        groups[find(r)].append(r)
    return [g for g in groups.values() if len(g) > 1]


def prf(found, truth):
    tp = sum(truth.same(a, b) for a, b in found)
    p = tp / len(found) if found else 1.0
    r = tp / truth.true_count if truth.true_count else 1.0
    f = 2 * p * r / (p + r) if p + r else 0.0
    return p, r, f


def calibration(scored, truth, out):
    bins = [0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 0.99, 1.0000001]
    tally = [[0, 0, 0.0] for _ in bins[:-1]]  # pairs, true pairs, sum of probabilities
    brier = 0.0
    for pair, p in scored.items():
        t = truth.same(*pair)
        brier += (p - t) ** 2
        k = next(i for i in range(len(bins) - 1) if p < bins[i + 1])
        tally[k][0] += 1
        tally[k][1] += t
        tally[k][2] += p
    unscored = truth.true_count - sum(truth.same(a, b) for a, b in scored)
    out(f"scored pairs {len(scored)}; true pairs not among them (never compared, or below the floor "
        f"of what the tool keeps) {unscored} of {truth.true_count} "
        f"({100.0 * unscored / max(1, truth.true_count):.2f} %)")
    ece = sum(abs(s - t) for n, t, s in tally) / max(1, len(scored))
    out(f"Brier score over the scored pairs {brier / max(1, len(scored)):.4f}; "
        f"expected calibration error {ece:.4f}")
    out("calibration:  probability      pairs   mean p  true share")
    for i, (n, t, s) in enumerate(tally):
        if n:
            out(f"  [{bins[i]:.2f}, {min(bins[i + 1], 1.0):.2f}{']' if bins[i + 1] > 1 else ')'} "
                f"{n:>10} {s / n:8.3f} {t / n:11.3f}")


def threshold_curve(scored, truth, out):
    out("threshold   pairs above: P      R      F1   | joined groups: P      R      F1")
    for th in (0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.95, 0.99):
        above = {pair for pair, p in scored.items() if p >= th}
        p1, r1, f1 = prf(above, truth)
        p2, r2, f2, _, _ = score_groups(components(truth.count, above), truth)
        out(f"  {th:4.2f}            {p1:.4f} {r1:.4f} {f1:.4f} |                {p2:.4f} {r2:.4f} {f2:.4f}")


def examples(list_path, truth, missed, false, n, out, scored=None):
    rows = read_csv(list_path)
    for title, pairs in (("missed", missed), ("false", false)):
        out(f"{title} pairs, {min(n, len(pairs))} of {len(pairs)}:")
        for a, b in sorted(pairs)[:n]:
            why = ",".join(truth.changes(a, b)) if title == "missed" else truth.relation(a, b)
            p = "" if scored is None else f" p={scored[(a, b)]:.3f}" if (a, b) in scored else " not scored"
            out(f"  {a}-{b} [{why}]{p}")
            out("    " + " | ".join(rows[a]))
            out("    " + " | ".join(rows[b]))


def main(argv=None, out=print):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("report")
    ap.add_argument("truth")
    ap.add_argument("--pairs", help="every scored pair with its probability")
    ap.add_argument("--list", help="the list, to print examples of missed and false pairs")
    ap.add_argument("--examples", type=int, default=5)
    ap.add_argument("--summary", action="store_true", help="one line: precision recall F1 and counts")
    args = ap.parse_args(argv)
    truth = Truth(args.truth)
    clusters = report_clusters(read_csv(args.report), truth, out if not args.summary else lambda _: None)
    p, r, f, tp, formed = score_groups(clusters, truth)
    if args.summary:
        out(f"{p:.4f}\t{r:.4f}\t{f:.4f}\t{formed}\t{truth.true_count}\t{len(clusters)}")
        return 0
    out(f"rows {truth.count}, true duplicate pairs {truth.true_count}; clusters {len(clusters)} "
        f"(largest {max((len(c) for c in clusters), default=0)}), pairs in them {formed}")
    out(f"pairwise precision {p:.4f}  recall {r:.4f}  F1 {f:.4f}  (true pairs found {tp})")
    cluster_of = {row: i for i, c in enumerate(clusters) for row in c}
    true_pairs = list(truth.pairs())
    if len(true_pairs) < truth.true_count:
        out(f"(the breakdowns below leave out the people with more than {truth.LISTED} rows)")
    missed = {(a, b) for a, b in true_pairs if cluster_of.get(a, -1 - a) != cluster_of.get(b, -1 - b)}
    false = false_pairs(clusters, truth)
    by_change = collections.Counter(c for a, b in missed for c in truth.changes(a, b))
    all_change = collections.Counter(c for a, b in true_pairs for c in truth.changes(a, b))
    out("missed pairs by change (a pair counts under each change of its two rows): change missed/all")
    out("  " + "  ".join(f"{c} {by_change[c]}/{all_change[c]}" for c, _ in by_change.most_common()))
    alone = [truth.changes(a, b) for a, b in true_pairs]
    alone_missed = collections.Counter(c[0] for pair, c in zip(true_pairs, alone) if len(c) == 1 and pair in missed)
    alone_all = collections.Counter(c[0] for c in alone if len(c) == 1)
    out("missed pairs whose rows had one change only: change missed/all")
    out("  " + "  ".join(f"{c} {alone_missed[c]}/{n}" for c, n in alone_all.most_common()))
    if all(truth.info[r].get("language") for r in truth.info):
        lang_missed = collections.Counter(truth.info[a]["language"] for a, _ in missed)
        lang_all = collections.Counter(truth.info[a]["language"] for a, _ in true_pairs)
        lang_false = collections.Counter(truth.info[a]["language"] for a, _ in false)
        out("by language: missed/true pairs, false pairs:  " + "  ".join(
            f"{k} {lang_missed[k]}/{n} {lang_false[k]}" for k, n in sorted(lang_all.items())))
    by_relation = collections.Counter(truth.relation(a, b) for a, b in false)
    out("false pairs by relation: " + "  ".join(f"{k} {v}" for k, v in by_relation.most_common()))
    scored = None
    if args.pairs:
        scored = read_pairs(args.pairs, truth)
        direct = collections.Counter(truth.relation(a, b) for a, b in false if scored.get((a, b), 0.0) >= 0.5)
        out("false pairs linked directly at 0.5 or more / joined only through other members: " + "  ".join(
            f"{k} {direct[k]}/{n - direct[k]}" for k, n in by_relation.most_common()))
        calibration(scored, truth, out)
        threshold_curve(scored, truth, out)
    if args.list:
        examples(args.list, truth, missed, false, args.examples, out, scored)
    return 0


if __name__ == "__main__":
    sys.exit(main())
