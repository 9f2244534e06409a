#!/bin/bash
# A round played by keys alone under a private X server, with a window manager
# (openbox) and without one: the name typed and Enter, the bet raised from the
# bet field, Ctrl+D and Ctrl+O, the card-back and deck windows opened through
# the menus' letters and left with Escape or a back taken with the arrows and
# Enter, the Hi Scores window opened with Ctrl+H and left with Escape, the
# Rules window left with Escape and then a table chosen in it with Down and
# Enter (the Hi Scores window taking the result first, Enter leaving it), and
# the game ended with Ctrl+Q and Enter on the Hi Scores window. Classic's
# hi-score file must hold the result at the raised bet, the table's own list
# the new game's cash.
#
# Usage: e2e_keyboard.sh <program folder> [wm|nowm ...]

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

# Waits up to 10 s for the window to hold the keyboard focus.
wait_focus() {
    local id=$1 end=$((SECONDS + 10))
    until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ]; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}

# Waits up to 5 s for a line in the program folder's Settings.ini: the game
# stores a setting as it changes, a loaded machine a little later.
wait_setting() {
    local folder=$1 line=$2 end=$((SECONDS + 5))
    until grep -qx "$line" "$folder/Settings.ini" 2>/dev/null; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.1
    done
}

PROGRAM_DIR=${1:?program folder}
shift
MODES=("$@")
[ ${#MODES[@]} -gt 0 ] || MODES=(wm nowm)
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"
use_work_folder vq-e2e-keys

NAME=Keyboard
# The bet field in the main window's client area: the menu bar (22), the
# table panel (1, 1), the information panel (432, 16), the field (32, 56).
BET_FIELD=57x18+465+95

# Waits for a window of this title (any size) and prints its id.
window_titled() {
    find_window "$1" any any "${2:-30}"
}

run_mode() {
    local mode=$1
    fresh_program_folder "$mode"
    local folder=$RUN_FOLDER
    start_x "$mode" "$WORK/$mode"
    start_game "$folder" "$WORK/$mode/runtime"

    local window main
    window=$(find_window "Velquarro BlackJack" $NAME_W $NAME_H 60) || fail "$mode: no name window"
    sleep 0.5
    answer_name_window_by_keys "$mode" "$NAME"
    main=$MAIN_WINDOW

    # The keys start on Deal; Tab goes to the bet (the plays are off).
    import -window "$main" -crop "$BET_FIELD" +repage "$WORK/$mode/bet-before.png" 2>/dev/null
    xdotool key Tab
    sleep 0.3
    xdotool key Page_Up # 10 + 25
    xdotool key Up      # + 5 = 40
    sleep 0.5
    import -window "$main" -crop "$BET_FIELD" +repage "$WORK/$mode/bet-after.png" 2>/dev/null
    local changed
    changed=$(compare -metric AE "$WORK/$mode/bet-before.png" "$WORK/$mode/bet-after.png" null: 2>&1 |
        grep -Eo '^[0-9.e+]+')
    [ "${changed:-0}" != 0 ] || fail "$mode: the bet field did not change under the keys"

    log "$mode: Ctrl+D"
    xdotool key ctrl+d
    wait_cards_dealt "$main" ||
        fail "$mode: Ctrl+D dealt no cards (dealer $DEALER_PIXELS, player $PLAYER_PIXELS of 2400 pixels)"
    sleep 3          # the rest of the deal
    xdotool key ctrl+o # hold (off after a blackjack, then nothing happens)
    sleep 4

    log "$mode: the card-back window"
    xdotool key alt+s # "Option&s"
    wait_popup_menus 1 5 || fail "$mode: Alt+S opened no menu"
    xdotool key g # "&Game Graphics"
    wait_popup_menus 2 5 || fail "$mode: G opened no submenu"
    xdotool key b # "Deck &Background"
    window=$(window_titled "Card Back Select") || fail "$mode: no card-back window"
    sleep 1
    xdotool key Escape
    wait_window_gone "Card Back Select" any any 10 || fail "$mode: Escape left the card-back window"
    sleep 0.5
    # Unchanged is back 1, stored or not yet: the game stores its settings as
    # they come, and a loaded machine may not have written the first one yet.
    ! grep -q "^DeckBack=" "$folder/Settings.ini" || grep -qx "DeckBack=1" "$folder/Settings.ini" ||
        fail "$mode: Escape changed the card back"
    xdotool key alt+s
    wait_popup_menus 1 5 || fail "$mode: Alt+S opened no menu again"
    xdotool key g
    wait_popup_menus 2 5 || fail "$mode: G opened no submenu again"
    xdotool key b
    window=$(window_titled "Card Back Select") || fail "$mode: no card-back window again"
    sleep 1
    xdotool key Right Return
    wait_window_gone "Card Back Select" any any 10 || fail "$mode: Enter left the card-back window"
    sleep 0.5
    wait_setting "$folder" "DeckBack=2" || fail "$mode: Right and Enter did not take back 2"

    log "$mode: the deck window"
    xdotool key alt+s
    wait_popup_menus 1 5 || fail "$mode: Alt+S opened no menu for the decks"
    xdotool key g
    wait_popup_menus 2 5 || fail "$mode: G opened no submenu for the decks"
    xdotool key d # "Select &Deck"
    window=$(window_titled "Select a card deck") || fail "$mode: no deck window"
    sleep 1
    xdotool key Down Escape
    wait_window_gone "Select a card deck" any any 10 || fail "$mode: Escape left the deck window"
    sleep 0.5
    wait_setting "$folder" "DeckBack=2" || fail "$mode: Escape in the deck window changed the deck"

    # The keys go back to the main window once the deck window has gone; a
    # loaded machine may take a moment to give it the focus.
    wait_focus "$main" || fail "$mode: the focus did not come back from the deck window"
    log "$mode: Ctrl+H"
    xdotool key ctrl+h
    window=$(find_window "Hi Scores" $SCORES_W $SCORES_H 30) || fail "$mode: Ctrl+H opened no Hi Scores window"
    sleep 0.5
    xdotool key Escape
    wait_window_gone "Hi Scores" $SCORES_W $SCORES_H 10 || fail "$mode: Escape left the Hi Scores window"
    sleep 0.5
    [ ! -e "$folder/Topscores.scr" ] || ! grep -q "^Name=$NAME" "$folder/Topscores.scr" ||
        fail "$mode: looking at the hi scores entered a result"

    log "$mode: the Rules window"
    xdotool key alt+s
    wait_popup_menus 1 5 || fail "$mode: Alt+S opened no menu for the rules"
    xdotool key r # "&Rules"
    window=$(window_titled Rules 10) || fail "$mode: R opened no Rules window"
    sleep 1
    xdotool key Down Escape
    wait_window_gone Rules any any 10 || fail "$mode: Escape left the Rules window"
    sleep 0.5
    ! grep -q "^Rules=" "$folder/Settings.ini" || fail "$mode: Escape in the Rules window stored rules"
    xdotool key alt+s
    wait_popup_menus 1 5 || fail "$mode: Alt+S opened no menu for the rules again"
    xdotool key r
    window=$(window_titled Rules 10) || fail "$mode: R opened no Rules window again"
    sleep 1
    xdotool key Down Return # "Six-deck shoe"
    window=$(find_window "Hi Scores" $SCORES_W $SCORES_H 30) ||
        fail "$mode: a change of rules showed no Hi Scores window"
    sleep 0.5
    xdotool key Return
    wait_window_gone "Hi Scores" $SCORES_W $SCORES_H 10 || fail "$mode: Enter left the Hi Scores window"
    sleep 0.5
    grep -qx "Rules=six-deck-shoe" "$folder/Settings.ini" || fail "$mode: the rules chosen were not stored"

    log "$mode: Ctrl+Q"
    quit_by_keys "$mode"

    grep -q "^Name=$NAME" "$folder/Topscores.scr" || fail "$mode: the result is not in Topscores.scr"
    local score
    score=$(grep -B1 "^Name=$NAME" "$folder/Topscores.scr" | grep -Eo '^Score=-?[0-9]+' | head -1)
    score=${score#Score=}
    # At a bet of 40: a win 140, a loss 60, a blackjack 160, a push 100; at the
    # old 10 it would be 110, 90 or 115.
    case $score in
    140 | 60 | 160 | 100) ;;
    *) fail "$mode: the score $score is not one of a bet of 40" ;;
    esac
    log "$mode: score $score stored"
    grep -A1 "^Score=100" "$folder/Topscores-six-deck-shoe.scr" | grep -q "^Name=$NAME" ||
        fail "$mode: the new game's 100 is not in the six-deck shoe's list"
    stop_x
    log "$mode: passed"
}

for mode in "${MODES[@]}"; do
    run_mode "$mode"
done
echo "e2e passed: ${MODES[*]}"
