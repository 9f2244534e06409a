#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any
# is missing. As root it installs them; as another user it prints the command.
# When another package manager holds the lock, it waits for it (up to ten
# minutes), as a player would, instead of failing at once.
#
# Usage: install-deps.sh [--dry-run]
#   --dry-run            prints the apt-get commands instead of running them
#   VQ_DEPS_PACKAGES=... the packages to check instead of the game's own
set -euo pipefail

dry_run=0
case "${1:-}" in
"") ;;
--dry-run) dry_run=1 ;;
*)
    echo "Usage: $0 [--dry-run]" >&2
    exit 2
    ;;
esac

PACKAGES=(
    g++ clang libclang-rt-14-dev cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n libpulse-dev libjpeg62-turbo-dev libx11-dev libxext-dev libxfixes-dev
    zlib1g-dev libgtest-dev libbenchmark-dev
    xvfb xauth xdotool openbox xcompmgr x11-apps x11-utils imagemagick
    fonts-dejavu-core fonts-liberation
    kdegames-card-data-kf5 pulseaudio dbus-x11
    dbus-daemon at-spi2-core python3-pyatspi
    x11-utils desktop-file-utils appstream lintian dpkg-dev file man-db libxml2-utils
    locales
)
if [ -n "${VQ_DEPS_PACKAGES:-}" ]; then
    read -r -a PACKAGES <<<"$VQ_DEPS_PACKAGES"
fi

# The tests of names matched regardless of case run in a Turkish locale; the
# game in German is played in a German one.
TEST_LOCALES=(tr_TR de_DE)
has_locale() {
    locale -a 2>/dev/null | grep -qix "$1.utf-\?8"
}

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

generate_test_locales() {
    local name
    for name in "${TEST_LOCALES[@]}"; do
        has_locale "$name" && continue
        if [ "$(id -u)" -ne 0 ]; then
            echo "The locale $name.UTF-8 is missing; generate it with:" >&2
            echo "  sudo localedef -i $name -f UTF-8 $name.UTF-8" >&2
            echo "(only the tests in that locale need it)" >&2
            continue
        fi
        localedef -i "$name" -f UTF-8 "$name.UTF-8"
    done
}

if [ ${#missing[@]} -eq 0 ]; then
    generate_test_locales
    exit $?
fi

LOCK_WAIT=600 # seconds
APT=(apt-get -o "DPkg::Lock::Timeout=$LOCK_WAIT")

# The process that holds the package manager's lock (dpkg and apt take it with
# fcntl), or nothing when it is free.
lock_holder() {
    perl -e 'use Fcntl; open(my $f, "<", $ARGV[0]) or exit 0;
        my $l = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 0, 0);
        fcntl($f, F_GETLK, $l) or exit 0;
        my ($type, $whence, $start, $len, $pid) = unpack("s s x4 q q i x4", $l);
        print $pid if $type != F_UNLCK;' /var/lib/dpkg/lock-frontend 2>/dev/null || true
}

run_apt() {
    local holder
    holder=$(lock_holder)
    if [ -n "$holder" ]; then
        echo "Waiting for the package manager's lock, held by process $holder" \
            "(up to $((LOCK_WAIT / 60)) minutes)..." >&2
    fi
    if [ $dry_run -eq 1 ]; then
        echo "${APT[*]} $*"
    else
        "${APT[@]}" "$@"
    fi
}

if [ "$(id -u)" -ne 0 ] && [ $dry_run -eq 0 ]; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo ${APT[*]} update && sudo ${APT[*]} install -y ${missing[*]}" >&2
    exit 1
fi

if [ $dry_run -eq 1 ]; then echo "Would install: ${missing[*]}"; else echo "Installing: ${missing[*]}"; fi
export DEBIAN_FRONTEND=noninteractive
run_apt update -qq
run_apt install -y -qq --no-install-recommends "${missing[@]}"
[ $dry_run -eq 1 ] || generate_test_locales
