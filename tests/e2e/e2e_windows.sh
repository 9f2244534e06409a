#!/bin/bash
# The game's small windows as the window manager sees them, with openbox and
# without a window manager, on a 1024 x 768 and on a 640 x 480 screen: the
# player-name, Card Speed, About, Hi Scores and Card Back Select windows are
# dialogs transient for the main window, framed with a title bar and a border
# only, never maximisable and never left minimised; every showing puts the frame in the middle of the
# main window's frame, and every window stays inside the screen. On the small
# screen the main window is shown at the largest table size that fits (75 %),
# and its Deal, where it lies at that size, deals.
#
# Usage: e2e_windows.sh <program folder> [wm|nowm|wm-small|nowm-small ...]

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

PROGRAM_DIR=${1:?program folder}
shift
MODES=("$@")
[ ${#MODES[@]} -gt 0 ] || MODES=(wm nowm wm-small nowm-small)
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"

use_work_folder vq-e2e-windows

SPEED_W=216 SPEED_H=131

# The window's frame lies in the middle of the main window's frame (to the
# pixel of rounding), unless that would leave the screen; it is inside the
# screen in any case.
expect_placed() {
    local mode=$1 what=$2 window=$3 main=$4 x y w h mx my mw mh
    read -r x y w h <<<"$(frame_of "$window")"
    read -r mx my mw mh <<<"$(frame_of "$main")"
    [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SCREEN_W" ] &&
        [ $((y + h)) -le "$SCREEN_H" ] ||
        fail "$mode: the $what window's frame ${w}x${h}+${x}+${y} leaves the ${SCREEN_W}x${SCREEN_H} screen"
    local want_x=$((mx + (mw - w) / 2)) want_y=$((my + (mh - h) / 2))
    # Kept inside the screen, its top left first.
    [ $((want_x + w)) -gt "$SCREEN_W" ] && want_x=$((SCREEN_W - w))
    [ $((want_y + h)) -gt "$SCREEN_H" ] && want_y=$((SCREEN_H - h))
    [ "$want_x" -lt 0 ] && want_x=0
    [ "$want_y" -lt 0 ] && want_y=0
    local dx=$((x - want_x)) dy=$((y - want_y))
    [ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ] ||
        fail "$mode: the $what window's frame is at $x,$y, not at $want_x,$want_y (main window's frame ${mw}x${mh}+${mx}+${my})"
}

# What the window asks of the window manager, and (with one) what the window
# manager allows.
expect_dialog_hints() {
    local mode=$1 what=$2 window=$3 main=$4 props
    props=$(xprop -id "$window" _NET_WM_WINDOW_TYPE WM_TRANSIENT_FOR _MOTIF_WM_HINTS)
    grep -q '_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" ||
        fail "$mode: the $what window is no dialog: $props"
    grep -q "WM_TRANSIENT_FOR(WINDOW): window id # $(printf '0x%x' "$main")\$" <<<"$props" ||
        fail "$mode: the $what window is not transient for the main window: $props"
    # Decorations: title bar and border; functions: move and close.
    grep -q '_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x24, 0xa, 0x0, 0x0' <<<"$props" ||
        fail "$mode: the $what window asks for other decorations or functions: $props"
    [ "${mode%-small}" = wm ] || return 0
    local allowed
    allowed=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
    grep -q '_NET_WM_ACTION_MOVE' <<<"$allowed" ||
        fail "$mode: the window manager has not taken the $what window: $allowed"
    grep -q 'MAXIMIZE\|_NET_WM_ACTION_RESIZE' <<<"$allowed" &&
        fail "$mode: the $what window can be maximised or resized: $allowed"
    return 0
}

check_window() {
    local mode=$1 what=$2 window=$3 main=$4
    expect_dialog_hints "$mode" "$what" "$window" "$main"
    expect_placed "$mode" "$what" "$window" "$main"
    log "$mode: the $what window is a framed dialog in its place"
}

# Opens a menu of the main window by clicking its title on the menu bar,
# then goes by keys.
menu_keys() {
    local mode=$1 main=$2 x=$3 y=10 try
    shift 3
    # At 75 % (the small screen) the menu bar's titles lie at three quarters.
    if [ "${mode#*-}" = small ]; then x=$((x * 3 / 4)) y=8; fi
    for try in 1 2 3; do
        click_at "$main" "$x" "$y"
        if wait_popup_menus 1 5; then
            sleep 0.1
            xdotool key "$@"
            wait_popup_menus 0 5 || fail "$mode: the menus stay open"
            return 0
        fi
        xdotool key Escape Escape
        wait_popup_menus 0 5
    done
    fail "$mode: the menu at $x did not open"
}

# The player-name window, checked before it is answered.
check_name_window() {
    local mode=$1 window main
    window=$(find_window "Velquarro BlackJack" $NAME_W $NAME_H 60) || fail "$mode: no player-name window"
    main=$(find_main_window) || fail "$mode: no main window"
    sleep 0.5
    check_window "$mode" player-name "$window" "$main"
    [ "${mode%-small}" = wm ] || return 0
    # openbox offers to minimise every dialog, and takes the main window
    # along: the game puts both back at once.
    xdotool windowminimize "$window"
    sleep 1 # the window manager has minimised them by now
    local end=$((SECONDS + 5))
    while [ $SECONDS -lt $end ]; do
        xwininfo -id "$window" | grep -q IsViewable && xwininfo -id "$main" | grep -q IsViewable &&
            return 0
        sleep 0.1
    done
    fail "$mode: minimising the player-name window left the game without its windows"
}

# The main window's frame lies in the middle of the screen (to the pixel of
# rounding: the frame the window manager announced before the window was shown
# is the one it drew); when it does not fit, its top left corner is the screen's.
check_main_window() {
    local mode=$1 main=$2 x y w h
    read -r x y w h <<<"$(frame_of "$main")"
    if [ "$w" -gt "$SCREEN_W" ] || [ "$h" -gt "$SCREEN_H" ]; then
        [ "$x" = 0 ] && [ "$y" = 0 ] || fail "$mode: the main window's frame is at $x,$y, not 0,0"
    else
        local dx=$((x - (SCREEN_W - w) / 2)) dy=$((y - (SCREEN_H - h) / 2))
        [ ${dx#-} -le 1 ] && [ ${dy#-} -le 1 ] ||
            fail "$mode: the main window's frame ${w}x${h} is at $x,$y, not in the middle of the screen"
    fi
}

# The main window's id: of its own size, or on the small screen of any size
# but the player-name window's (the two share their title).
find_main_window() {
    local end=$((SECONDS + 30)) id
    while [ $SECONDS -lt $end ]; do
        for id in $(xdotool search --onlyvisible --name "^Velquarro BlackJack\$" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
            if [ "$MAIN_FIND" = any ]; then
                [ "${WIDTH:-0}x${HEIGHT:-0}" != "${NAME_W}x${NAME_H}" ] && echo "$id" && return 0
            elif [ "${WIDTH:-0}x${HEIGHT:-0}" = "${MAIN_W}x${MAIN_H}" ]; then
                echo "$id" && return 0
            fi
        done
        sleep 0.1
    done
    return 1
}

# On a screen smaller than the window: the window is shown at 75 % (its own
# size times 0.75), its frame fits the screen, and Deal, clicked where it lies
# at that size, deals cards onto the table.
check_small_screen_deal() {
    local mode=$1 main=$2 x y w h
    read -r x y w h <<<"$(frame_of "$main")"
    [ "$w" -le "$SCREEN_W" ] && [ "$h" -le "$SCREEN_H" ] ||
        fail "$mode: the main window's frame ${w}x${h} is larger than the screen"
    eval "$(xdotool getwindowgeometry --shell "$main")"
    [ "${WIDTH}x${HEIGHT}" = 497x397 ] ||
        fail "$mode: the main window is ${WIDTH}x${HEIGHT}, not 497x397 (75 %)"
    focus_window "$main"
    local before="$WORK/$mode/before-deal.png" after="$WORK/$mode/after-deal.png" changed
    import -window "$main" "$before" 2>/dev/null
    click_at "$main" 61 360 # "&Deal" at 75 %
    local end=$((SECONDS + 20))
    while [ $SECONDS -lt $end ]; do
        sleep 0.5
        import -window "$main" "$after" 2>/dev/null
        changed=$(compare -metric AE "$before" "$after" null: 2>&1 | grep -Eo '^[0-9.e+]+')
        [ "${changed%.*}" -gt 2000 ] 2>/dev/null && break
    done
    [ "${changed%.*}" -gt 2000 ] 2>/dev/null ||
        fail "$mode: Deal, clicked at its place at 75 %, dealt nothing ($changed pixels changed)"
    log "$mode: the window is shown at 75 % and its Deal deals"
}

run_mode() {
    local mode=$1 size=1024x768
    [ "${mode#*-}" = small ] && size=640x480
    SCREEN_W=${size%x*} SCREEN_H=${size#*x}
    # On the small screen the main window takes the screen's size, not its own.
    MAIN_FIND=own
    [ "${mode#*-}" = small ] && MAIN_FIND=any
    fresh_program_folder "$mode"
    local folder=$RUN_FOLDER window
    start_x "${mode%-small}" "$WORK/$mode" "$size"
    start_game "$folder" "$WORK/$mode/runtime"
    check_name_window "$mode"
    answer_name_window "$mode" ""
    local main
    main=$(find_main_window) || fail "$mode: no main window"
    check_main_window "$mode" "$main"
    sleep 0.5

    # Each showing is placed anew: Card Speed twice, moved away in between.
    local n
    for n in 1 2; do
        menu_keys "$mode" "$main" 133 Down Return # Options → Card Speed
        window=$(find_window "Card Speed Settings" $SPEED_W $SPEED_H 10) ||
            fail "$mode: no Card Speed window"
        check_window "$mode" "card speed" "$window" "$main"
        xdotool windowmove "$window" 0 0
        sleep 0.3
        click_at "$window" 100 92 # "Ok"
        wait_window_gone "Card Speed Settings" $SPEED_W $SPEED_H 10 || fail "$mode: Card Speed stays"
    done

    menu_keys "$mode" "$main" 133 Right a # Help → "&About"
    window=$(find_window "About" $ABOUT_W $ABOUT_H 10) || fail "$mode: no About window"
    check_window "$mode" About "$window" "$main"
    click_at "$window" 193 212 # "Ok"
    wait_window_gone "About" $ABOUT_W $ABOUT_H 10 || fail "$mode: About stays"

    menu_keys "$mode" "$main" 74 Down Return # View → Hi Scores
    window=$(find_window "Hi Scores" $SCORES_W $SCORES_H 10) || fail "$mode: no Hi Scores window"
    check_window "$mode" "Hi Scores" "$window" "$main"
    click_at "$window" 193 228 # "Ok"
    wait_window_gone "Hi Scores" $SCORES_W $SCORES_H 10 || fail "$mode: Hi Scores stays"

    menu_keys "$mode" "$main" 133 Down Down Right Down Down Return # Deck Background
    window=$(find_window "Card Back Select" any any 10) || fail "$mode: no Card Back Select window"
    check_window "$mode" "card back" "$window" "$main"
    sleep 0.5
    click_at "$window" 20 20 # the first back
    wait_window_gone "Card Back Select" any any 10 || fail "$mode: Card Back Select stays"

    [ "${mode#*-}" = small ] && check_small_screen_deal "$mode" "$main"
    close_game "$mode" "$main"
    stop_x
    log "$mode: passed"
}

for mode in "${MODES[@]}"; do
    run_mode "$mode"
done
echo "e2e windows passed: ${MODES[*]}"
