#!/usr/bin/env bash
# Installs what is missing, checks the format, builds everything and runs every
# test: the normal build (GCC, warnings as errors), then the tests of hostile
# input once more under AddressSanitizer and UndefinedBehaviorSanitizer in a
# Clang build (warnings as errors too), and a short run of every fuzz target in
# that build. The builds are the presets of CMakePresets.json.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
"$root/scripts/install-deps.sh"
cd "$root"

# Every C++ file as clang-format lays it out (.clang-format).
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# Runs ctest with the given arguments and says how many tests were skipped
# (a test that found nothing to check here, such as a missing sound server).
run_tests() {
    local log
    log="$(mktemp)"
    local status=0
    ctest -j "$jobs" "$@" 2>&1 | tee "$log" || status=$?
    echo "Skipped: $(grep -c '(Skipped)' "$log" || true) test(s)"
    rm -f "$log"
    return "$status"
}

cmake --preset default >/dev/null
cmake --build --preset default
run_tests --preset default

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
run_tests --preset hostile

# Every fuzz target of the sanitizer build for a short run, all at once, from
# its seeds and kept inputs: a crash, sanitizer report, leak or broken promise
# fails the test and prints the input. The per-input time limit is generous:
# this build is unoptimised and instrumented twice.
FUZZ_BUILD_DIR="$root/build-asan" FUZZ_NO_BUILD=1 FUZZ_SMOKE=1 FUZZ_TIMEOUT=120 \
    "$root/scripts/fuzz.sh" 20 "$jobs"
