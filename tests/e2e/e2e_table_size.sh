#!/bin/bash
# The game on a screen of pixel ratio 2 (QT_SCALE_FACTOR=2) and at table size
# 150 % (View > Table Size, stored before the start), with openbox and without
# a window manager: the window on the screen has the device size of its
# content, the felt fills the table's device area to its edges and the
# button row and status bar lie below it, a round deals cards where they
# belong in device pixels, and the small windows' outline animation is drawn
# around their real frame (what the window manager's frame extents add
# included): the name window is placed on the frame reported, and the About
# window's animation, watched on the screen, ends on its frame. The screen
# is kept in pictures of its device pixels.
#
# Usage: e2e_table_size.sh <program folder> [scale2-wm|scale2-nowm|size150-wm|size150-nowm ...]
# SCREENWATCH=<vq_screenwatch> watches the outline (without it that check is
# left out, and said so). With SKIN=<name> (Casino, HighContrast, MetalGreen,
# Midnight) the game wears that skin; KEEP_E2E=1 keeps the pictures.

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

PROGRAM_DIR=${1:?program folder}
shift
MODES=("$@")
[ ${#MODES[@]} -gt 0 ] || MODES=(scale2-wm scale2-nowm size150-wm size150-nowm)
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"

use_work_folder vq-e2e-table-size

# A logical length at the run's factor, in device pixels.
dev() { device_length "$1" "$FACTOR"; }

# The colour of one pixel of the screen (#RRGGBB).
screen_pixel() {
    import -window root -crop "1x1+$1+$2" +repage -depth 8 txt:- 2>/dev/null |
        grep -v '^#' | grep -Eo '#[0-9A-F]{6}' | head -1
}

# Opens Help > About with the screen watched around its middle and checks
# that the last outline of its animation is the window's frame: every
# pixel of the frame's edges inverted and nothing else, the right and bottom
# edge a pixel beyond the frame (an outline goes through its corners). That
# outline shows for a few milliseconds: a watcher that a busy machine kept
# from seeing it gets two more showings.
check_about_outline() {
    local mode=$1 main=$2 small=$3 sw=$4 sh=$5
    if [ -z "${SCREENWATCH:-}" ]; then
        log "$mode: the outline animation is not watched (no SCREENWATCH)"
        return 0
    fi
    local aw=$((ABOUT_W * small)) ah=$((ABOUT_H * small))
    local rw=$((aw + 160)) rh=$((ah + 160))
    local rx=$(((sw - rw) / 2)) ry=$(((sh - rh) / 2))
    local try about fx fy fw fh
    for try in 1 2 3; do
        focus_window "$main"
        click_at "$main" "$(dev 133)" "$(dev 10)" # Options, then Right to Help
        wait_popup_menus 1 5 || fail "$mode: the Options menu did not open"
        sleep 0.1
        "$SCREENWATCH" outlines $rx $ry $rw $rh 2000 -- xdotool key Right a \
            >"$WORK/$mode/outlines.$try" || fail "$mode: the screen watcher failed"
        about=$(find_window "About" $aw $ah 10) || fail "$mode: no ${aw}x${ah} About window"
        read -r fx fy fw fh <<<"$(frame_of "$about")"
        focus_window "$about"
        xdotool key Escape
        wait_window_gone "About" $aw $ah 10 || fail "$mode: About stays"
        awk -v x="$fx" -v y="$fy" -v w=$((fw + 1)) -v h=$((fh + 1)) \
            '$1 == 2 * (w + h) - 4 && $2 == x && $3 == y && $4 == w && $5 == h { found = 1 }
             END { exit !found }' "$WORK/$mode/outlines.$try" && return 0
        log "$mode: showing $try: no outline on the frame; seen (count x y w h):" \
            "$(tail -3 "$WORK/$mode/outlines.$try" | tr '\n' ';')"
    done
    fail "$mode: no outline on the About window's frame ${fw}x${fh}+${fx}+${fy}"
}

run_mode() {
    local mode=$1 screen
    case $mode in
    scale2-*) FACTOR=2 ;;
    size150-*) FACTOR=1.5 ;;
    *) fail "unknown mode $mode" ;;
    esac
    local wm=${mode#*-}
    fresh_program_folder "$mode"
    local folder=$RUN_FOLDER
    local stored="LastPlayer=Tester\r\n"
    [ "$FACTOR" = 1.5 ] && stored+="TableSize=150\r\n"
    [ -n "${SKIN:-}" ] && stored+="Skin=$folder/Skins/$SKIN.skn\r\n"
    # shellcheck disable=SC2059
    printf "[HKEY_LOCAL_MACHINE\\\\software\\\\VQBlackJack\\\\]\r\n$stored" >"$folder/Settings.ini"
    if [ "$FACTOR" = 2 ]; then
        export QT_SCALE_FACTOR=2
        screen=1600x1200
    else
        unset QT_SCALE_FACTOR
        screen=1280x1024
    fi
    start_x "$wm" "$WORK/$mode" "$screen"

    log "$mode: start"
    start_game "$folder" "$WORK/$mode/runtime"
    # The name window: at ratio 2 every side twice as long; the table size
    # leaves the small windows alone.
    local name_w=$NAME_W name_h=$NAME_H
    if [ "$FACTOR" = 2 ]; then name_w=$(dev $NAME_W) name_h=$(dev $NAME_H); fi
    local name
    name=$(find_window "Velquarro BlackJack" "$name_w" "$name_h" 60) ||
        fail "$mode: no ${name_w}x${name_h} name window"
    sleep 0.5
    import -window root "$WORK/$mode/name.png" 2>/dev/null
    # Placed before its first showing from the frame the window manager
    # reported, in device pixels: its frame lies in the middle of the screen.
    local sw=${screen%x*} sh=${screen#*x} fx fy fw fh
    read -r fx fy fw fh <<<"$(frame_of "$name")"
    local dx=$((fx - (sw - fw) / 2)) dy=$((fy - (sh - fh) / 2))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ] ||
        fail "$mode: the name window's frame ${fw}x${fh}+${fx}+${fy} is not centred on the $screen screen"
    focus_window "$name"
    xdotool key Return
    local main_w main_h
    main_w=$(dev $MAIN_W) main_h=$(dev $MAIN_H)
    local main
    main=$(find_window "Velquarro BlackJack" "$main_w" "$main_h" 30) ||
        fail "$mode: no main window of ${main_w}x${main_h} (the window does not fit its content)"
    local x y w h
    read -r x y w h <<<"$(client_of "$main")"
    [ "$w" = "$main_w" ] && [ "$h" = "$main_h" ] ||
        fail "$mode: the main window is ${w}x${h}, not ${main_w}x${main_h}"
    sleep 1

    # The felt fills the table to its last device pixels, right and bottom;
    # the button row lies right below it. The table lies at (1, 23) in the
    # window (the menu bar, then the panels' border), 660 x 429.
    local top=$(($(dev 22) + $(dev 1))) left=$(dev 1)
    local right=$((left + $(dev 660) - 1)) bottom=$((top + $(dev 429) - 1))
    local at colour
    for at in "$((right - 1)) $((top + 4))" "$((right - 1)) $((bottom - 1))" \
        "$((left + 260)) $((bottom - 1))" "$((left + 2)) $((top + $(dev 200)))"; do
        read -r px py <<<"$at"
        colour=$(screen_pixel $((x + px)) $((y + py)))
        [ "$colour" = "$FELT" ] ||
            fail "$mode: no felt at $px,$py of the window but $colour"
    done
    colour=$(screen_pixel $((x + left + 260)) $((y + bottom + 3)))
    [ "$colour" != "$FELT" ] || fail "$mode: felt below the table, where the button row lies"
    # The status bar's right end shows, at the window's bottom right.
    colour=$(screen_pixel $((x + w - 6)) $((y + h - $(dev 10))))
    [ "$colour" != "$FELT" ] && [ -n "$colour" ] || fail "$mode: no status bar at the bottom right"

    # A round: the Deal button at its device place, cards at theirs.
    click_at "$main" "$(dev 81)" "$(dev 480)"
    wait_cards_dealt "$main" 30 "$FACTOR" ||
        fail "$mode: no cards at their device places ($DEALER_PIXELS, $PLAYER_PIXELS)"
    sleep 3
    import -window root "$WORK/$mode/round.png" 2>/dev/null

    # The small windows keep their size at a table size; at ratio 2 their
    # sides are twice as long.
    local small=1
    [ "$FACTOR" = 2 ] && small=2
    check_about_outline "$mode" "$main" $small "$sw" "$sh"

    # Play > Exit by its key; the Hi Scores window's Ok at its device place.
    focus_window "$main"
    xdotool key --clearmodifiers ctrl+q
    local scores
    scores=$(find_window "Hi Scores" $((SCORES_W * small)) $((SCORES_H * small)) 30) ||
        fail "$mode: no Hi Scores window"
    sleep 0.5
    click_at "$scores" $((193 * small)) $((228 * small)) # "Ok"
    wait_game_exit 30 || fail "$mode: the game did not end"
    [ "$GAME_EXIT" = 0 ] || fail "$mode: the game ended with code $GAME_EXIT"
}

for mode in "${MODES[@]}"; do
    run_mode "$mode"
    stop_x
done
log "PASS"
