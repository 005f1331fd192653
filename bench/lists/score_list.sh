# Sourced by run_quality.sh and run_shapes.sh: one list through the tool and
# the evaluation, and its line of figures.
#
#     score_list NAME SIZE NAME_WIDTH [tool options]
#
# Reads $out/NAME.csv and NAME.truth.csv; writes NAME.report.csv, .golden.csv,
# .pairs.csv, .log and .evaluation.txt beside them. Needs $tool, $out, $here
# and $threads. Returns 1, having said why, when the tool or the evaluation fails.
score_list() {
    name=$1; size=$2; width=$3; shift 3
    list=$out/$name.csv
    start=$(date +%s.%N)
    if ! "$tool" "$list" --report "$out/$name.report.csv" --golden "$out/$name.golden.csv" \
            --pairs "$out/$name.pairs.csv" --threads "$threads" "$@" >"$out/$name.log" 2>&1; then
        echo "$name: the tool failed, see $out/$name.log" >&2
        sed 's/^/  /' "$out/$name.log" | head -5 >&2
        return 1
    fi
    end=$(date +%s.%N)
    if ! python3 "$here/evaluate.py" "$out/$name.report.csv" "$out/$name.truth.csv" --pairs "$out/$name.pairs.csv" \
            --list "$list" --examples 10 >"$out/$name.evaluation.txt" 2>&1; then
        echo "$name: the evaluation failed, see $out/$name.evaluation.txt" >&2
        return 1
    fi
    set -- $(python3 "$here/evaluate.py" "$out/$name.report.csv" "$out/$name.truth.csv" --summary || echo - - - - - -)
    brier=$(sed -n 's/^Brier score over the scored pairs \([0-9.]*\).*/\1/p' "$out/$name.evaluation.txt")
    printf "%-${width}s %6s %7s %7s %7s %7s %7s %7s %7.1f\n" "$name" "$size" "$5" "$6" "$1" "$2" "$3" \
        "${brier:--}" "$(echo "$end - $start" | bc)"
}
