#!/usr/bin/env python3
"""Blocking recall of tarnwick-dedupe: the share of the pairs the model accepts
when every pair is compared (--all-pairs) that are compared with blocking too.

    blocking_recall.py ALL_PAIRS.csv BLOCKED_PAIRS.csv [--threshold P]

Both files are the tool's --pairs output (ID a, ID b, Probability, ...) of one
list, one run with --all-pairs and one without."""
import argparse
import csv


def pairs(path, threshold):
    with open(path, newline="", encoding="utf-8-sig") as f:
        rows = csv.reader(f)
        next(rows)
        return {(r[0], r[1]): float(r[2]) for r in rows if float(r[2]) >= threshold}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("all_pairs")
    ap.add_argument("blocked")
    ap.add_argument("--threshold", type=float, default=0.5)
    a = ap.parse_args()
    accepted = pairs(a.all_pairs, a.threshold)
    found = pairs(a.blocked, 0.0)
    hit = sum(1 for p in accepted if p in found)
    print(f"accepted without blocking {len(accepted)}, compared with blocking {hit}, "
          f"recall {hit / max(1, len(accepted)):.4f}")
    for p in sorted(p for p in accepted if p not in found)[:20]:
        print("  missed", p[0], p[1], accepted[p])


if __name__ == "__main__":
    main()
