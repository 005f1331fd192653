#!/bin/sh
# Quality of tarnwick-dedupe on labelled lists of shapes other than our own
# exports: places from two guides, registers of historical persons with many
# copies each under header names the reader does not know, a small list with
# heavy typing and empty cells. Fixed seeds: the same lists every run.
# One line per list: pairwise precision, recall and F1 of the clusters at the
# tool's default threshold, the Brier score of its pairs and the wall-clock
# time; under it what the tool said (contacts read, the model's prior and
# iterations, households) and the classifier that learns from the labels
# (labelled_bound.py).
#
#     bench/lists/run_shapes.sh TOOL [--threads N] [--only NAME]
#
# Lists and reports go to ${LISTS_BENCH:-/tmp/lists-bench}; NAME.log holds the
# tool's output with the model it learnt, NAME.evaluation.txt the breakdowns.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 TOOL [--threads N] [--only NAME]" >&2; exit 2; }
tool=$1; shift
threads=1; only=
while [ $# -gt 0 ]; do
    case $1 in
        --threads) threads=$2; shift ;;
        --only) only=$2; shift ;;
        *) echo "unknown option $1" >&2; exit 2 ;;
    esac
    shift
done
[ -x "$tool" ] || { echo "$tool: no such program" >&2; exit 2; }
out=${LISTS_BENCH:-/tmp/lists-bench}
mkdir -p "$out"
. "$here/score_list.sh"

# A register of persons long dead: birth place and post code, gender, occupation,
# titles in the names, no address and nobody sharing one.
register="--no-households --born 1600-1899 --fields first,surname,gender,dob,town,postcode,occupation --titles 0.3"
# What clerks do to a register's copies.
clerks="--second-names 0.3 --shifted 0.1 --dob-changes 0.15 --empty 0.1 --nameless 0.03"

# one NAME SIZE SEED [make_list.py options]: make the list once, run the tool, print its lines.
one() {
    name=$1; size=$2; seed=$3; shift 3
    [ -z "$only" ] || [ "$only" = "$name" ] || return 0
    list=$out/$name.csv
    [ -f "$list" ] || python3 "$here/make_list.py" "$size" "$list" --seed "$seed" "$@"
    score_list "$name" "$size" 26 --model || return 0
    contacts=$(sed -n 's/^contacts *//p' "$out/$name.log")
    model=$(sed -n 's/^model *//p' "$out/$name.log")
    households=$(sed -n 's/^households *\([a-z]*\).*/\1/p' "$out/$name.log")
    echo "  tool: $contacts contacts read; $model; households $households"
    python3 "$here/labelled_bound.py" "$out/$name.pairs.csv" "$out/$name.truth.csv" | sed 's/^/  /'
}

printf '%-26s %6s %7s %7s %7s %7s %7s %7s %7s\n' list rows true clusters P R F1 Brier seconds
# Places from two guides in six numbering plans, under the guides' own header names ...
one s-business 2000 21 --business --languages en,fr,de,it,es,na --header-style snake
# ... and under names the reader knows (Company, Town, Telephone): the same places.
one s-business-known-headers 2000 21 --business --languages en,fr,de,it,es,na --header-style export
# About ten rows per person; the register's place, post code and gender under its own names.
one s-many-copies 5000 22 --persons --copies-mean 9 $register --header-style register --nameless 0.03
# The same register with its place and post code under names the reader knows (city, postcode).
one s-many-copies-known-headers 5000 22 --persons --copies-mean 9 $register --header-style lower --nameless 0.03
# 250 people typed in four times each on average: heavy typing, empty cells, other dates of birth.
one s-typos-small 1000 23 --persons --copies-mean 3 --no-households --fields first,surname,dob,town,email \
    --header-style lower --slips 2.5 --empty 0.1 --dob-changes 0.3
# The large one: a register of 20,000 rows with everything clerks do.
one s-historical 20000 24 --persons --copies-mean 9 $register $clerks --header-style register
# A small register with every column under its own name (given_nm, family_nm, birth_dt).
one s-unknown-headers 1000 27 --persons --copies-mean 9 $register $clerks --header-style unknown
# Many copies alone, in our own export's shape (households and addresses as usual).
one s-many-copies-export 5000 25 --persons --copies-mean 9
# The register's damage under header names the reader knows, with the usual few copies.
one s-register-known-headers 5000 26 --persons $register $clerks --header-style lower
echo "details per list: $out/NAME.evaluation.txt (breakdowns, examples), $out/NAME.log (the tool's model)"
