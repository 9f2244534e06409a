#!/bin/bash
# The card table read through the desktop's accessibility bus (AT-SPI, what a
# screen reader such as Orca reads), on a private X server and a private
# session bus: after the deal each hand is a group of its cards, the hole card
# read as face down while the dealer shows only his up card; after Hold the
# dealer's whole hand and its total.
#
# Usage: e2e_accessibility.sh <program folder>

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
PROGRAM_DIR=${1:?program folder}

# A session bus of its own, so nothing of the desktop's (or of another run's)
# accessibility bus is read; it ends with this script.
if [ -z "${VQ_A11Y_PRIVATE_BUS:-}" ]; then
    command -v dbus-run-session >/dev/null ||
        { echo "FAIL: dbus-run-session is missing (scripts/install-deps.sh)" >&2; exit 1; }
    exec dbus-run-session -- env VQ_A11Y_PRIVATE_BUS=1 bash "$0" "$@"
fi

. "$HERE/x11_helpers.sh"
# The system's Python, which the Debian package of the bindings installs into.
PYTHON=${VQ_SYSTEM_PYTHON:-/usr/bin/python3}
"$PYTHON" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (scripts/install-deps.sh)"
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"
use_work_folder vq-e2e-a11y
# The toolkit exposes its windows on the bus even without a screen reader running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

TABLE="$WORK/table.txt"
# Reads the table until a line matches every pattern given (extended regular
# expressions), for up to 20 seconds; the last reading stays in $TABLE.
wait_table() {
    local end=$((SECONDS + 20)) pattern ok
    while [ $SECONDS -lt $end ]; do
        "$PYTHON" "$HERE/read_card_table.py" 5 >"$TABLE" 2>"$WORK/reader.log"
        ok=1
        for pattern in "$@"; do
            grep -Eq "$pattern" "$TABLE" || ok=0
        done
        [ $ok = 1 ] && return 0
        sleep 0.5
    done
    return 1
}

CARD='(Ace|[2-9]|10|Jack|Queen|King) of (Clubs|Diamonds|Hearts|Spades)'

# The total the cards of a hand's line make as the game counts them: every
# card by its points, one ace as 11 where that does not go over 21.
cards_total() {
    local sum=0 ace=0 value
    for value in $(grep -oE '(Ace|[2-9]|10|Jack|Queen|King) of' <<<"$1" | cut -d' ' -f1); do
        case "$value" in
        Ace) sum=$((sum + 1)) ace=1 ;;
        Jack | Queen | King) sum=$((sum + 10)) ;;
        *) sum=$((sum + value)) ;;
        esac
    done
    [ $ace = 1 ] && [ $((sum + 10)) -le 21 ] && sum=$((sum + 10))
    echo "$sum"
}

fresh_program_folder a11y
start_x nowm "$WORK/a11y"
start_to_main_window a11y "$RUN_FOLDER" Tester
wait_table '^table: Card table$' || { cat "$WORK/reader.log" >&2; fail "no card table on the accessibility bus"; }
if grep -q '^panel' "$TABLE"; then
    cat "$TABLE" >&2
    fail "hands read before any card was dealt"
fi

# What a screen reader would speak: the notifications shown, from here on.
SPOKEN="$WORK/spoken.txt"
"$PYTHON" "$HERE/listen_announcements.py" 60 >"$SPOKEN" 2>"$WORK/listener.log" &
LISTENER=$!
for _ in $(seq 1 50); do
    grep -q '^listening$' "$SPOKEN" && break
    sleep 0.1
done
grep -q '^listening$' "$SPOKEN" || fail "the listener did not start"

click_at "$MAIN_WINDOW" 81 480 # "&Deal"
# The hole card is down, or a blackjack has turned it at once.
wait_table "^panel: You: [0-9]+ \| $CARD \| $CARD\$" \
    "^panel: Dealer( shows [0-9]+ \| face-down card|: [0-9]+ \| $CARD) \| $CARD\$" ||
    { cat "$TABLE" >&2; fail "the deal does not read as two hands"; }
log "dealt: $(tr '\n' ';' <"$TABLE")"
if grep -q '^panel: Dealer shows' "$TABLE"; then
    # What the dealer shows is his up card's worth, not his hand's.
    shown=$(sed -nE 's/^panel: Dealer shows ([0-9]+) .*/\1/p' "$TABLE")
    up=$(sed -nE 's/^panel: Dealer shows .*\| ([^ ]+) of [A-Za-z]+$/\1/p' "$TABLE")
    case "$up" in
    Ace) worth=11 ;;
    Jack | Queen | King) worth=10 ;;
    *) worth=$up ;;
    esac
    [ "$shown" = "$worth" ] || fail "the dealer shows $shown with a $up up"
    grep -Eq "^notification: Dealer: face-down card, .*, shows $shown\$" "$TABLE" ||
        fail "the deal was not announced"
    click_at "$MAIN_WINDOW" 569 480 # "H&old"
fi
wait_table "^panel: Dealer: [0-9]+( \| $CARD){2,}\$" "^panel: You: [0-9]+( \| $CARD){2,}\$" ||
    { cat "$TABLE" >&2; fail "the settled round does not read as two hands face up"; }
log "settled: $(tr '\n' ';' <"$TABLE")"
grep -q 'face-down card' "$TABLE" && fail "a card still reads face down after the round"
# The totals read are the ones the cards on the table make.
for hand in You Dealer; do
    line=$(grep -E "^panel: $hand: " "$TABLE")
    read_total=$(sed -nE "s/^panel: $hand: ([0-9]+) .*/\1/p" <<<"$line")
    [ "$read_total" = "$(cards_total "$line")" ] ||
        fail "$hand reads $read_total for cards that make $(cards_total "$line"): $line"
done

# Each card dealt was spoken with its hand, the last one the dealer's whole hand.
sleep 1
kill "$LISTENER" 2>/dev/null
wait "$LISTENER" 2>/dev/null
log "spoken: $(tr '\n' ';' <"$SPOKEN")"
grep -Eq "^You: $CARD, [0-9]+\$" "$SPOKEN" || fail "the player's first card was not spoken"
grep -Eq "^You: $CARD, $CARD, [0-9]+\$" "$SPOKEN" || fail "the player's second card was not spoken"
dealer=$(sed -nE 's/^panel: (Dealer: .*)$/\1/p' "$TABLE" | sed -E 's/ \| /, /g; s/^Dealer: ([0-9]+), (.*)$/Dealer: \2, \1/')
grep -qxF "$dealer" "$SPOKEN" || fail "the dealer's hand was not spoken as '$dealer'"
grep -Eq '^(Blackjack! |Dealer has blackjack\. |You bust\. |Dealer busts\. )?(You win \$[0-9]+|You lose \$[0-9]+|Push, no money changes hands)$' "$SPOKEN" ||
    fail "the result was not spoken"

log "passed"
