#!/usr/bin/env python3
"""A plain baseline to hold the matcher and the evaluator against: two rows are
the same person when the Jaro-Winkler similarity of "first name surname"
(lower case, accents kept) is at least 0.9, comparing only rows whose surnames
start with the same letter; clusters are the groups such links join.

    baseline.py LIST.csv --report R.csv [--pairs P.csv] [--threshold 0.9]

Writes the report as tarnwick-dedupe does (Cluster, ID, Probability, the
list's columns; IDs are rows counted from 1) and, with --pairs, every compared
pair with its similarity in the Probability column (not a probability: the
calibration figures of the baseline mean nothing).
"""
import argparse
import collections
import csv

FIRST = ("firstname", "givenname", "forename")
LAST = ("surname", "lastname", "familyname")


def jaro_winkler(s, t):
    if s == t:
        return 1.0
    ls, lt = len(s), len(t)
    if not ls or not lt:
        return 0.0
    window = max(ls, lt) // 2 - 1
    taken = [False] * lt
    ms = []
    for i, c in enumerate(s):
        for j in range(max(0, i - window), min(lt, i + window + 1)):
            if not taken[j] and t[j] == c:
                taken[j] = True
                ms.append(c)
                break
    if not ms:
        return 0.0
    mt = [t[j] for j in range(lt) if taken[j]]
    half_transpositions = sum(a != b for a, b in zip(ms, mt))
    m = len(ms)
    jaro = (m / ls + m / lt + (m - half_transpositions / 2) / m) / 3
    prefix = 0
    for a, b in zip(s[:4], t[:4]):
        if a != b:
            break
        prefix += 1
    return jaro + prefix * 0.1 * (1 - jaro)


def fold(name):
    return "".join(c for c in name.lower() if c.isalnum())


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("list")
    ap.add_argument("--report", required=True)
    ap.add_argument("--pairs")
    ap.add_argument("--threshold", type=float, default=0.9)
    args = ap.parse_args()
    with open(args.list, newline="", encoding="utf-8-sig") as f:
        rows = list(csv.reader(f))
    header, rows = rows[0], rows[1:]
    names = [fold(h) for h in header]
    first = next(i for i, h in enumerate(names) if h in FIRST)
    last = next(i for i, h in enumerate(names) if h in LAST)
    keys = [f"{r[first]} {r[last]}".strip().lower() for r in rows]
    blocks = collections.defaultdict(list)
    for i, r in enumerate(rows):
        if r[last].strip():
            blocks[r[last].strip()[0].lower()].append(i)
    parent = list(range(len(rows)))

    def find(x):
        while parent[x] != x:
            parent[x] = parent[parent[x]]
            x = parent[x]
        return x

    best = [0.0] * len(rows)
    pairs_out = open(args.pairs, "w", newline="", encoding="utf-8") if args.pairs else None
    pairs = csv.writer(pairs_out) if pairs_out else None
    if pairs:
        pairs.writerow(["ID A", "ID B", "Probability"])
    for members in blocks.values():
        for x, a in enumerate(members):
            for b in members[x + 1:]:
                s = jaro_winkler(keys[a], keys[b])
                if pairs and s >= 0.5:
                    pairs.writerow([a + 1, b + 1, f"{s:.4f}"])
                if s >= args.threshold:
                    parent[find(a)] = find(b)
                    best[a], best[b] = max(best[a], s), max(best[b], s)
    if pairs_out:
        pairs_out.close()
    groups = collections.defaultdict(list)
    for i in range(len(rows)):
        groups[find(i)].append(i)
    with open(args.report, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f)
        w.writerow(["Cluster", "ID", "Probability"] + header)
        n = 0
        for g in sorted((g for g in groups.values() if len(g) > 1), key=lambda g: (-len(g), g[0])):
            n += 1
            for i in g:
                w.writerow([n, i + 1, f"{best[i]:.4f}"] + rows[i])


if __name__ == "__main__":
    main()
