#!/bin/sh
# What listMemoryNeeded (lists/ContactListFile.cpp) is fitted to: the peak
# memory of tarnwick-dedupe on generated lists of people, beside the list's
# size and the comparisons (blocked pairs) the tool reports. One line a size:
#
#     size  file-bytes  comparisons  peak-kB  peak-bytes-per-file-byte
#
#     bench/lists/memory_estimate.sh TOOL [--threads N] [SIZE...]
#
# Lists go to ${LISTS_BENCH:-/tmp/lists-bench} and are made once.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 TOOL [--threads N] [SIZE...]" >&2; exit 2; }
tool=$1; shift
threads=2
[ "${1:-}" = --threads ] && { threads=$2; shift 2; }
[ $# -gt 0 ] || set -- 20000 50000 100000 200000
out=${LISTS_BENCH:-/tmp/lists-bench}
mkdir -p "$out"
for size in "$@"; do
    list=$out/mem$size.csv
    [ -f "$list" ] || python3 "$here/make_list.py" "$size" "$list" --persons --dob --seed $((size / 1000))
    /usr/bin/time -v "$tool" "$list" --report "$out/mem$size.report.csv" --golden "$out/mem$size.golden.csv" \
        --threads "$threads" >"$out/mem$size.log" 2>"$out/mem$size.time"
    bytes=$(wc -c <"$list")
    comparisons=$(sed -n 's/^comparisons *//p' "$out/mem$size.log")
    peak=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out/mem$size.time")
    printf '%9s %11s %11s %9s %6.1f\n' "$size" "$bytes" "$comparisons" "$peak" "$(echo "$peak * 1024 / $bytes" | bc -l)"
done
