#!/bin/bash
# How the game ends when its session does, under a private X server: a logout
# (SIGTERM), a hang-up (SIGHUP) and the X server going away each enter the cash
# in the hi-score list without a window and save the statistics; a save over
# the file-size limit fails and is told, the game running on with the old file;
# no display, or one that never answers, is told and ends with an error; no
# process the game started outlives it; without a window manager the keys
# reach the main window once the player-name window is answered.
#
# Usage: e2e_session.sh <program folder> [term hup xlost fsize display bus focus ...]

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

PROGRAM_DIR=${1:?program folder}
shift
MODES=("$@")
[ ${#MODES[@]} -gt 0 ] || MODES=(term hup xlost fsize display bus focus)
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"
use_work_folder vq-e2e-session

NAME=Tester

# A list in which any cash from 51 to 799 takes the fourth rank.
seed_scores() {
    local file=$1 long=${2:-} rank=1 score who
    : >"$file"
    for score in 1000 900 800 50 40; do
        who="Rank$rank$long"
        printf '[Rank %d]\r\nScore=%d\r\nName=%s\r\n' $rank $score "$who" >>"$file"
        rank=$((rank + 1))
    done
}

# The name at a rank of the hi-score file.
name_at_rank() {
    grep -A2 "^\[Rank $2\]" "$1" | grep '^Name=' | head -1 | cut -d= -f2- | tr -d '\r'
}

score_at_rank() {
    grep -A2 "^\[Rank $2\]" "$1" | grep '^Score=' | head -1 | cut -d= -f2- | tr -d '\r'
}

# Waits for the game's exit and checks its code.
expect_exit() {
    local mode=$1 code=$2
    wait_game_exit 30 || fail "$mode: the game did not end"
    [ "$GAME_EXIT" = "$code" ] || fail "$mode: the game ended with code $GAME_EXIT, not $code"
}

# The cash at the fourth rank, under the player's name, the statistics saved.
expect_cash_entered() {
    local mode=$1 folder=$2 cash=${3:-}
    [ "$(name_at_rank "$folder/Topscores.scr" 4)" = "$NAME" ] ||
        fail "$mode: the cash is not at rank 4 of Topscores.scr: $(tr -d '\r' <"$folder/Topscores.scr" | paste -sd' ')"
    [ -z "$cash" ] || [ "$(score_at_rank "$folder/Topscores.scr" 4)" = "$cash" ] ||
        fail "$mode: rank 4 holds $(score_at_rank "$folder/Topscores.scr" 4), not $cash"
    [ -s "$folder/Statistics.txt" ] || fail "$mode: the statistics were not saved"
    grep -q "^LastPlayer=$NAME" "$folder/Settings.ini" || fail "$mode: the settings were not saved"
}

# Waits until the start-up has laid the deck on the table (its stack at the
# deck's place), which it does last: a busy machine may take a while.
wait_deck_placed() {
    local mode=$1 main=$2 end=$((SECONDS + 30)) stack
    while [ $SECONDS -lt $end ]; do
        stack=$(pixels_unlike "$main" 40x60+511+283 "$FELT")
        if [ "${stack:-0}" -gt 1800 ]; then
            sleep 0.3
            return 0
        fi
        sleep 0.2
    done
    fail "$mode: the deck was never laid on the table"
}

# Deals a round and holds; returns once the round is settled.
play_round() {
    local mode=$1 main=$2
    click_at "$main" 81 480 # "&Deal"
    wait_cards_dealt "$main" || fail "$mode: no cards dealt"
}

# A game of its own folder with the seeded list, on an X server without a
# window manager, started to the main window and its deck laid out.
start_seeded_game() {
    local mode=$1
    fresh_program_folder "$mode"
    seed_scores "$RUN_FOLDER/Topscores.scr"
    start_x nowm "$WORK/$mode"
    start_to_main_window "$mode" "$RUN_FOLDER" "$NAME"
    wait_deck_placed "$mode" "$MAIN_WINDOW"
}

# SIGTERM after a round, SIGHUP before one: the game ends as the signal
# asks, with the cash entered.
run_signal() {
    local mode=$1 signal=$2 code=$3
    start_seeded_game "$mode"
    local folder=$RUN_FOLDER
    local cash=100
    if [ "$signal" = TERM ]; then
        play_round "$mode" "$MAIN_WINDOW"
        sleep 3 # the rest of the deal
        click_at "$MAIN_WINDOW" 569 480 # "H&old" (nothing after a blackjack)
        local end=$((SECONDS + 15))
        until grep -q '^rounds 1$' "$folder/Statistics.txt" 2>/dev/null; do
            [ $SECONDS -lt $end ] || fail "$mode: the round was not settled"
            sleep 0.2
        done
        # The cash after the round, the last of the history.
        cash=$(grep '^history' "$folder/Statistics.txt" | awk '{print $NF}')
        sleep 0.5
    fi
    kill -"$signal" "$GAME_PID"
    expect_exit "$mode" "$code"
    expect_cash_entered "$mode" "$folder" "$cash"
    stop_x
    log "$mode: passed (rank 4: $(score_at_rank "$folder/Topscores.scr" 4))"
}

run_display_lost() {
    local mode=xlost
    start_seeded_game "$mode"
    local folder=$RUN_FOLDER
    kill "${X_PIDS[0]}"
    wait "${X_PIDS[0]}" 2>/dev/null
    X_PIDS=()
    wait_game_exit 30 || fail "$mode: the game did not end"
    [ "$GAME_EXIT" -lt 128 ] || fail "$mode: the game died (code $GAME_EXIT)"
    expect_cash_entered "$mode" "$folder" 100
    log "$mode: passed"
}

# A file-size limit (of 1 KiB) below the hi-score file's size: the save fails,
# is told, and the game runs on with the old file.
run_file_size_limit() {
    local mode=fsize
    fresh_program_folder "$mode"
    local folder=$RUN_FOLDER
    seed_scores "$folder/Topscores.scr" "$(printf 'x%.0s' $(seq 1 250))"
    cp "$folder/Topscores.scr" "$WORK/$mode/old.scr"
    start_x nowm "$WORK/$mode"
    mkdir -p "$WORK/$mode/runtime"
    chmod 700 "$WORK/$mode/runtime"
    (cd "$folder" && ulimit -f 1 && exec env QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$WORK/$mode/runtime" \
        ./VQBlackJack >"$folder/game.log" 2>&1) &
    GAME_PID=$!
    answer_name_window "$mode" "$NAME"
    local main
    main=$(find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30) || fail "$mode: no main window"
    sleep 0.5
    click_at "$main" 18 11 # "&Play"
    sleep 0.5
    xdotool key x # "E&xit"
    find_window "Hi Scores" $SCORES_W $SCORES_H 30 >/dev/null || fail "$mode: no Hi Scores window"
    xdotool search --sync --onlyvisible --name "^VQ BlackJack\$" >/dev/null ||
        fail "$mode: the failed save was not told"
    kill -0 "$GAME_PID" 2>/dev/null || fail "$mode: the game did not survive the save"
    cmp -s "$folder/Topscores.scr" "$WORK/$mode/old.scr" || fail "$mode: the old file changed"
    ls "$folder" | grep -q 'Topscores\.scr\.tmp-' && fail "$mode: a temporary file was left"
    kill -TERM "$GAME_PID"
    expect_exit "$mode" 143
    cmp -s "$folder/Topscores.scr" "$WORK/$mode/old.scr" || fail "$mode: the old file changed"
    stop_x
    log "$mode: passed"
}

# No display, a display nobody serves, and one that accepts the connection and
# never answers: told on stderr, ended with code 1 (never an abort).
run_no_display() {
    local mode=display folder
    fresh_program_folder "$mode"
    folder=$RUN_FOLDER
    local port listener
    for port in $(seq 6190 6290); do
        python3 -c "import socket;s=socket.socket();s.bind(('127.0.0.1',$port))" 2>/dev/null && break
    done
    python3 -c "
import socket, time
s = socket.socket(); s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(('127.0.0.1', $port)); s.listen(5)
c, _ = s.accept(); time.sleep(60)" &
    listener=$!
    X_PIDS+=($listener) # stopped with the rest, also when the test fails
    sleep 0.3
    local display code out
    for display in "" ":$((port - 6000 + 1000))" "127.0.0.1:$((port - 6000))"; do
        out=$(cd "$folder" && env -u DISPLAY ${display:+DISPLAY=$display} QT_QPA_PLATFORM=xcb \
            timeout -s KILL 40 ./VQBlackJack 2>&1)
        code=$?
        [ "$code" = 1 ] || fail "$mode: DISPLAY '$display': code $code ($out)"
        echo "$out" | grep -q "^VQBlackJack cannot open the display ${display:-}" ||
            fail "$mode: DISPLAY '$display': said '$out'"
        ! echo "$out" | grep -q 'Reinstalling' || fail "$mode: DISPLAY '$display': the toolkit aborted"
    done
    stop_x
    log "$mode: passed"
}

# Without a session bus: the sounds must not leave a bus (or anything else the
# game started) running after it. The game's environment carries a mark that
# every process it starts inherits.
run_no_bus() {
    local mode=bus
    fresh_program_folder "$mode"
    local folder=$RUN_FOLDER mark="VQ_E2E_MARK=$WORK"
    command -v dbus-launch >/dev/null ||
        log "$mode: no dbus-launch here: a bus would not be launched anyway"
    start_x nowm "$WORK/$mode"
    start_game "$folder" "$WORK/$mode/runtime" -u DBUS_SESSION_BUS_ADDRESS "$mark"
    answer_name_window "$mode" "$NAME"
    local main
    main=$(find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30) || fail "$mode: no main window"
    sleep 1
    sound_module_loaded || fail "$mode: no sound was played"
    close_game nowm "$main"
    sleep 1
    local pid left=""
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "$mark" &&
            left="$left $pid:$(cat "/proc/$pid/comm" 2>/dev/null)"
    done
    [ -z "$left" ] || fail "$mode: left running:$left"
    stop_x
    log "$mode: passed"
}

# Without a window manager: the name typed and Enter, then Alt+P opens the
# Play menu.
run_focus() {
    local mode=focus
    fresh_program_folder "$mode"
    local folder=$RUN_FOLDER window
    start_x nowm "$WORK/$mode"
    start_game "$folder" "$WORK/$mode/runtime"
    window=$(find_window "Velquarro BlackJack" $NAME_W $NAME_H 60) || fail "$mode: no name window"
    sleep 0.5
    # Off every window: the server's own focus follows the pointer.
    xdotool mousemove 2 2
    xdotool type --delay 20 "$NAME"
    xdotool key Return
    wait_window_gone "Velquarro BlackJack" $NAME_W $NAME_H 30 || fail "$mode: the name window stays"
    find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30 >/dev/null || fail "$mode: no main window"
    sleep 1
    grep -q "^LastPlayer=$NAME" "$folder/Settings.ini" || fail "$mode: the name did not reach its field"
    xdotool key alt+p # the "&Play" menu
    wait_popup_menus 1 5 || fail "$mode: the key did not reach the main window"
    xdotool key Escape
    stop_x
    log "$mode: passed"
}

for mode in "${MODES[@]}"; do
    case $mode in
    term) run_signal term TERM 143 ;;
    hup) run_signal hup HUP 129 ;;
    xlost) run_display_lost ;;
    fsize) run_file_size_limit ;;
    display) run_no_display ;;
    bus) run_no_bus ;;
    focus) run_focus ;;
    *) fail "unknown mode $mode" ;;
    esac
done
echo "e2e passed: ${MODES[*]}"
