#!/bin/bash
# scripts/install-deps.sh with another package manager holding the lock: it
# says so and runs apt-get with a lock timeout for the update and the install,
# so that they wait instead of failing at once. Safe on a machine where
# everything is installed: the script only prints its commands (--dry-run),
# and the live check runs `apt-get check`, which takes the lock and changes
# nothing.
#
# Usage: check_deps_lock.sh <source folder>

set -u
SOURCE=${1:?source folder}
LOCK=/var/lib/dpkg/lock-frontend
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

HOLDER=""
trap '[ -n "$HOLDER" ] && kill "$HOLDER" 2>/dev/null' EXIT
# Holds the lock as apt and dpkg take it (fcntl; flock would not keep them
# out) for some seconds; prints "held" once it has it.
hold_lock() {
    perl -e 'use Fcntl; $| = 1;
        open(my $f, "+<", $ARGV[0]) or die "open: $!";
        my $lock = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 0, 0);
        fcntl($f, F_SETLKW, $lock) or die "lock: $!";
        print "held\n"; sleep $ARGV[1];' "$LOCK" "$1" &
}

# A package surely missing, so the script has something to do.
plan() {
    VQ_DEPS_PACKAGES="bash vq-no-such-package" bash "$SOURCE/scripts/install-deps.sh" --dry-run 2>&1
}

out=$(plan) || fail "the dry run failed: $out"
for command in update install; do
    echo "$out" | grep -q "^apt-get -o DPkg::Lock::Timeout=[1-9][0-9]* $command" ||
        fail "apt-get $command does not wait for the lock: $out"
done
echo "$out" | grep -q "install .*vq-no-such-package" || fail "the missing package is not installed: $out"
echo "$out" | grep -q " bash" && fail "an installed package is installed again: $out"

if [ "$(id -u)" -ne 0 ] || [ ! -w "$LOCK" ]; then
    echo "the lock is not ours to hold here: checked the commands only"
    exit 0
fi
coproc HOLD { hold_lock 3; wait; }
HOLDER=$HOLD_PID
read -r -t 10 line <&"${HOLD[0]}" && [ "$line" = held ] || fail "could not hold the lock"
out=$(plan)
echo "$out" | grep -q "^Waiting for the package manager's lock, held by process" ||
    fail "the script does not say it waits: $out"
# Without the wait, apt gives up at once; with the script's options it waits
# for the lock to be free.
apt-get -qq check >/dev/null 2>&1 && fail "apt-get got a lock that is held"
options=$(echo "$out" | sed -n 's/^apt-get \(.*\) update.*/\1/p')
# shellcheck disable=SC2086 # the options are words
apt-get $options -qq check || fail "apt-get with the script's options did not wait for the lock"
echo "install-deps.sh waits for the package manager's lock"
