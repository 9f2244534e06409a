#!/bin/bash
# Rounds of casino rules under a private X server, by mouse and by keys: the
# six-deck shoe stored in Settings.ini, the first deal arranged (the seeded
# build's VQ_ARRANGED_CARDS), then a split of eights with a double down on the
# first hand (Split, Double Down, Hold: $130), and insurance against the
# dealer's blackjack (taken: $100; declined: $90). The hi-score file holds
# the cash each run ends with.
#
# Usage: e2e_rules.sh <program folder> <seeded program>

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

PROGRAM_DIR=${1:?program folder}
SEEDED=${2:?seeded program}
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"
[ -x "$SEEDED" ] || fail "no seeded program $SEEDED"
use_work_folder vq-e2e-rules

NAME=Rules
# The button row with six buttons (92 wide, 15 apart, from x 15 of the panel
# at 1, 430 below the menu bar of 22): their centres.
ROW_Y=$((22 + 430 + 16 + 12))
button_x() { echo $((1 + 15 + $1 * 107 + 46)); }
DEAL_X=$(button_x 0) DOUBLE_X=$(button_x 2) SPLIT_X=$(button_x 3) HOLD_X=$(button_x 5)
# The insurance panel on the table (20, 150), its Insure and Decline buttons.
INSURE_X=$((1 + 20 + 8 + 60)) DECLINE_X=$((1 + 20 + 140 + 60)) INSURE_Y=$((22 + 1 + 150 + 30 + 12))

# One run: a fresh folder on the six-deck shoe, the cards arranged, the steps
# (mouse: x positions to click in the row, or "insure"/"decline"; keys: the
# letters pressed with Ctrl), then the game ended with Ctrl+Q and the score read.
run() {
    local run=$1 cards=$2 expected=$3 how=$4
    shift 4
    fresh_program_folder "$run"
    local folder=$RUN_FOLDER
    cp "$SEEDED" "$folder/VQBlackJack"
    printf '[HKEY_LOCAL_MACHINE\\software\\VQBlackJack\\]\nRules=six-deck-shoe\n' >"$folder/Settings.ini"
    start_x nowm "$WORK/$run"
    export VQ_ARRANGED_CARDS=$cards
    start_to_main_window "$run" "$folder" "$NAME"
    unset VQ_ARRANGED_CARDS
    local main=$MAIN_WINDOW
    sleep 1.5
    focus_window "$main"
    xdotool mousemove 2 2

    if [ "$how" = mouse ]; then
        click_at "$main" "$DEAL_X" "$ROW_Y"
    else
        xdotool key ctrl+d
    fi
    wait_cards_dealt "$main" || fail "$run: no cards dealt"
    sleep 3
    local step
    for step in "$@"; do
        log "$run: $step"
        case $how:$step in
        mouse:insure) click_at "$main" "$INSURE_X" "$INSURE_Y" ;;
        mouse:decline) click_at "$main" "$DECLINE_X" "$INSURE_Y" ;;
        mouse:*) click_at "$main" "$step" "$ROW_Y" ;;
        keys:*) xdotool key "ctrl+$step" ;;
        esac
        sleep 3
    done

    quit_by_keys "$run"
    local score
    # The six-deck shoe keeps a list of its own; Classic's is untouched.
    [ ! -e "$folder/Topscores.scr" ] || fail "$run: the six-deck game wrote to Classic's list"
    score=$(grep -B1 "^Name=$NAME" "$folder/Topscores-six-deck-shoe.scr" | grep -Eo '^Score=-?[0-9]+' | head -1)
    score=${score#Score=}
    [ "$score" = "$expected" ] || fail "$run: the game ended with \$$score, not \$$expected"
    log "$run: \$$score"
    stop_x
}

# Player 8, hole 10, player 8, up 7; the split hands take 3 (doubled: 10) and 10.
SPLIT=8,10,8,7,3,10,10
# Player 18 against an ace over a ten.
INSURANCE=10,10,8,1
run split-mouse $SPLIT 130 mouse "$SPLIT_X" "$DOUBLE_X" "$HOLD_X"
run split-keys $SPLIT 130 keys s b o
run insurance-mouse $INSURANCE 100 mouse insure
run insurance-keys $INSURANCE 90 keys k
log "split and insurance rounds by mouse and keys"
