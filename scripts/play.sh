#!/usr/bin/env bash
# Installs what is missing, builds the game into build/VQBlackJack and starts it
# there (the program looks for its card sets in its working directory).
#
# Usage: play.sh [--build-only]
#   --build-only      builds, and does not start the game
#   VQ_BUILD_DIR=DIR  builds in DIR instead of build/
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${VQ_BUILD_DIR:-$root/build}"
start=1
case "${1:-}" in
"") ;;
--build-only) start=0 ;;
*)
    echo "Usage: $0 [--build-only]" >&2
    exit 2
    ;;
esac
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# The game, its data and what `cmake --install` lays out besides (the README's
# next step): the tests and benchmarks wait for scripts/test.sh.
cmake --build "$build" --target vq_installed
[ $start -eq 1 ] || exit 0
cd "$build/VQBlackJack"
exec ./VQBlackJack
