#!/bin/bash
# The game in the desktop's language: the same seeded game played in English
# and with LANG=de_DE.UTF-8, under a private X server and a session bus of its
# own. In German the windows' titles, the buttons and the round's result line
# read in German (through the accessibility bus, as a screen reader reads
# them), and the hi-score file and the statistics are byte for byte the
# English run's.
#
# Usage: e2e_language.sh <program folder> <seeded program>

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

# One language's run, inside a session bus of its own (an accessibility bus
# outlives the X server it served): plays it in $WORK/<language>.
if [ "${1:-}" = "--play" ]; then
    PROGRAM_DIR=$5
    SEEDED=$6
    WORK=$7
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
    PLAY_MODE=1
fi

# Plays one seeded round in a language: the name typed, Deal, Hold, then the
# game closed from the Hi Scores window, whose title is the language's.
play() {
    local language=$1 lang=$2 scores_title=$3
    fresh_program_folder "$language"
    cp "$SEEDED" "$RUN_FOLDER/VQBlackJack"
    start_x nowm "$WORK/$language"
    start_game "$RUN_FOLDER" "$WORK/$language/runtime" -u LANGUAGE -u LC_ALL -u LC_MESSAGES \
        LANG="$lang"
    find_window "Velquarro BlackJack" $NAME_W $NAME_H 60 >/dev/null || fail "$language: no name window"
    sleep 0.5
    answer_name_window_by_keys "$language" Lena
    local main=$MAIN_WINDOW
    xdotool key ctrl+d
    wait_cards_dealt "$main" || fail "$language: Ctrl+D dealt no cards"
    sleep 3
    xdotool key ctrl+o # hold (nothing after a blackjack)
    sleep 4
    /usr/bin/python3 "$HERE/atspi_names.py" --dump >"$WORK/$language/names.txt" 2>&1 ||
        fail "$language: the main window read badly: $(cat "$WORK/$language/names.txt")"
    quit_by_keys "$language" "$scores_title"
    stop_x
}

if [ -n "${PLAY_MODE:-}" ]; then
    play "$2" "$3" "$4"
    exit 0
fi

PROGRAM_DIR=${1:?program folder}
SEEDED=${2:?seeded program}
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"
[ -x "$SEEDED" ] || fail "no seeded program $SEEDED"
command -v dbus-run-session >/dev/null || fail "dbus-run-session is missing (dbus)"
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || fail "python3-pyatspi is missing"
locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' ||
    fail "the locale de_DE.UTF-8 is missing (scripts/install-deps.sh generates it)"
use_work_folder vq-e2e-language
for run in "en C.UTF-8 Hi Scores" "de de_DE.UTF-8 Bestenliste"; do
    read -r language lang title <<<"$run"
    dbus-run-session -- bash "$0" --play "$language" "$lang" "$title" "$PROGRAM_DIR" "$SEEDED" \
        "$WORK" || fail "the $language run failed"
done
english=$WORK/en/VQBlackJack
german=$WORK/de/VQBlackJack
names=$WORK/de/names.txt
for button in Geben Karte Verdoppeln Stehen; do
    grep -qx "push button: $button" "$names" || fail "no button reads \"$button\": $(cat "$names")"
done
grep -qx "push button: Deal" "$names" && fail "the German game has an English Deal button"
grep -qx "frame: Velquarro BlackJack" "$names" || fail "the main window's title is not read"
result=$(grep -Ex 'label: (Lena gewinnt!|Bank gewinnt!|Gleichstand!)' "$names") ||
    fail "no German result line: $(cat "$names")"
grep -Eqx 'label: Letzte Hand: .*' "$names" || fail "no German last-hand line"
grep -Eqx 'label: (Lena wins!|Dealer wins!|Push - No Wins!)' "$WORK/en/names.txt" ||
    fail "no English result line in the English run"
log "German result line: ${result#label: }"

cmp "$english/Topscores.scr" "$german/Topscores.scr" ||
    fail "the hi-score file differs between English and German"
grep -q '^Name=Lena' "$german/Topscores.scr" || fail "the German result is not in the list"
if [ -e "$english/Statistics.txt" ]; then
    cmp "$english/Statistics.txt" "$german/Statistics.txt" ||
        fail "the statistics differ between English and German"
fi
log "language: passed"
