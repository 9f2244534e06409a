#!/bin/bash
# Plays many rounds under a private X server, Deal then Hold, and reports the
# game's resident memory after the first ten rounds and after the last one:
# playing on should cost no memory.
#
# Usage: scripts/play-memory.sh [program folder] [rounds] [card speed]
#   SOUND=off plays without sound.

set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/tests/e2e/x11_helpers.sh"

PROGRAM_DIR=${1:-$ROOT/build/VQBlackJack}
ROUNDS=${2:-500}
SPEED=${3:-30}
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR (build it first)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-memory.XXXXXX")
trap 'stop_x; rm -rf "$WORK"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

WATCH="$ROOT/build/bench/vq_screenwatch"
[ -x "$WATCH" ] || fail "no $WATCH (build everything first: cmake --build build)"
start_x nowm "$WORK"

fresh_program_folder play
sound=0
[ "${SOUND:-on}" = off ] && sound=1
printf '[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\r\nCSpeed=%s\r\nSound=%s\r\nLastPlayer=Tester\r\n' \
    "$SPEED" "$sound" >"$RUN_FOLDER/Settings.ini"
start_to_main_window play "$RUN_FOLDER" ""
main=$MAIN_WINDOW
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
window="$X $Y $MAIN_W $MAIN_H"

rss() { awk '/^VmRSS/ { print $2 }' "/proc/$GAME_PID/status"; }
settle() {
    # shellcheck disable=SC2086
    "$WATCH" settle $window 250 30000 || fail "the game does not come to rest"
}

start_rss=$(rss)
bankruptcies=0
for round in $(seq 1 "$ROUNDS"); do
    xdotool mousemove --window "$main" 81 480 click 1 # "&Deal"
    settle
    xdotool mousemove --window "$main" 569 480 click 1 # "H&old" (nothing after a blackjack)
    settle
    if scores=$(xdotool search --onlyvisible --name '^Hi Scores$' 2>/dev/null | head -1) &&
        [ -n "$scores" ]; then
        click_at "$scores" 193 208 # "Ok" after a bankruptcy
        bankruptcies=$((bankruptcies + 1))
        settle
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended in round $round"
    case $round in
    10) after10=$(rss) && log "after 10 rounds: $after10 KiB" ;;
    *0) [ $((round % 50)) = 0 ] && log "after $round rounds: $(rss) KiB" ;;
    esac
done
last=$(rss)
printf 'resident memory: at the table %s KiB, after 10 rounds %s KiB, after %s rounds %s KiB (%+d KiB; %d bankruptcies)\n' \
    "$start_rss" "${after10:-?}" "$ROUNDS" "$last" $((last - ${after10:-0})) "$bankruptcies"
