#!/bin/bash
# Plays many rounds under a private X server, Deal then Hold, and reports the
# game's resident memory after the first ten rounds and after the last one:
# playing on should cost no memory. Then the mappings whose resident memory
# changed most between the two, to show where any growth lives.
#
# Usage: scripts/play-memory.sh [program folder] [rounds] [card speed]
#   SOUND=off plays without sound.
#   The game plays as build/bench/vq_play_seeded (the same program dealing the
#   same cards every run), so runs compare; SEEDED_PROGRAM=path plays another
#   build of it, SEEDED=no the folder's own program, with random deals.
#   KEEP_SMAPS=folder keeps the two /proc/PID/smaps snapshots there.

set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/tests/e2e/x11_helpers.sh"

PROGRAM_DIR=${1:-$ROOT/build/VQBlackJack}
ROUNDS=${2:-500}
SPEED=${3:-30}
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR (build it first)"
WATCH="$ROOT/build/bench/vq_screenwatch"
SEEDED_PROGRAM=${SEEDED_PROGRAM:-$ROOT/build/bench/vq_play_seeded}
[ -x "$WATCH" ] || fail "no $WATCH (build everything first: cmake --build build)"
if [ "${SEEDED:-yes}" != no ]; then
    [ -x "$SEEDED_PROGRAM" ] || fail "no $SEEDED_PROGRAM (build everything first, or SEEDED=no)"
fi

use_work_folder vq-memory
start_x nowm "$WORK"

fresh_program_folder play
[ "${SEEDED:-yes}" != no ] && cp "$SEEDED_PROGRAM" "$RUN_FOLDER/VQBlackJack"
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

# Resident KiB per mapping of an smaps snapshot, one "KiB<tab>name" line each:
# files and named areas ([heap], shared memory) by name, anonymous mappings by
# their start address.
mapping_rss() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / {
            name = ""
            for (i = 6; i <= NF; i++) name = name (i > 6 ? " " : "") $i
            if (name == "") name = "anon@" substr($1, 1, index($1, "-") - 1)
            next
        }
        /^Rss:/ { rss[name] += $2 }
        END { for (n in rss) print rss[n] "\t" n }' "$1"
}
# The mappings whose resident memory changed by 64 KiB or more, and the totals
# by kind, largest growth first.
mapping_growth() {
    { mapping_rss "$1" | sed 's/^/1\t/'; mapping_rss "$2" | sed 's/^/2\t/'; } |
        awk -F '\t' '{ kib[$3, $1] = $2; names[$3] = 1 }
        END {
            for (n in names) {
                a = kib[n, 1] + 0; b = kib[n, 2] + 0; d = b - a
                kind = n ~ /^anon@/ ? "anonymous" : n == "[heap]" ? "heap" : \
                       n ~ /SYSV|\/dev\/shm|memfd:/ ? "shared memory" : n ~ /^\[/ ? n : "files"
                total[kind] += d
                if (d >= 64 || d <= -64) printf "%d\t  %+7d KiB  %s (%d -> %d)\n", d, d, n, a, b
            }
            for (k in total) printf "%d\t  %+7d KiB  all %s\n", total[k], total[k], k
        }' | sort -t "$(printf '\t')" -k 1,1nr | cut -f 2-
}

start_rss=$(rss)
bankruptcies=0
for round in $(seq 1 "$ROUNDS"); do
    xdotool mousemove --window "$main" 81 480 click 1 # "&Deal"
    settle
    xdotool mousemove --window "$main" 569 480 click 1 # "H&old" (nothing after a blackjack)
    settle
    dismiss_bankruptcy_notice
    if scores=$(xdotool search --onlyvisible --name '^Hi Scores$' 2>/dev/null | head -1) &&
        [ -n "$scores" ]; then
        click_at "$scores" 193 208 # "Ok" after a bankruptcy
        bankruptcies=$((bankruptcies + 1))
        settle
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended in round $round"
    case $round in
    10)
        after10=$(rss) && log "after 10 rounds: $after10 KiB"
        cp "/proc/$GAME_PID/smaps" "$WORK/smaps.10"
        ;;
    *0) [ $((round % 50)) = 0 ] && log "after $round rounds: $(rss) KiB ($bankruptcies bankruptcies)" ;;
    esac
done
last=$(rss)
cp "/proc/$GAME_PID/smaps" "$WORK/smaps.last"
printf 'resident memory: at the table %s KiB, after 10 rounds %s KiB, after %s rounds %s KiB (%+d KiB; %d bankruptcies)\n' \
    "$start_rss" "${after10:-?}" "$ROUNDS" "$last" $((last - ${after10:-0})) "$bankruptcies"
if [ -s "$WORK/smaps.10" ]; then
    echo "change by mapping, after 10 rounds to after $ROUNDS:"
    mapping_growth "$WORK/smaps.10" "$WORK/smaps.last"
fi
if [ -n "${KEEP_SMAPS:-}" ]; then
    mkdir -p "$KEEP_SMAPS" && cp "$WORK/smaps.10" "$WORK/smaps.last" "$KEEP_SMAPS/"
fi
