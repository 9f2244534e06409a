#!/bin/sh
# Runs the screen probe under an X server of its own: first on a plain screen,
# then with a compositing manager, then with a window manager. Usage: screen_test.sh <effects_screen_probe>
set -u
probe="$1"
work=$(mktemp -d)
xvfb_pid=""
cm_pid=""
cleanup() {
    [ -n "$cm_pid" ] && kill "$cm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

# -displayfd: the server picks a free display number and tells us which.
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1
fi
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_RUNTIME_DIR="$work"
# In sanitizer builds: the session bus library of the X11 platform plugin
# keeps a buffer until exit.
echo "leak:libdbus-1.so" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
echo "display $DISPLAY"

status=0
"$probe" screen || status=1

xcompmgr >"$work/xcompmgr.log" 2>&1 &
cm_pid=$!
"$probe" composited || status=1
kill "$cm_pid" 2>/dev/null
wait "$cm_pid" 2>/dev/null
cm_pid=""

# With a window manager: the frame a dialog appears with.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
cm_pid=$!
i=0
while ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && [ $i -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
done
sleep 0.5 # until it manages new windows
if ! "$probe" framed; then
    status=1
    echo "openbox:"
    cat "$work/openbox.log"
fi
exit $status
