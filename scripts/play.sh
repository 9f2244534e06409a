#!/usr/bin/env bash
# Installs what is missing, builds the game into build/VQBlackJack and starts it
# there (the program looks for its card sets in its working directory).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# Only the game and its data: the tests and benchmarks wait for scripts/test.sh.
cmake --build "$root/build" --target vq_game
cd "$root/build/VQBlackJack"
exec ./VQBlackJack
