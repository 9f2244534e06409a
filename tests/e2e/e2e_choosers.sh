#!/bin/bash
# The card-back and deck choosers, reached from the running game's Options →
# Game Graphics menu the way a player reaches them, with a window manager
# (openbox) and without one. Each choice must show on the game's deck stack
# pixel for pixel (compared with the card set's own pictures), be kept in the
# settings file, and be back on the stack after a restart.
#
# Usage: e2e_choosers.sh <program folder> [wm|nowm ...]

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

PROGRAM_DIR=${1:?program folder}
shift
MODES=("$@")
[ ${#MODES[@]} -gt 0 ] || MODES=(wm nowm)
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"

use_work_folder vq-e2e-choosers

OTHER_DECK=Modern

# The top card of the game's deck stack, in the main window: the deck's place
# (500, 250) on the table, which starts at (1, 23), less the stack's 7 pixels
# of depth.
STACK_X=494 STACK_Y=266

# Sets w and h to the width and height of a deck's cards.
card_size() {
    read -r w h <<<"$(identify -format '%w %h' "$PROGRAM_DIR/Cardsets/$1/Back1.bmp" 2>/dev/null)"
    [ -n "${h:-}" ] || fail "no card back in the deck $1"
}

# How many backs the card-back window offers: Back1.bmp on, without gaps, at most nine.
back_count() {
    local n=0
    while [ $n -lt 9 ] && [ -e "$PROGRAM_DIR/Cardsets/$1/Back$((n + 1)).bmp" ]; do
        n=$((n + 1))
    done
    echo $n
}

# The stack shows this picture of the deck (inside the rounded corners).
expect_stack() {
    local mode=$1 main=$2 deck=$3 picture=$4 w h diff
    card_size "$deck"
    diff=$(wait_region_matches "$main" "$((w - 16))x$((h - 16))+$((STACK_X + 8))+$((STACK_Y + 8))" \
        "$PROGRAM_DIR/Cardsets/$deck/$picture" 8 8 10) ||
        fail "$mode: the deck stack does not show $deck/$picture ($diff pixels differ)"
}

expect_setting() {
    local mode=$1 folder=$2 line=$3
    grep -qx "$line" "$folder/Settings.ini" ||
        fail "$mode: Settings.ini does not hold $line: $(tr '\n' ' ' <"$folder/Settings.ini")"
}

# A chooser lies in the middle of the main window (give or take the frames
# with a window manager).
expect_centred_on_main() {
    local mode=$1 window=$2 main=$3 slack=2
    [ "$mode" = wm ] && slack=30
    eval "$(xdotool getwindowgeometry --shell "$main")"
    local mx=$((X + WIDTH / 2)) my=$((Y + HEIGHT / 2))
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local dx=$((X + WIDTH / 2 - mx)) dy=$((Y + HEIGHT / 2 - my))
    [ ${dx#-} -le $slack ] && [ ${dy#-} -le $slack ] ||
        fail "$mode: the chooser is ${dx},${dy} pixels off the main window's centre"
}

# Options → Game Graphics → the item'th entry (1 "Game Skin", 2 "Select Deck",
# 3 "Deck Background"). Options has no accelerator: it is clicked on the menu
# bar; the rest goes by the arrow keys, which do not depend on item heights.
choose_graphics_item() {
    local mode=$1 main=$2 item=$3 try i
    for try in 1 2 3; do
        click_at "$main" 133 10 # "Options", third on the menu bar
        if wait_popup_menus 1 5; then
            sleep 0.1 # the menu takes the keyboard once it is up
            xdotool key Down Down Right # "Card Speed", "Game Graphics", into it
            if wait_popup_menus 2 3; then
                for ((i = 1; i < item; i++)); do xdotool key Down; done
                xdotool key Return
                wait_popup_menus 0 5 || fail "$mode: the menus stay open"
                return 0
            fi
        fi
        log "$mode: the menu did not open as expected (try $try)"
        xdotool key Escape Escape Escape
        wait_popup_menus 0 5
    done
    fail "$mode: could not open Options → Game Graphics"
}

# Deck Background: the deck's backs in rows of three on a table laid 5 pixels
# in from the window's client area all round, 8 pixels in from the table's top
# left; clicking one closes the window and puts it on the stack.
choose_back() {
    local mode=$1 main=$2 folder=$3 deck=$4 back=$5 w h count rows window diff
    card_size "$deck"
    count=$(back_count "$deck")
    rows=$(((count - 1) / 3 + 1))
    choose_graphics_item "$mode" "$main" 3
    local width=$((3 * w + 20)) height=$((rows * h + 34))
    window=$(find_window "Card Back Select" $width $height 10) ||
        fail "$mode: no ${width}x${height} Card Back Select window for $deck"
    expect_centred_on_main "$mode" "$window" "$main"
    local x=$(((back - 1) % 3 * w + 13)) y=$(((back - 1) / 3 * h + 13)) n
    # Every back is in its place once the window's table shows.
    for ((n = 1; n <= count; n++)); do
        diff=$(wait_region_matches "$window" \
            "$((w - 16))x$((h - 16))+$(((n - 1) % 3 * w + 21))+$(((n - 1) / 3 * h + 21))" \
            "$PROGRAM_DIR/Cardsets/$deck/Back$n.bmp" 8 8 10) ||
            fail "$mode: back $n of $deck is not in its place in the window ($diff pixels differ)"
    done
    click_at "$window" $((x + w / 2)) $((y + h / 2))
    wait_window_gone "Card Back Select" $width $height 10 || fail "$mode: the Card Back Select window stays"
    expect_stack "$mode" "$main" "$deck" "Back$back.bmp"
    expect_setting "$mode" "$folder" "DeckBack=$back"
    log "$mode: back $back of $deck chosen"
}

# The deck window's preview shows the six and the king of spades of a deck.
expect_preview() {
    local mode=$1 window=$2 deck=$3 w h diff
    card_size "$deck"
    diff=$(wait_region_matches "$window" "$((w - 16))x$((h - 16))+316+16" \
        "$PROGRAM_DIR/Cardsets/$deck/06s.bmp" 8 8 10) &&
        diff=$(wait_region_matches "$window" "$((w - 16))x$((h - 16))+$((300 + w + 16))+16" \
            "$PROGRAM_DIR/Cardsets/$deck/13s.bmp" 8 8 10) ||
        fail "$mode: the preview does not show the spades of $deck ($diff pixels differ)"
}

# Select Deck: click the deck's row in the list (folders in alphabetical
# order, rows 20 pixels high from the list's top at 16), then "Ok".
choose_deck() {
    local mode=$1 main=$2 folder=$3 from=$4 to=$5 w h window row
    choose_graphics_item "$mode" "$main" 2
    card_size "$from"
    window=$(find_window "Select a card deck" $((2 * w + 330)) 244 10) ||
        fail "$mode: no Select a card deck window as wide as the $from preview"
    expect_centred_on_main "$mode" "$window" "$main"
    expect_preview "$mode" "$window" "$from"
    row=$(find "$PROGRAM_DIR/Cardsets" -mindepth 1 -maxdepth 1 -type d -not -name '.*' -printf '%f\n' |
        LC_ALL=C sort -f | grep -nx "$to" | cut -d: -f1)
    [ -n "$row" ] || fail "no deck $to in the program folder"
    click_at "$window" 80 $((16 + 1 + (row - 1) * 20 + 10))
    card_size "$to"
    window=$(find_window "Select a card deck" $((2 * w + 330)) 244 10) ||
        fail "$mode: the deck window did not take the width of the $to preview"
    expect_preview "$mode" "$window" "$to"
    click_at "$window" 144 212 # "Ok"
    wait_window_gone "Select a card deck" any any 10 || fail "$mode: the deck window stays"
    # Another deck starts on its first back.
    expect_stack "$mode" "$main" "$to" Back1.bmp
    expect_setting "$mode" "$folder" "Deck=$to"
    expect_setting "$mode" "$folder" "DeckBack=1"
    log "$mode: deck $to chosen"
}

run_mode() {
    local mode=$1
    fresh_program_folder "$mode"
    local folder=$RUN_FOLDER
    start_x "$mode" "$WORK/$mode"

    log "$mode: first start"
    start_to_main_window "$mode" "$folder" ""
    local main=$MAIN_WINDOW
    expect_stack "$mode" "$main" Standard Back1.bmp

    choose_back "$mode" "$main" "$folder" Standard 3
    choose_deck "$mode" "$main" "$folder" Standard "$OTHER_DECK"
    # The back window now offers the new deck's backs; the fifth is in the second row.
    choose_back "$mode" "$main" "$folder" "$OTHER_DECK" 5
    close_game "$mode" "$main"

    log "$mode: second start"
    start_to_main_window "$mode" "$folder" ""
    main=$MAIN_WINDOW
    expect_stack "$mode" "$main" "$OTHER_DECK" Back5.bmp
    close_game "$mode" "$main"
    stop_x
    log "$mode: passed"
}

[ "$(back_count Standard)" -ge 3 ] && [ "$(back_count "$OTHER_DECK")" -ge 5 ] ||
    fail "the program folder's decks have too few backs for this test"
for mode in "${MODES[@]}"; do
    run_mode "$mode"
done
echo "e2e choosers passed: ${MODES[*]}"
