#!/bin/bash
# The main window as a screen reader sees it through the desktop's
# accessibility bus (AT-SPI), in a session bus of its own: every control that
# can take the focus reads by a name, and the cash reads as one line.
#
# Usage: e2e_atspi.sh <program folder>

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

# Inside the session bus: the game, the name window answered by Enter, then
# the accessibility tree read.
if [ "${1:-}" != "--inside" ]; then
    PROGRAM_DIR=${1:?program folder}
    [ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"
    command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (dbus)"
    /usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing"
    exec dbus-run-session -- bash "$0" --inside "$PROGRAM_DIR"
fi
PROGRAM_DIR=$2
use_work_folder vq-e2e-atspi
fresh_program_folder atspi
start_x nowm "$WORK/atspi"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
start_game "$RUN_FOLDER" "$WORK/atspi/runtime"
find_window "Velquarro BlackJack" $NAME_W $NAME_H 60 >/dev/null || fail "no name window"
sleep 0.5
/usr/bin/python3 "$HERE/atspi_names.py" >"$WORK/atspi/name-window.txt" 2>&1 ||
    fail "the name window: $(cat "$WORK/atspi/name-window.txt")"
log "name window: $(head -1 "$WORK/atspi/name-window.txt")"
answer_name_window_by_keys atspi ""
main=$MAIN_WINDOW
/usr/bin/python3 "$HERE/atspi_names.py" --list --expect 'Cash: $100' --expect Bet >"$WORK/atspi/main.txt" 2>&1 ||
    fail "the main window: $(cat "$WORK/atspi/main.txt")"
log "main window: $(grep "focusable controls" "$WORK/atspi/main.txt")"
close_game nowm "$main"
sed "s/^/    /" "$WORK/atspi/main.txt"
log "atspi: passed"
