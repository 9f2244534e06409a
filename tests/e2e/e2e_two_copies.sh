#!/bin/bash
# Two copies of the game at once, as a second click on the launcher gives: both
# start on one program folder, each plays a round, the first is closed, then
# the second. Neither may lose the other's result: the hi-score file holds the
# three results it was seeded with and both players', the statistics count the
# seeded rounds and both copies' rounds, and the temporary files that killed
# saves left beside them are gone.
#
# Usage: e2e_two_copies.sh <program folder>

set -u
HERE=$(cd "$(dirname "$0")" && pwd)
. "$HERE/x11_helpers.sh"

PROGRAM_DIR=${1:?program folder}
[ -x "$PROGRAM_DIR/VQBlackJack" ] || fail "no program in $PROGRAM_DIR"
use_work_folder vq-e2e-two
# Both copies are stopped however the script ends, not only the one in GAME_PID.
A_PID="" B_PID=""
stop_both_copies() {
    local status=$? pid
    for pid in $A_PID $B_PID; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    (exit $status)
    cleanup_work_folder
}
trap stop_both_copies EXIT

MODE=wm # the window manager gives the focus to the copy clicked
SEEDED_ROUNDS=7

# Three results, all below any cash a single round leaves, so both players enter.
seed_files() {
    local folder=$1
    printf '[Rank 1]\r\nScore=50\r\nName=Ann\r\n[Rank 2]\r\nScore=40\r\nName=Bob\r\n' \
        >"$folder/Topscores.scr"
    printf '[Rank 3]\r\nScore=30\r\nName=Cy\r\n' >>"$folder/Topscores.scr"
    {
        echo "VQBlackJack statistics 1"
        printf '%s\n' "rounds $SEEDED_ROUNDS" "won 3" "lost 4" "pushed 0" "blackjacks 0" \
            "busts 0" "doubledowns 0" "doubledownnet 0" "net -40" "bestcash 100" \
            "longeststreak 1" "streak 0" "advisedplays 0" "bestplays 0"
        echo "history 110 100 90 80 90 80 60"
    } >"$folder/Statistics.txt"
    # Left by copies killed in the middle of a save.
    echo "half a list" >"$folder/Topscores.scr.tmp-k1lled"
    echo "half the figures" >"$folder/Statistics.txt.tmp-k1lled"
}

rounds_in_file() {
    sed -n 's/^rounds //p' "$1/Statistics.txt"
}

# Deals a round in the copy whose main window is given, holds, and waits until
# its save has reached the statistics file with the rounds expected.
play_round() {
    local who=$1 main=$2 folder=$3 expected=$4
    click_at "$main" 81 480 # "&Deal"
    wait_cards_dealt "$main" 20 || fail "$who: no cards dealt"
    sleep 2                  # the rest of the deal
    click_at "$main" 569 480 # "H&old" (after a blackjack the round is over already)
    end=$((SECONDS + 15))
    while [ $SECONDS -lt $end ] && [ "$(rounds_in_file "$folder")" != "$expected" ]; do
        sleep 0.2
    done
    [ "$(rounds_in_file "$folder")" = "$expected" ] ||
        fail "$who: the statistics file counts $(rounds_in_file "$folder") rounds, not $expected"
    log "$who: round played, $expected rounds in the file"
}

fresh_program_folder two
FOLDER=$RUN_FOLDER
seed_files "$FOLDER"
# A screen wide enough for the two main windows side by side, so that every
# click reaches the copy it is meant for.
start_x "$MODE" "$WORK/two" 1400x768

log "copy A starts"
start_to_main_window A "$FOLDER" Alpha
A_PID=$GAME_PID A_MAIN=$MAIN_WINDOW
[ ! -e "$FOLDER/Topscores.scr.tmp-k1lled" ] && [ ! -e "$FOLDER/Statistics.txt.tmp-k1lled" ] ||
    fail "the start-up left the temporary files of killed saves"

log "copy B starts"
start_game "$FOLDER" "$WORK/two/runtime-b"
B_PID=$GAME_PID
answer_name_window B Bravo
B_MAIN=""
end=$((SECONDS + 30))
while [ -z "$B_MAIN" ] && [ $SECONDS -lt $end ]; do
    B_MAIN=$(xdotool search --onlyvisible --pid "$B_PID" --name "^Velquarro BlackJack\$" 2>/dev/null |
        grep -vx "$A_MAIN" | head -1)
    [ -n "$B_MAIN" ] || sleep 0.2
done
[ -n "$B_MAIN" ] || fail "B: no main window"
xdotool windowmove "$A_MAIN" 0 100
xdotool windowmove "$B_MAIN" 720 100
sleep 1
eval "$(xdotool getwindowgeometry --shell "$A_MAIN")"
a_x=$X
eval "$(xdotool getwindowgeometry --shell "$B_MAIN")"
[ $((X - a_x)) -ge $MAIN_W ] || fail "the two main windows overlap (at x $a_x and $X)"

play_round A "$A_MAIN" "$FOLDER" $((SEEDED_ROUNDS + 1))
play_round B "$B_MAIN" "$FOLDER" $((SEEDED_ROUNDS + 2))

log "closing A, then B"
# Play -> Exit: the click gives the copy the focus, whichever had it.
GAME_PID=$A_PID
close_game nowm "$A_MAIN"
grep -q "^Name=Alpha" "$FOLDER/Topscores.scr" || fail "A: Alpha is not in Topscores.scr"
GAME_PID=$B_PID
close_game nowm "$B_MAIN"

names=$(sed -n 's/^Name=//p' "$FOLDER/Topscores.scr" | tr -d '\r' | sort | tr '\n' ' ')
[ "$names" = "Alpha Ann Bob Bravo Cy " ] || fail "Topscores.scr names: $names"
[ "$(rounds_in_file "$FOLDER")" = $((SEEDED_ROUNDS + 2)) ] ||
    fail "Statistics.txt counts $(rounds_in_file "$FOLDER") rounds after both closed"
history=$(sed -n 's/^history //p' "$FOLDER/Statistics.txt" | wc -w)
[ "$history" = $((SEEDED_ROUNDS + 2)) ] || fail "Statistics.txt holds $history cash values"
leftover=$(find "$FOLDER" -maxdepth 1 -name '*.tmp-*' | wc -l)
[ "$leftover" = 0 ] || fail "$leftover temporary files are left"
log "both results kept: $names; $((SEEDED_ROUNDS + 2)) rounds"
echo "e2e passed: two copies"
