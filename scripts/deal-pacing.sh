#!/bin/bash
# Times the deal as the player sees it, under a private X server: for each card
# speed, the game plays a number of deals; for each, from the click on Deal to
# Hit Me showing enabled, the frames per second that reached the screen where
# the cards move, the largest gap between two such frames, and the CPU the game
# and the X server used meanwhile (the X server's share includes serving the
# watcher's own grabs, about 2,000 a second). A deal that ends in a blackjack
# (Hit Me never comes) is reported and not counted.
#
# Usage: scripts/deal-pacing.sh [program folder] [deals] [speeds...]
#   BUSY=1 keeps every core busy with a spinning loop while it measures;
#   WATCH_PREFIX (say "nice -n -10") runs the screen watcher under it.

set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/tests/e2e/x11_helpers.sh"

PROGRAM_DIR=${1:-$ROOT/build/VQBlackJack}
DEALS=${2:-10}
shift $(($# < 2 ? $# : 2))
SPEEDS=("$@")
[ ${#SPEEDS[@]} -gt 0 ] || SPEEDS=(1 5)
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR (build it first)"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-deal.XXXXXX")
BUSY_PIDS=()
cleanup() {
    local pid
    for pid in "${BUSY_PIDS[@]}"; do kill "$pid" 2>/dev/null; done
    stop_x
    rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

WATCH="$ROOT/build/bench/vq_screenwatch"
[ -x "$WATCH" ] || fail "no $WATCH (build everything first: cmake --build build)"
start_x nowm "$WORK"
XPID=${X_PIDS[0]}

if [ -n "${BUSY:-}" ]; then
    for _ in $(seq 1 "$(nproc)"); do
        (while :; do :; done) &
        BUSY_PIDS+=($!)
    done
    log "all $(nproc) cores busy"
fi

summary() { # column of numbers: min / median / max
    sort -n | awk '{ v[NR] = $1 } END { if (NR) printf "%s / %s / %s", v[1], v[int((NR + 1) / 2)], v[NR] }'
}

for speed in "${SPEEDS[@]}"; do
    fresh_program_folder "speed$speed"
    printf '[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\r\nCSpeed=%s\r\nLastPlayer=Tester\r\n' \
        "$speed" >"$RUN_FOLDER/Settings.ini"
    start_to_main_window "speed$speed" "$RUN_FOLDER" ""
    main=$MAIN_WINDOW
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$main")"
    # The table (where the cards move) and the inside of the Hit Me button.
    table="$((X + 1)) $((Y + 23)) 660 428"
    hit="$((X + 200)) $((Y + 470)) 90 20"
    : >"$WORK/deals"
    n=0 tries=0
    while [ $n -lt "$DEALS" ] && [ $tries -lt $((DEALS * 3)) ]; do
        tries=$((tries + 1))
        xdotool mousemove --window "$main" 81 480 # "&Deal"
        sleep 0.3
        # shellcheck disable=SC2086
        result=$(${WATCH_PREFIX:-} "$WATCH" deal $table $hit "$GAME_PID" "$XPID" -- xdotool click 1)
        set -- $result
        if [ "$1" = dealt ]; then
            n=$((n + 1))
            printf 'speed %s deal %2d: %5s ms to Hit Me, %4s frames, %5s fps, largest gap %5s ms, CPU game %4s ms, X %4s ms\n' \
                "$speed" $n "$2" "$3" "$4" "$5" "$6" "$7"
            echo "$2 $4 $5 $6 $7" >>"$WORK/deals"
            xdotool mousemove --window "$main" 569 480 click 1 # "H&old"
        else
            printf 'speed %s: a blackjack settled the round (%s ms), not counted\n' "$speed" "$2"
        fi
        # shellcheck disable=SC2086
        "$WATCH" settle $table 700 20000 || fail "the table does not come to rest"
        scores=$(xdotool search --onlyvisible --name '^Hi Scores$' 2>/dev/null | head -1)
        if [ -n "$scores" ]; then
            click_at "$scores" 193 208 # "Ok" after a bankruptcy
            sleep 1
        fi
    done
    printf 'speed %s, %d deals, min / median / max:\n' "$speed" $n
    printf '  Deal to Hit Me   %s ms\n' "$(cut -d' ' -f1 "$WORK/deals" | summary)"
    printf '  frames a second  %s\n' "$(cut -d' ' -f2 "$WORK/deals" | summary)"
    printf '  largest gap      %s ms\n' "$(cut -d' ' -f3 "$WORK/deals" | summary)"
    printf '  CPU of the game  %s ms\n' "$(cut -d' ' -f4 "$WORK/deals" | summary)"
    printf '  CPU of X         %s ms\n' "$(cut -d' ' -f5 "$WORK/deals" | summary)"
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
done
