#!/bin/bash
# The whole game, end to end, under a private X server: once with a window
# manager (openbox) and once without one. A copy of the program folder plays a
# round, is closed, and must leave the player's name and result in the
# hi-score file and the settings store; a second start proposes the name. A
# game killed outright leaves nothing in the temporary folder, and one whose
# temporary folder takes nothing (a read-only /tmp) starts all the same.
#
# Usage: e2e_game.sh <program folder> [wm|nowm|nocards|killed ...]

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

PROGRAM_DIR=${1:?program folder}
shift
MODES=("$@")
[ ${#MODES[@]} -gt 0 ] || MODES=(wm nowm nocards killed)
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"

WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-e2e.XXXXXX")
cleanup() {
    stop_x
    if [ -n "${KEEP_E2E:-}" ]; then echo "kept $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

NAME=Tester

# The main window lies in the middle of the 1024 x 768 screen: exactly without a
# window manager, give or take the frame with one.
check_centred() {
    local mode=$1 main=$2 slack=0
    [ "$mode" = wm ] && slack=40
    eval "$(xdotool getwindowgeometry --shell "$main")"
    local dx=$((X - (1024 - MAIN_W) / 2)) dy=$((Y - (768 - MAIN_H) / 2))
    [ ${dx#-} -le $slack ] && [ ${dy#-} -le $slack ] ||
        fail "$mode: the main window is at $X,$Y, not centred"
}

run_mode() {
    local mode=$1
    fresh_program_folder "$mode"
    local folder=$RUN_FOLDER
    start_x "$mode" "$WORK/$mode"

    log "$mode: first start"
    start_game "$folder" "$WORK/$mode/runtime"
    find_window "Velquarro BlackJack" $NAME_W $NAME_H 30 >/dev/null || fail "$mode: no name window"
    ! sound_module_loaded || fail "$mode: the sound module was loaded before the first sound"
    ! svg_plugin_loaded || fail "$mode: every image plugin was loaded for the start-up's pictures"
    answer_name_window "$mode" "$NAME"
    local main
    main=$(find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30) || fail "$mode: no main window"
    check_centred "$mode" "$main"
    # The icon the program carries, set once the first frame is painted.
    xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (48 x 48)' ||
        fail "$mode: the main window has no 48 pixel icon"
    sleep 1
    sound_module_loaded || fail "$mode: the shuffle's sound did not load the sound module"
    click_at "$main" 81 480 # "&Deal"
    # The deal animates; wait until both rows show cards.
    wait_cards_dealt "$main" ||
        fail "$mode: no cards on the felt (dealer $DEALER_PIXELS, player $PLAYER_PIXELS of 2400 pixels)"
    sleep 3 # the rest of the deal
    click_at "$main" 569 480 # "H&old" (disabled after a blackjack, then nothing happens)
    sleep 4
    import -window "$main" "$WORK/$mode/round.png" 2>/dev/null
    close_game "$mode" "$main"

    grep -q "^Name=$NAME" "$folder/Topscores.scr" || fail "$mode: the result is not in Topscores.scr"
    grep -A0 -B1 "^Name=$NAME" "$folder/Topscores.scr" | grep -q "^Score=[0-9-]" ||
        fail "$mode: no score beside the name"
    grep -q "^LastPlayer=$NAME" "$folder/Settings.ini" || fail "$mode: the name is not stored"
    log "$mode: $(grep -B1 "^Name=$NAME" "$folder/Topscores.scr" | head -1 | tr -d '\r') stored"

    log "$mode: second start"
    start_to_main_window "$mode" "$folder" "" # Ok on the name proposed
    main=$MAIN_WINDOW
    sleep 1
    close_game "$mode" "$main"
    [ "$(grep -c "^Name=$NAME" "$folder/Topscores.scr")" = 2 ] ||
        fail "$mode: the second result is not under the proposed name"
    grep -q "^Name=Player" "$folder/Topscores.scr" && fail "$mode: the default name was used"
    grep -q "^LastPlayer=$NAME" "$folder/Settings.ini" || fail "$mode: the stored name changed"
    stop_x
    log "$mode: passed"
}

# Without card sets the player is asked for them; giving up ends the game
# with the message, and nothing is written.
run_without_cardsets() {
    local folder="$WORK/nocards/VQBlackJack"
    mkdir -p "$WORK/nocards"
    cp -r "$PROGRAM_DIR" "$folder"
    rm -rf "$folder/Cardsets" "$folder/Settings.ini" "$folder/Topscores.scr" "$folder/Config.txt"
    start_x nowm "$WORK/nocards"
    start_game "$folder" "$WORK/nocards/runtime"
    local ask box
    ask=$(find_window "CardTable Configuration." 340 175 30) || fail "nocards: not asked for the card sets"
    sleep 0.3
    click_at "$ask" 221 148 # "Cancel"
    box=$(xdotool search --sync --onlyvisible --name "^VQ BlackJack\$" | head -1)
    [ -n "$box" ] || fail "nocards: no message"
    eval "$(xdotool getwindowgeometry --shell "$box")"
    xdotool mousemove --window "$box" $((WIDTH / 2)) $((HEIGHT / 2))
    sleep 0.3
    xdotool key Return
    wait_game_exit 30 || fail "nocards: the game did not end"
    [ "$GAME_EXIT" = 1 ] || fail "nocards: the game ended with code $GAME_EXIT"
    [ ! -e "$folder/Settings.ini" ] && [ ! -e "$folder/Topscores.scr" ] ||
        fail "nocards: files were written"
    stop_x
    log "nocards: passed"
}

# Started with TMPDIR on an empty folder and on /proc (where nothing can be
# made, root or not), the game comes up to its main window and is killed with
# SIGKILL, which no clean-up survives: the folder must still be empty.
run_killed() {
    fresh_program_folder killed
    local folder=$RUN_FOLDER tmp=$WORK/killed/tmp
    mkdir -p "$tmp"
    start_x nowm "$WORK/killed"
    for dir in /proc "$tmp"; do
        log "killed: TMPDIR=$dir"
        TMPDIR=$dir start_to_main_window "killed" "$folder" ""
        sleep 1
        kill -KILL "$GAME_PID"
        wait "$GAME_PID" 2>/dev/null
        GAME_PID=""
    done
    [ -z "$(ls -A "$tmp")" ] || fail "killed: left in the temporary folder: $(ls -A "$tmp")"
    stop_x
    log "killed: passed"
}

for mode in "${MODES[@]}"; do
    case $mode in
    nocards) run_without_cardsets ;;
    killed) run_killed ;;
    *) run_mode "$mode" ;;
    esac
done
echo "e2e passed: ${MODES[*]}"
