#!/bin/bash
# Times the game's start under a private X server: from starting the program to
# the player-name window being on the screen, and the memory (resident set)
# the idle game uses once the name is entered and the deck lies on the table.
#
# Usage: scripts/e2e-startup.sh [program folder] [runs] [wm|nowm]

set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/tests/e2e/x11_helpers.sh"

PROGRAM_DIR=${1:-$ROOT/build/VQBlackJack}
RUNS=${2:-5}
MODE=${3:-nowm}
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR (build it first)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-startup.XXXXXX")
trap 'stop_x; rm -rf "$WORK"' EXIT
FOLDER="$WORK/VQBlackJack"
cp -r "$PROGRAM_DIR" "$FOLDER"
rm -f "$FOLDER/Settings.ini" "$FOLDER/Topscores.scr" "$FOLDER/Config.txt"
start_x "$MODE" "$WORK"

now_ms() { date +%s%3N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: >"$WORK/startup" && : >"$WORK/rss"
for run in $(seq 1 "$RUNS"); do
    start=$(now_ms)
    start_game "$FOLDER" "$WORK/runtime"
    window=$(find_window "Velquarro BlackJack" 385 259 60) || fail "no player-name window"
    shown=$(now_ms)
    sleep 0.5
    click_at "$window" 192 245 # "Ok"
    wait_window_gone "Velquarro BlackJack" 385 259 30 || fail "the name window stays"
    sleep 3 # idle at the table
    rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$GAME_PID/status")
    echo $((shown - start)) >>"$WORK/startup"
    echo "$rss" >>"$WORK/rss"
    printf 'run %d: player-name window after %d ms, idle RSS %d KiB\n' "$run" $((shown - start)) "$rss"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
    rm -f "$FOLDER/Settings.ini" "$FOLDER/Topscores.scr"
done
printf 'median of %d runs (%s): start to player-name window %s ms, idle RSS %s KiB\n' "$RUNS" "$MODE" \
    "$(median <"$WORK/startup")" "$(median <"$WORK/rss")"
