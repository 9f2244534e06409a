#!/bin/bash
# Start-up side by side: the game and a bare Qt window of the same shape,
# started alternately under a private X server (with openbox, then without a
# window manager), each with fresh settings. The probe times each from exec to
# the first painted frame of its main window as the X server shows it, the
# game also to its player-name window (answered with Enter), then reads the
# idle resident memory 5 s later and the processor ticks used while idle.
#
# Usage: scripts/bench-startup.sh [runs] [build folder]
#   SCALE (say 2 or 1.5) runs the game and the bare window at that scale
#   factor (QT_SCALE_FACTOR), as on a screen of that pixel ratio.

set -u
ROOT=$(cd "$(dirname "$0")/.." && pwd)
. "$ROOT/tests/e2e/x11_helpers.sh"

RUNS=${1:-11}
SCREEN=1024x768 # the windows must fit on it at every scale
if [ -n "${SCALE:-}" ]; then
    export QT_SCALE_FACTOR=$SCALE
    scaled() { awk -v s="$SCALE" -v v="$1" 'BEGIN { printf "%d", v * s + 0.5 }'; }
    MAIN_W=$(scaled $MAIN_W) MAIN_H=$(scaled $MAIN_H)
    NAME_W=$(scaled $NAME_W) NAME_H=$(scaled $NAME_H)
    SCREEN="$(scaled 1024)x$(scaled 768)"
    log "scale factor $SCALE: main window ${MAIN_W}x$MAIN_H, name window ${NAME_W}x$NAME_H"
fi
BUILD=${2:-$ROOT/build}
PROBE="$BUILD/bench/vq_firstframe"
BARE="$BUILD/bench/vq_bare_window"
PROGRAM_DIR="$BUILD/VQBlackJack"
for f in "$PROBE" "$BARE" "$PROGRAM_DIR/VQBlackJack"; do
    [ -x "$f" ] || fail "no $f (build everything first: cmake --build $BUILD)"
done

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-bench-startup.XXXXXX")
trap 'stop_x; rm -rf "$WORK"' EXIT

# min / median / max of the numbers on stdin
summary() {
    sort -n | awk '{ v[NR] = $1 } END {
        if (NR == 0) { print "-"; exit }
        m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
        printf "%s / %s / %s", v[1], m, v[NR] }'
}
median() { summary | awk -F' / ' '{ print $2 }'; }
figure() { awk -v k="$2" '$1 == k { print $2 }' "$1"; }

run_once() {
    local program=$1 out=$2 home="$WORK/home"
    rm -rf "$home" && mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
    if [ "$program" = game ]; then
        rm -rf "$WORK/folder" && cp -r "$PROGRAM_DIR" "$WORK/folder"
        rm -f "$WORK/folder/Settings.ini" "$WORK/folder/Topscores.scr" "$WORK/folder/Config.txt"
        (cd "$WORK/folder" && HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
            "$PROBE" --second "Velquarro BlackJack" ${NAME_W}x${NAME_H} --answer Return \
            "Velquarro BlackJack" ${MAIN_W}x${MAIN_H} -- ./VQBlackJack >"$out" 2>"$out.err")
    else
        (cd "$home" && HOME="$home" XDG_RUNTIME_DIR="$home/runtime" QT_QPA_PLATFORM=xcb \
            "$PROBE" "Bare Qt window" any -- "$BARE" >"$out" 2>"$out.err")
    fi || { cat "$out.err" >&2; fail "$program: the probe failed"; }
}

for mode in wm nowm; do
    mkdir -p "$WORK/$mode"
    start_x "$mode" "$WORK/$mode" "$SCREEN"
    for run in $(seq 1 "$RUNS"); do
        for program in bare game; do
            run_once "$program" "$WORK/$mode/$program.$run"
        done
    done
    stop_x
    echo "== $mode: $RUNS runs each, min / median / max"
    for program in bare game; do
        files=("$WORK/$mode/$program".*[0-9])
        printf '%-5s first frame %s ms' "$program" \
            "$(for f in "${files[@]}"; do figure "$f" painted_ms; done | summary)"
        [ "$program" = game ] && printf ', name window %s ms' \
            "$(for f in "${files[@]}"; do figure "$f" second_ms; done | summary)"
        printf ', idle RSS %s KiB, idle CPU %s ticks\n' \
            "$(for f in "${files[@]}"; do figure "$f" rss_kib; done | summary)" \
            "$(for f in "${files[@]}"; do figure "$f" idle_ticks; done | summary)"
    done
    for key in painted_ms rss_kib; do
        b=$(for f in "$WORK/$mode"/bare.*[0-9]; do figure "$f" $key; done | median)
        g=$(for f in "$WORK/$mode"/game.*[0-9]; do figure "$f" $key; done | median)
        awk -v k=$key -v b="$b" -v g="$g" 'BEGIN { printf "ratio game / floor, %s: %.2f\n", k, g / b }'
    done
done
