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
#   WATCH_PREFIX (say "nice -n -10") runs the screen watcher under it;
#   X_NICE (say -10) gives the X server that nice value: with every core busy,
#   the measuring rig (the X server standing in for the screen, and the
#   watcher) must not be what is starved;
#   WATCH_PAUSE_US sets the watcher's pause between two grabs (400 us);
#   SCALE (say 2 or 1.5) runs the game at that scale factor (QT_SCALE_FACTOR),
#   as on a screen of that pixel ratio: every size and place it clicks scales.

set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/tests/e2e/x11_helpers.sh"

PROGRAM_DIR=${1:-$ROOT/build/VQBlackJack}
DEALS=${2:-10}
shift $(($# < 2 ? $# : 2))
SPEEDS=("$@")
[ ${#SPEEDS[@]} -gt 0 ] || SPEEDS=(1 5)
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR (build it first)"

# A length of the game's window in the screen's pixels.
scaled() { awk -v s="${SCALE:-1}" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }
if [ -n "${SCALE:-}" ]; then
    export QT_SCALE_FACTOR=$SCALE
    MAIN_W=$(scaled $MAIN_W) MAIN_H=$(scaled $MAIN_H)
    NAME_W=$(scaled $NAME_W) NAME_H=$(scaled $NAME_H)
    eval "$(declare -f click_at | sed '1s/click_at/unscaled_click_at/')"
    click_at() { unscaled_click_at "$1" "$(scaled "$2")" "$(scaled "$3")"; }
fi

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
start_x nowm "$WORK" "$(scaled 1024)x$(scaled 768)" # the window must fit at every scale
XPID=${X_PIDS[0]}
[ -z "${X_NICE:-}" ] || renice -n "$X_NICE" -p "$XPID" >/dev/null

if [ -n "${BUSY:-}" ]; then
    for _ in $(seq 1 "$(nproc)"); do
        (while :; do :; done) &
        BUSY_PIDS+=($!)
    done
    log "all $(nproc) cores busy"
fi

# The machine's processor ticks: all of them, and those stolen by the host of a
# virtual machine (time a virtual processor was ready but not run). With every
# core busy, a stolen stretch stops the game and the X server whatever their
# priority, so the share is reported beside the frame gaps.
cpu_ticks() { awk '/^cpu / { print $2 + $3 + $4 + $5 + $6 + $7 + $8 + $9, $9 }' /proc/stat; }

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
    table="$((X + $(scaled 1))) $((Y + $(scaled 23))) $(scaled 660) $(scaled 428)"
    hit="$((X + $(scaled 200))) $((Y + $(scaled 470))) $(scaled 90) $(scaled 20)"
    : >"$WORK/deals"
    read -r ticks0 stolen0 < <(cpu_ticks)
    n=0 tries=0
    while [ $n -lt "$DEALS" ] && [ $tries -lt $((DEALS * 3)) ]; do
        tries=$((tries + 1))
        xdotool mousemove --window "$main" "$(scaled 81)" "$(scaled 480)" # "&Deal"
        sleep 0.3
        # shellcheck disable=SC2086
        result=$(${WATCH_PREFIX:-} "$WATCH" deal $table $hit "$GAME_PID" "$XPID" -- xdotool click 1)
        set -- $result
        if [ "$1" = dealt ]; then
            n=$((n + 1))
            printf 'speed %s deal %2d: %5s ms to Hit Me, %4s frames, %5s fps, largest gap %5s ms, CPU game %4s ms, X %4s ms\n' \
                "$speed" $n "$2" "$3" "$4" "$5" "$6" "$7"
            echo "$2 $4 $5 $6 $7" >>"$WORK/deals"
            xdotool mousemove --window "$main" "$(scaled 569)" "$(scaled 480)" click 1 # "H&old"
        else
            printf 'speed %s: a blackjack settled the round (%s ms), not counted\n' "$speed" "$2"
        fi
        # shellcheck disable=SC2086
        "$WATCH" settle $table 700 20000 || fail "the table does not come to rest"
        dismiss_bankruptcy_notice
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
    read -r ticks1 stolen1 < <(cpu_ticks)
    awk -v t=$((ticks1 - ticks0)) -v s=$((stolen1 - stolen0)) \
        'BEGIN { printf "  stolen by the host %.1f %% of the processors\x27 time\n", t ? 100 * s / t : 0 }'
    if [ -n "${BUSY:-}" ]; then
        # The same load, a real-time thread: how late can anything wake now?
        read -r _ worst _ over40 < <("$ROOT/build/bench/vq_wakelatency" 5 fifo 2>/dev/null | awk '{ print $1, $2, $5, $6 }')
        printf '  a real-time thread under the same load woke up to %s ms late (%s times over 40 ms in 5 s)\n' \
            "${worst:-?}" "${over40:-?}"
    fi
    kill "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=""
done
