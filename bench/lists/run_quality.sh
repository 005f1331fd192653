#!/bin/sh
# Quality of tarnwick-dedupe on the standard labelled lists: five languages,
# 5,000 and 10,000 rows, with and without a date of birth, an identifier and a
# Language column (member numbers), fixed seeds. One line per list: pairwise precision, recall
# and F1 of the clusters at the tool's default threshold, the Brier score of
# its pairs, and the wall-clock time of the run.
#
#     bench/lists/run_quality.sh TOOL [--baseline] [--extras] [--sweep] [--bound] [--threads N]
#
# TOOL: the built tarnwick-dedupe (e.g. build/run/tarnwick-dedupe). --baseline
# also scores baseline.py on every list; --extras adds lists of other shapes
# (other header names, a company column, record numbers, dates in ISO form);
# --sweep runs the tool again at other thresholds and prints the F1 of its
# clusters at each (the chain guard included, unlike evaluate.py's curve);
# --bound puts the model beside a classifier that learns the same agreement
# levels from the labels (labelled_bound.py).
# Lists and reports go to ${LISTS_BENCH:-/tmp/lists-bench}.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 TOOL [--baseline] [--extras] [--sweep] [--bound] [--threads N]" >&2; exit 2; }
tool=$1; shift
baseline=0; extras=0; sweep=0; bound=0; threads=2
while [ $# -gt 0 ]; do
    case $1 in
        --baseline) baseline=1 ;;
        --extras) extras=1 ;;
        --sweep) sweep=1 ;;
        --bound) bound=1 ;;
        --threads) threads=$2; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ -x "$tool" ] || { echo "$tool: no such program" >&2; exit 2; }
out=${LISTS_BENCH:-/tmp/lists-bench}
mkdir -p "$out"
. "$here/score_list.sh"

# one NAME SIZE [make_list.py options]: make the list once, run the tool, print its line.
one() {
    name=$1; size=$2; shift 2
    list=$out/$name.csv
    [ -f "$list" ] || python3 "$here/make_list.py" "$size" "$list" --persons --seed $((size / 1000)) "$@"
    score_list "$name" "$size" 30 || return 0
    if [ $sweep = 1 ]; then
        line="  F1 at threshold"
        for th in 0.2 0.35 0.5 0.65 0.8 0.95; do
            "$tool" "$list" --report "$out/$name.sweep.csv" --golden "$out/$name.sweep-golden.csv" \
                --threshold $th --threads "$threads" >/dev/null 2>&1 || true
            set -- $(python3 "$here/evaluate.py" "$out/$name.sweep.csv" "$out/$name.truth.csv" --summary \
                     || echo - - - - - -)
            line="$line $th: $3"
        done
        echo "$line"
    fi
    if [ $bound = 1 ]; then
        python3 "$here/labelled_bound.py" "$out/$name.pairs.csv" "$out/$name.truth.csv" | sed 's/^/  /'
    fi
    if [ $baseline = 1 ]; then
        python3 "$here/baseline.py" "$list" --report "$out/$name.baseline.csv"
        set -- $(python3 "$here/evaluate.py" "$out/$name.baseline.csv" "$out/$name.truth.csv" --summary || echo - - - - - -)
        printf '%-30s %6s %7s %7s %7s %7s %7s\n' "  baseline" "$size" "$5" "$6" "$1" "$2" "$3"
    fi
}

printf '%-30s %6s %7s %7s %7s %7s %7s %7s %7s\n' list rows true clusters P R F1 Brier seconds
for size in 5000 10000; do
    for dob in dob no-dob; do
        for ids in ids no-ids; do
            for lang in lang no-lang; do
                set -- --$dob
                [ $ids = ids ] && set -- "$@" --ids member
                [ $lang = lang ] && set -- "$@" --language-column
                one p$size-$dob-$ids-$lang $size "$@"
            done
        done
    done
done
if [ $extras = 1 ]; then
    one x5000-snake-headers 5000 --header-style snake --ids tax
    one x5000-company-customer-number 5000 --company --language-column --ids customer
    one x5000-record-id-iso-dates 5000 --record-id --dob-format iso
    one x5000-mixed-dates-tax 5000 --dob-format mixed --ids tax --language-column
    one x5000-no-dob-noisier 5000 --no-dob --noise 1.5
fi
echo "details per list: $out/NAME.evaluation.txt (breakdowns, calibration, threshold curve, examples)"
