#!/bin/sh
# The search in stages against the single run, on one generated list of people:
#
#   1. the single run of tarnwick-dedupe (time, peak memory);
#   2. the same list through tools/dedupe-cluster/dedupe_cluster.py on a local
#      cluster of WORKERS workers (wall-clock time; the files compared with the
#      single run's, byte for byte);
#   3. learn once, then every shard of W = 1, 2 and 4 scored one after the
#      other, each under /usr/bin/time: the cost of a shard as W grows.
#
#     bench/lists/run_cluster.sh TOOL SIZE [--threads N] [--workers N]
#
# Needs Debian's python3-distributed for /usr/bin/python3. Lists, models and
# pair files go to ${LISTS_BENCH:-/tmp/lists-bench}.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 2 ] || { echo "usage: $0 TOOL SIZE [--threads N] [--workers N]" >&2; exit 2; }
tool=$(cd "$(dirname "$1")" && pwd)/$(basename "$1"); size=$2; shift 2
threads=2; workers=2
while [ $# -gt 0 ]; do
    case $1 in
        --threads) threads=$2; shift 2 ;;
        --workers) workers=$2; shift 2 ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
done
out=${LISTS_BENCH:-/tmp/lists-bench}
mkdir -p "$out"
export TARNWICK_DEDUPE="$tool"
list=$out/cluster$size.csv
[ -f "$list" ] || python3 "$here/make_list.py" "$size" "$list" --persons --dob --seed $((size / 1000))

# timed NAME COMMAND...: runs under /usr/bin/time -v; prints wall s, CPU s, peak MB.
timed() {
    name=$1; shift
    /usr/bin/time -v "$@" >"$out/$name.log" 2>"$out/$name.time" || { echo "$name failed: $out/$name.time" >&2; exit 1; }
    wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$out/$name.time" |
           awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')
    cpu=$(awk -F': ' '/User time|System time/ { s += $2 } END { print s }' "$out/$name.time")
    peak=$(awk -F': ' '/Maximum resident set size/ { printf "%.0f", $2 / 1024 }' "$out/$name.time")
    printf '%-26s %9s s wall %9s s CPU %7s MB peak\n' "$name" "$wall" "$cpu" "$peak"
}

timed single "$tool" "$list" --report "$out/single-r.csv" --golden "$out/single-g.csv" --threads "$threads"
timed "driver-$workers-workers" /usr/bin/python3 "$here/../../tools/dedupe-cluster/dedupe_cluster.py" \
    --local "$workers" "$list" --report "$out/driver-r.csv" --golden "$out/driver-g.csv"
for f in r g; do
    cmp -s "$out/single-$f.csv" "$out/driver-$f.csv" && echo "driver $f.csv: identical" || echo "driver $f.csv: DIFFERENT"
done

timed learn "$tool" learn "$list" --model "$out/model$size.json" --threads "$threads"
for w in 1 2 4; do
    i=0
    while [ $i -lt $w ]; do
        timed "score-$i-of-$w" "$tool" score "$list" --model "$out/model$size.json" --shard "$i/$w" \
            --out "$out/shard-$i-of-$w.pairs" --threads "$threads"
        i=$((i + 1))
    done
    files=$(i=0; while [ $i -lt $w ]; do echo "$out/shard-$i-of-$w.pairs"; i=$((i + 1)); done)
    # shellcheck disable=SC2086
    timed "cluster-of-$w" "$tool" cluster "$list" --model "$out/model$size.json" --report "$out/w$w-r.csv" \
        --golden "$out/w$w-g.csv" $files
    cmp -s "$out/single-r.csv" "$out/w$w-r.csv" && echo "W=$w report: identical" || echo "W=$w report: DIFFERENT"
done
