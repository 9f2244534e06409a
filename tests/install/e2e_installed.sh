#!/bin/bash
# The installed game, end to end: `cmake --install` into a staging folder made
# read-only, the program started from there by a user who cannot write it
# (nobody, when the test runs as root) with a fresh home. A round is played and
# the game closed; the settings and the hi-score list must then be in the
# player's XDG folders, nothing may have been written under the prefix, and a
# second start must propose the stored name. A third, with LANG=de_DE.UTF-8,
# speaks German: the installed translations are found.
#
# Usage: e2e_installed.sh <build folder>

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/../e2e/x11_helpers.sh"

BUILD=${1:?build folder}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-installed.XXXXXX")
chmod 755 "$WORK"
cleanup() {
    stop_x
    chmod -R u+w "$WORK" 2>/dev/null
    if [ -n "${KEEP_E2E:-}" ]; then echo "kept $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

NAME=Tester
PREFIX="$WORK/stage/usr"
DESTDIR="$WORK/stage" cmake --install "$BUILD" --prefix /usr >"$WORK/install.log" ||
    fail "cmake --install failed: $(tail -3 "$WORK/install.log")"
[ -x "$PREFIX/bin/vqblackjack" ] || fail "no $PREFIX/bin/vqblackjack"
chmod -R a-w "$WORK/stage"

HOME_DIR="$WORK/home"
RUNTIME="$WORK/runtime"
mkdir -p "$HOME_DIR" "$RUNTIME"
chmod 700 "$RUNTIME"
RUN_AS=()
if [ "$(id -u)" = 0 ]; then
    chown nobody "$HOME_DIR" "$RUNTIME"
    RUN_AS=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
find "$WORK/stage" -printf '%p %s %T@\n' | sort >"$WORK/prefix.before"

# Starts the installed game the way the launcher does: by name, from the home
# folder, with nothing of ours in the environment.
start_installed() {
    (cd "$HOME_DIR" && exec env -i PATH="$PREFIX/bin:/usr/bin:/bin" HOME="$HOME_DIR" \
        DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$RUNTIME" ${GAME_LANG:+LANG=$GAME_LANG} \
        "${RUN_AS[@]}" vqblackjack >"$WORK/game.log" 2>&1) &
    GAME_PID=$!
}

start_x wm "$WORK"
log "first start of the installed game"
start_installed
answer_name_window wm "$NAME"
main=$(find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30) || fail "no main window"
# The window names the launcher, and shows the game's icon in the task switcher.
launcher=$(ls "$PREFIX"/share/applications/*.desktop)
wm_class=$(sed -n 's/^StartupWMClass=//p' "$launcher")
xprop -id "$main" WM_CLASS | grep -q "\"$wm_class\"" || fail "WM_CLASS is not $wm_class"
xprop -id "$main" _NET_WM_ICON | grep -q 'Icon (16 x 16)' || fail "the window has no icon"
sleep 1
click_at "$main" 81 480 # "&Deal"
sleep 4
sound_module_loaded || fail "the installed game did not load its sound module"
click_at "$main" 569 480 # "H&old"
sleep 3
close_game wm "$main"

settings="$HOME_DIR/.config/vqblackjack/Settings.ini"
scores="$HOME_DIR/.local/share/vqblackjack/Topscores.scr"
grep -q "^LastPlayer=$NAME" "$settings" || fail "the name is not in $settings"
grep -q "^Name=$NAME" "$scores" || fail "the result is not in $scores"
find "$WORK/stage" -printf '%p %s %T@\n' | sort >"$WORK/prefix.after"
diff "$WORK/prefix.before" "$WORK/prefix.after" >&2 || fail "something was written under the prefix"
[ "$(id -u)" != 0 ] || [ "$(stat -c %U "$scores")" = nobody ] || fail "the scores belong to $(stat -c %U "$scores")"

log "second start"
start_installed
answer_name_window wm "" # Ok on the name proposed
main=$(find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30) || fail "no main window the second time"
sleep 1
close_game wm "$main"
[ "$(grep -c "^Name=$NAME" "$scores")" = 2 ] || fail "the second result is not under the stored name"

# In German the installed game finds its translation in share/vqblackjack.
if locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
    log "third start, in German"
    GAME_LANG=de_DE.UTF-8 start_installed
    answer_name_window wm ""
    main=$(find_window "Velquarro BlackJack" $MAIN_W $MAIN_H 30) || fail "no main window in German"
    sleep 1
    focus_window "$main"
    xdotool key --clearmodifiers alt+F4
    german=$(find_window "Bestenliste" $SCORES_W $SCORES_H 30) ||
        fail "the installed game in German shows no window titled Bestenliste"
    sleep 0.5
    click_at "$german" 193 228 # "OK"
    wait_game_exit 30 || fail "the game in German did not end"
else
    log "no de_DE.UTF-8 locale: the installed game is not started in German"
fi
echo "installed e2e passed"
