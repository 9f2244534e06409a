#!/usr/bin/env bash
# Runs every fuzz target: scripts/fuzz.sh [seconds per target] [jobs]
# (defaults 600 and the number of processors; jobs is how many targets run at
# once). Builds the fuzz targets with Clang in build-fuzz first, then prints per
# target the executions, executions per second, final coverage, and any crash
# with its minimised input. The corpora the runs grow stay in
# build-fuzz/fuzz/corpus; the inputs that crashed go to build-fuzz/fuzz/crashes.
# Exit status 1 when any target crashed, broke a promise or leaked.
#
# Environment:
#   FUZZ_BUILD_DIR  build folder (default build-fuzz); it is configured and
#                   built unless FUZZ_NO_BUILD=1.
#   FUZZ_SMOKE=1    a short check: a fresh corpus in a temporary folder that is
#                   thrown away, the seeds and kept inputs to start from.
#   FUZZ_TARGETS    the targets to run (default all).
#   FUZZ_TIMEOUT    seconds one input may take before it counts as a hang (20).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-600}"
jobs="${2:-$(nproc 2>/dev/null || echo 2)}"
build="$(realpath -m "${FUZZ_BUILD_DIR:-$root/build-fuzz}")"
targets=(${FUZZ_TARGETS:-bmp jpeg skin_file skin_load wave component_stream table_state settings
    hiscores color_text cardset_search cardset_folder statistics card_theme
    decisions})

if [ "${FUZZ_NO_BUILD:-0}" != 1 ]; then
    if [ ! -f "$build/CMakeCache.txt" ]; then
        if [ "$build" = "$root/build-fuzz" ]; then
            (cd "$root" && cmake --preset fuzz >/dev/null)
        else
            CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
                -DVQ_FUZZ=ON -DVQ_BUILD_TESTS=OFF -DVQ_BUILD_BENCHMARKS=OFF >/dev/null
        fi
    fi
    cmake --build "$build" -j "$jobs" --target vq_fuzz_seed_corpora \
        $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null
fi

fuzz="$build/fuzz"
if [ "${FUZZ_SMOKE:-0}" = 1 ]; then
    work="$(mktemp -d)"
    trap 'rm -rf "$work"' EXIT
else
    work="$fuzz"
fi
mkdir -p "$work/logs"

export QT_QPA_PLATFORM=offscreen
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export ASAN_OPTIONS="abort_on_error=0:allocator_may_return_null=0"

run_one() {
    local t="$1"
    local corpus="$work/corpus/$t" crashes="$work/crashes/$t"
    mkdir -p "$corpus" "$crashes"
    # The kept inputs that once found a fault.
    local kept="$work/regressions/$t"
    mkdir -p "$kept"
    if [ -d "$root/fuzz/regressions/$t" ]; then
        for f in "$root/fuzz/regressions/$t"/*; do
            [ -f "$f" ] && cp "$f" "$kept/"
        done
    fi
    local inputs=("$corpus" "$fuzz/seeds/$t" "$kept")
    "$fuzz/fuzz_$t" -max_total_time="$seconds" -print_final_stats=1 -timeout="$timeout" \
        -rss_limit_mb=2560 -dict="$root/fuzz/dictionaries/$t.dict" \
        -artifact_prefix="$crashes/" "${inputs[@]}" >"$work/logs/$t.log" 2>&1 || true
}
export -f run_one
timeout="${FUZZ_TIMEOUT:-20}"
export work fuzz root seconds timeout
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}'

failed=0
printf '%-17s %12s %9s %8s %8s  %s\n' target executions exec/s cov features result
for t in "${targets[@]}"; do
    log="$work/logs/$t.log"
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$' || true)
    artifacts=$(find "$work/crashes/$t" -maxdepth 1 -type f ! -name 'min-*' ! -name 'slow-unit-*' \
        2>/dev/null | sort)
    slow=$(find "$work/crashes/$t" -maxdepth 1 -type f -name 'slow-unit-*' 2>/dev/null | wc -l)
    if grep -aqE '==BROKEN PROMISE==|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error:|SUMMARY: ' "$log" ||
        [ -n "$artifacts" ]; then
        result=CRASH
        failed=1
    elif [ "$slow" -gt 0 ]; then
        result="ok, $slow slow (kept in $work/crashes/$t)"
    else
        result=ok
    fi
    printf '%-17s %12s %9s %8s %8s  %s\n' "$t" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "$result"
done

# Every crash: what was reported, and its input made as small as libFuzzer can.
for t in "${targets[@]}"; do
    log="$work/logs/$t.log"
    artifacts=$(find "$work/crashes/$t" -maxdepth 1 -type f ! -name 'min-*' ! -name 'slow-unit-*' \
        2>/dev/null | sort)
    if ! grep -aqE '==BROKEN PROMISE==|ERROR: |runtime error:|SUMMARY: ' "$log" && [ -z "$artifacts" ]; then
        continue
    fi
    echo
    echo "=== $t: $(grep -a -m1 -E '==BROKEN PROMISE==|ERROR: |runtime error:' "$log" || echo 'see the log')"
    grep -a -A25 -m1 -E '==BROKEN PROMISE==|ERROR: |runtime error:' "$log" | sed 's/^/    /' | head -30
    for a in $artifacts; do
        min="$work/crashes/$t/min-$(basename "$a")"
        "$fuzz/fuzz_$t" -minimize_crash=1 -max_total_time=30 -timeout=20 \
            -exact_artifact_path="$min" "$a" >"$work/logs/$t.minimise.log" 2>&1 || true
        [ -s "$min" ] || cp "$a" "$min"
        echo "--- input $(basename "$a"), minimised to $(stat -c %s "$min") bytes ($min):"
        od -A d -c "$min" | head -20
    done
done
exit "$failed"
