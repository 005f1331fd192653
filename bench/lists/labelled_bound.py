#!/usr/bin/env python3
"""How far the model is from what the labels themselves would teach.

    labelled_bound.py PAIRS.csv TRUTH.csv [--min-pairs N] [--folds K] [--seed S]

PAIRS.csv is `tarnwick-dedupe --pairs` (two IDs, Probability, then the
agreement level of every field). The model learns without labels; here a
classifier that sees them is put beside it: the people are split into K folds,
and each fold's pairs are decided by the majority truth of their level pattern
among the other folds' pairs (patterns seen fewer than N times there keep the
model's decision). Both are scored on the same pairs against every true pair of
the list: the pairs each accepts, and the groups those links join (no guard
against chains for either).

Where the two agree, what the model misses is not in the evidence the levels
carry (a family member and a copy whose first name was replaced read alike),
and no weighting of those levels will find it.
"""
import argparse
import collections
import random
import sys

import evaluate


def read_levels(path, truth, out):
    rows = evaluate.read_csv(path)
    if len(rows) > 1 and rows[1]:
        truth.read_ids_as(rows[1][0], out)
    header = [evaluate.fold(h) for h in rows[0]]
    try:
        prob = header.index("probability")
    except ValueError:
        raise SystemExit(f"the pairs file needs a Probability column: {rows[0]}")
    pairs = []
    for r in rows[1:]:
        if r:
            a, b = truth.row_of(r[0]), truth.row_of(r[1])
            pairs.append((min(a, b), max(a, b), float(r[prob]), tuple(r[prob + 1:])))
    return pairs


def bound(pairs, truth, folds=2, min_pairs=3, seed=1):
    """(model, labelled): each the list of pairs it accepts."""
    rnd = random.Random(seed)
    fold_of = {p: rnd.randrange(folds) for p in sorted(truth.members)}
    fold = [fold_of[truth.person[a]] for a, _, _, _ in pairs]  # a pair of two people goes with its first
    model, labelled = [], []
    for k in range(folds):
        seen = collections.defaultdict(lambda: [0, 0])
        for (a, b, _, levels), f in zip(pairs, fold):
            if f != k:
                seen[levels][0 if truth.same(a, b) else 1] += 1
        for (a, b, p, levels), f in zip(pairs, fold):
            if f != k:
                continue
            t, n = seen.get(levels, (0, 0))
            if p >= 0.5:
                model.append((a, b))
            if (t > n) if t + n >= min_pairs else p >= 0.5:
                labelled.append((a, b))
    return model, labelled


def group_pairs(accepted, truth):
    """Every pair inside the groups the accepted links join."""
    return [(a, b) for g in evaluate.components(truth.count, accepted) for i, a in enumerate(g) for b in g[i + 1:]]


def main(argv=None, out=print):
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("pairs")
    ap.add_argument("truth")
    ap.add_argument("--min-pairs", type=int, default=3)
    ap.add_argument("--folds", type=int, default=2)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args(argv)
    truth = evaluate.Truth(a.truth)
    pairs = read_levels(a.pairs, truth, out)
    model, labelled = bound(pairs, truth, a.folds, a.min_pairs, a.seed)
    for name, acc in (("model (no labels)", model), ("labelled patterns", labelled)):
        out("%-18s pairwise P %.4f  R %.4f  F1 %.4f | joined groups P %.4f  R %.4f  F1 %.4f"
            % ((name,) + evaluate.prf(acc, truth) + evaluate.prf(group_pairs(acc, truth), truth)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
