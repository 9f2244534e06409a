#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal
# build (GCC), then the tests of hostile input once more under AddressSanitizer
# and UndefinedBehaviorSanitizer in a Clang build, so both compilers stay happy,
# and a short run of every fuzz target in that build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc 2>/dev/null || echo 2)"
"$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 600)

CXX=clang++ cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVQ_SANITIZE=ON \
    -DVQ_FUZZ=ON -DVQ_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build-asan"
(cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0 \
    ctest --output-on-failure -j "$jobs" --timeout 600 -L hostile)

# Every fuzz target of the sanitizer build for a short run, all at once, from
# its seeds and kept inputs: a crash, sanitizer report, leak or broken promise
# fails the test and prints the input. The per-input time limit is generous:
# this build is unoptimised and instrumented twice.
FUZZ_BUILD_DIR="$root/build-asan" FUZZ_NO_BUILD=1 FUZZ_SMOKE=1 FUZZ_TIMEOUT=120 \
    "$root/scripts/fuzz.sh" 20 "$jobs"
