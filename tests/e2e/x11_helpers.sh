# Helpers for driving the game under a private X server; sourced by the
# end-to-end scripts. Everything started here is stopped by stop_x.

X_PIDS=()
GAME_PID=""

log() { echo "[$(date +%H:%M:%S)] $*"; }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Makes the run's work folder, WORK, named after prefix, and cleans up when the
# script ends: what was started is stopped; a failure keeps a picture of the
# screen and the folder, for a look (KEEP_E2E keeps it always).
use_work_folder() {
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    trap cleanup_work_folder EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM HUP
}
cleanup_work_folder() {
    local status=$?
    if [ $status -ne 0 ] && [ ${#X_PIDS[@]} -gt 0 ]; then
        import -window root "$WORK/failure.png" 2>/dev/null
    fi
    stop_x
    if [ -n "${KEEP_E2E:-}" ] || [ $status -eq 1 ]; then
        echo "kept $WORK"
    else
        rm -rf "$WORK"
    fi
}

# Starts Xvfb on a display number it picks itself, so parallel runs do not
# collide; the screen is 1024 x 768 unless a size (WxH) is given.
start_x() {
    local with_wm=$1 dir=$2 size=${3:-1024x768}
    local display_file="$dir/display.$$"
    rm -f "$display_file"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$display_file" \
        >"$dir/xvfb.log" 2>&1 &
    X_PIDS+=($!)
    local i
    for i in $(seq 1 100); do
        [ -s "$display_file" ] && break
        sleep 0.1
    done
    [ -s "$display_file" ] || fail "Xvfb did not start"
    export DISPLAY=":$(tr -d '[:space:]' <"$display_file")"
    if [ "$with_wm" = wm ]; then
        openbox --sm-disable >"$dir/openbox.log" 2>&1 &
        X_PIDS+=($!)
        for i in $(seq 1 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
            sleep 0.1
        done
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
            fail "openbox did not start"
    fi
    log "X server on $DISPLAY ($with_wm)"
}

stop_x() {
    local pid
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
    fi
    GAME_PID=""
    for ((i = ${#X_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${X_PIDS[$i]}
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    X_PIDS=()
}

# Starts the game in its program folder (the working directory the game
# expects); what follows the two folders goes to env first (-u NAME, NAME=value).
start_game() {
    local folder=$1 runtime=$2
    shift 2
    mkdir -p "$runtime"
    chmod 700 "$runtime"
    (cd "$folder" && exec env "$@" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" \
        ./VQBlackJack >"$folder/game.log" 2>&1) &
    GAME_PID=$!
}

# Prints the id of a visible window with this exact title and client size
# (a size of "any" matches every size); waits up to timeout seconds.
find_window() {
    local title=$1 width=$2 height=$3 timeout=${4:-30}
    local end=$((SECONDS + timeout)) id
    while [ $SECONDS -lt $end ]; do
        for id in $(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null); do
            eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)"
            if { [ "$width" = any ] || [ "${WIDTH:-0}" = "$width" ]; } &&
                { [ "$height" = any ] || [ "${HEIGHT:-0}" = "$height" ]; }; then
                echo "$id"
                return 0
            fi
        done
        [ -n "$GAME_PID" ] && ! kill -0 "$GAME_PID" 2>/dev/null && return 1
        sleep 0.1
    done
    return 1
}

# Waits until no visible window with this title and size is left.
wait_window_gone() {
    local title=$1 width=$2 height=$3 timeout=${4:-30}
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        find_window "$title" "$width" "$height" 0 >/dev/null || return 0
        sleep 0.1
    done
    return 1
}

focus_window() {
    local id=$1
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    else
        xdotool windowfocus --sync "$id" 2>/dev/null || true
    fi
}

# Clicks at a position relative to the window's client area.
click_at() {
    local id=$1 x=$2 y=$3
    xdotool mousemove --window "$id" "$x" "$y"
    sleep 0.1
    xdotool click 1
}

# The backdrop's own colour, red 100, green 150, blue 120.
FELT="#649678"

# A logical length in device pixels at a factor (device pixels a logical one).
device_length() { awk -v f="$2" -v v="$1" 'BEGIN { printf "%d", v * f + 0.5 }'; }

# Waits until both rows of the table show cards (three quarters of the first
# card's 40 x 60 place in the dealer's and in the player's row no longer
# felt); false after seconds (30). factor (1) is the device pixels a logical
# one, at a screen's ratio or a table size. DEALER_PIXELS and PLAYER_PIXELS
# keep the last counts.
wait_cards_dealt() {
    local main=$1 end=$((SECONDS + ${2:-30})) factor=${3:-1}
    local w h size enough
    w=$(device_length 40 "$factor") h=$(device_length 60 "$factor")
    size="${w}x$h" enough=$((w * h * 3 / 4))
    local left top bottom
    left=$(device_length 31 "$factor") top=$(device_length 78 "$factor")
    bottom=$(device_length 258 "$factor")
    while :; do
        DEALER_PIXELS=$(pixels_unlike "$main" "$size+$left+$top" "$FELT")
        PLAYER_PIXELS=$(pixels_unlike "$main" "$size+$left+$bottom" "$FELT")
        [ "${DEALER_PIXELS:-0}" -gt $enough ] && [ "${PLAYER_PIXELS:-0}" -gt $enough ] && return 0
        [ $SECONDS -lt $end ] || return 1
        sleep 0.2
    done
}

# Counts the pixels of a window rectangle that differ from a colour (#RRGGBB).
pixels_unlike() {
    local id=$1 geometry=$2 colour=$3
    import -window "$id" -crop "$geometry" +repage txt:- 2>/dev/null |
        grep -v '^#' | grep -vic "$colour"
}

# Waits for the game to end by itself and sets GAME_EXIT to its exit code.
# (Not in a subshell: only this shell can wait for the game.)
wait_game_exit() {
    local end=$((SECONDS + ${1:-30}))
    GAME_EXIT=""
    while [ $SECONDS -lt $end ]; do
        if ! kill -0 "$GAME_PID" 2>/dev/null; then
            wait "$GAME_PID"
            GAME_EXIT=$?
            GAME_PID=""
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# --- The game's own windows ----------------------------------------------------

# Client sizes of the game's windows.
MAIN_W=662 MAIN_H=529
NAME_W=385 NAME_H=259
SCORES_W=386 SCORES_H=244
ABOUT_W=387 ABOUT_H=225

# Ends the game the way a player does (the window manager's close, or Play →
# Exit without one), answers the Hi Scores window and waits for a clean exit.
close_game() {
    local mode=$1 main=$2
    if [ "$mode" = wm ]; then
        focus_window "$main"
        xdotool key --clearmodifiers alt+F4 # the window manager's close
    else
        click_at "$main" 18 11 # "&Play"
        sleep 0.5
        xdotool key x # "E&xit"
    fi
    local scores
    scores=$(find_window "Hi Scores" $SCORES_W $SCORES_H 30) || fail "$mode: no Hi Scores window"
    sleep 0.5
    click_at "$scores" 193 228 # "Ok"
    wait_game_exit 30 || fail "$mode: the game did not end"
    [ "$GAME_EXIT" = 0 ] || fail "$mode: the game ended with code $GAME_EXIT"
}

# A bankruptcy is told before the Hi Scores list: Return presses the
# notice's Ok, when it is showing.
dismiss_bankruptcy_notice() {
    local notice
    notice=$(xdotool search --onlyvisible --name '^VQ BlackJack$' 2>/dev/null | head -1)
    if [ -n "$notice" ]; then
        xdotool key Return
        sleep 1
    fi
}

# Answers the name window on the screen by keys alone, the pointer off every
# window first (without a window manager the server's focus follows it):
# the name typed over the one proposed (an empty one takes the proposal),
# then Return. Sets MAIN_WINDOW once the main window shows.
answer_name_window_by_keys() {
    local mode=$1 typed=$2
    xdotool mousemove 2 2
    if [ -n "$typed" ]; then
        xdotool key ctrl+a
        xdotool type --delay 20 "$typed"
    fi
    xdotool key Return
    wait_window_gone "Velquarro BlackJack" $NAME_W $NAME_H 30 || fail "$mode: the name window stays"
    MAIN_WINDOW=$(find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30) || fail "$mode: no main window"
    sleep 1.5
}

# Ends the game by keys alone: Ctrl+Q, then Return on the Hi Scores window
# (its title given in another language), and waits for a clean exit.
quit_by_keys() {
    local mode=$1 title=${2:-Hi Scores}
    xdotool key ctrl+q
    find_window "$title" $SCORES_W $SCORES_H 30 >/dev/null ||
        fail "$mode: Ctrl+Q showed no window titled \"$title\""
    sleep 0.5
    xdotool key Return
    wait_game_exit 30 || fail "$mode: the game did not end"
    [ "$GAME_EXIT" = 0 ] || fail "$mode: the game ended with code $GAME_EXIT"
}

# Answers the player-name window at start-up, typing a name or (empty) taking
# the one proposed.
answer_name_window() {
    local mode=$1 typed=$2 window
    window=$(find_window "Velquarro BlackJack" $NAME_W $NAME_H 60) || fail "$mode: no player-name window"
    sleep 0.5
    focus_window "$window"
    if [ -n "$typed" ]; then
        click_at "$window" 188 196 # the name field
        xdotool key ctrl+a
        xdotool type --delay 20 "$typed"
    fi
    click_at "$window" 192 245 # "Ok"
    wait_window_gone "Velquarro BlackJack" $NAME_W $NAME_H 30 || fail "$mode: the name window stays"
}

# Copies the program folder for one run, with nothing stored in it yet, to
# $WORK/<mode>/VQBlackJack and sets RUN_FOLDER to it.
# Whether the running game has loaded its sound module (and with it the
# audio libraries), which it does at the first sound and not before.
sound_module_loaded() {
    grep -q 'vqblackjack-sound\.so' "/proc/$GAME_PID/maps"
}

# Whether the running game has loaded the toolkit's SVG picture plugin, which
# the toolkit loads, with all the others, when it looks for a reader among
# every plugin: the game's own pictures at start-up never make it.
svg_plugin_loaded() {
    grep -q '/imageformats/libqsvg\.so' "/proc/$GAME_PID/maps"
}

fresh_program_folder() {
    local mode=$1
    RUN_FOLDER="$WORK/$mode/VQBlackJack"
    mkdir -p "$WORK/$mode"
    cp -r "$PROGRAM_DIR" "$RUN_FOLDER"
    rm -f "$RUN_FOLDER/Settings.ini" "$RUN_FOLDER/Topscores.scr" "$RUN_FOLDER/Config.txt" \
        "$RUN_FOLDER"/*.log
}

# Starts the game from a folder, answers the player-name window (typing a name,
# or empty for the one proposed) and sets MAIN_WINDOW to the main window's id.
start_to_main_window() {
    local mode=$1 folder=$2 typed=$3
    start_game "$folder" "$WORK/$mode/runtime"
    answer_name_window "$mode" "$typed"
    MAIN_WINDOW=$(find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30) ||
        fail "$mode: no main window"
}

# The client area of a window on the screen: "x y width height".
client_of() {
    local info
    info=$(xwininfo -id "$1")
    echo "$(awk '/Absolute upper-left X/{print $4}' <<<"$info")" \
        "$(awk '/Absolute upper-left Y/{print $4}' <<<"$info")" \
        "$(awk '/^  Width/{print $2}' <<<"$info")" "$(awk '/^  Height/{print $2}' <<<"$info")"
}

# The frame of a window: its client area grown by the frame extents.
frame_of() {
    local x y w h l=0 r=0 t=0 b=0 extents
    read -r x y w h <<<"$(client_of "$1")"
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '= .*' | tr -d '=,')
    [ -n "$extents" ] && read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

# --- Menus and pictures --------------------------------------------------------

# Number of the game's popup menus now on the screen: its override-redirect
# windows (Qt marks only the first popup of a menu as a popup menu type).
count_popup_menus() {
    local id n=0
    for id in $(xdotool search --onlyvisible --pid "$GAME_PID" 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && n=$((n + 1))
    done
    echo $n
}

# Waits until exactly this many popup menus are open.
wait_popup_menus() {
    local wanted=$1 timeout=${2:-10}
    local end=$((SECONDS + timeout))
    while [ $SECONDS -lt $end ]; do
        [ "$(count_popup_menus)" = "$wanted" ] && return 0
        sleep 0.05
    done
    return 1
}

# Pixels of a window rectangle that differ from the same rectangle of a
# picture file (WxH+X+Y in the window, then the picture's own X Y).
region_difference() {
    local id=$1 geometry=$2 file=$3 fx=$4 fy=$5 shot want
    shot=$(mktemp --suffix=.png) want=$(mktemp --suffix=.png)
    import -window "$id" -crop "$geometry" +repage "$shot" 2>/dev/null
    convert "$file" -crop "${geometry%%+*}+$fx+$fy" +repage "$want" 2>/dev/null
    compare -metric AE "$shot" "$want" null: 2>&1 | grep -Eo '^[0-9.e+]+' || echo unknown
    rm -f "$shot" "$want"
}

# Waits until a window rectangle shows exactly that part of a picture file;
# prints the last difference when it does not.
wait_region_matches() {
    local id=$1 geometry=$2 file=$3 fx=$4 fy=$5 timeout=${6:-10}
    local end=$((SECONDS + timeout)) diff
    while :; do
        diff=$(region_difference "$id" "$geometry" "$file" "$fx" "$fy")
        [ "$diff" = 0 ] && return 0
        [ $SECONDS -ge $end ] && break
        sleep 0.1
    done
    echo "$diff"
    return 1
}
