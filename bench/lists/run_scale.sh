#!/bin/sh
# How the cost of tarnwick-dedupe grows: 25,000, 50,000, 100,000 and 200,000
# rows (five languages, date of birth, fixed seeds). One line per size: the
# search time the tool reports, wall-clock and CPU time of the whole run, peak
# memory (/usr/bin/time -v), the comparisons the tool reports, and the
# pairwise F1 of its clusters.
#
#     bench/lists/run_scale.sh TOOL [--threads N] [--degenerate] [SIZE...]
#
# --degenerate adds the lists that would make a naive search quadratic:
# 100,000 identical rows, and 200,000 English rows that all carry one surname.
# Lists and reports go to ${LISTS_BENCH:-/tmp/lists-bench}.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 TOOL [--threads N] [--degenerate] [SIZE...]" >&2; exit 2; }
tool=$1; shift
threads=2; degenerate=0
while [ $# -gt 0 ]; do
    case $1 in
        --threads) threads=$2; shift 2 ;;
        --degenerate) degenerate=1; shift ;;
        *) break ;;
    esac
done
[ $# -gt 0 ] || set -- 25000 50000 100000 200000
[ -x "$tool" ] || { echo "$tool: no such program" >&2; exit 2; }
out=${LISTS_BENCH:-/tmp/lists-bench}
mkdir -p "$out"

# one NAME SIZE [make_list.py options]: make the list once, run the tool under time, print its line.
one() {
    name=$1; size=$2; shift 2
    list=$out/$name.csv
    [ -f "$list" ] || python3 "$here/make_list.py" "$size" "$list" --persons --seed $((size / 1000)) "$@"
    if ! /usr/bin/time -v "$tool" "$list" --report "$out/$name.report.csv" --golden "$out/$name.golden.csv" \
            --threads "$threads" >"$out/$name.log" 2>"$out/$name.time"; then
        echo "$name: the tool failed, see $out/$name.log and $out/$name.time" >&2
        return 0
    fi
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$out/$name.time" |
           awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
    cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$out/$name.time")
    peak=$(awk -F': ' '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$out/$name.time")
    # The tool's own count, from the last number on its line that mentions comparisons.
    comparisons=$(cat "$out/$name.log" "$out/$name.time" | tr '\r' '\n' | grep -i 'comparisons' | tail -1 |
                  grep -o '[0-9][0-9,]*' | tr -d , | sort -n | tail -1)
    # "time  2.31 s search, 2.90 s in all"
    search=$(sed -n 's/^time *\([0-9.]*\) s search.*/\1/p' "$out/$name.log")
    set -- $(python3 "$here/evaluate.py" "$out/$name.report.csv" "$out/$name.truth.csv" --summary || echo - - - - - -)
    printf '%-22s %9s %9s %9s %9s %14s %8s %8s\n' "$name" "${search:--}" "$wall" "$cpu" "$peak" \
        "${comparisons:--}" "$6" "$3"
}

printf '%-22s %9s %9s %9s %9s %14s %8s %8s\n' list search_s wall_s cpu_s peak_MB comparisons clusters F1
for size in "$@"; do
    one s$size "$size" --dob
done
if [ $degenerate = 1 ]; then
    one d100000-identical 100000 --identical
    one d200000-one-surname 200000 --one-surname --languages en
fi
