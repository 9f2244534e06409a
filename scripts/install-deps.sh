#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any
# is missing. As root it installs them; as another user it prints the command.
set -euo pipefail

PACKAGES=(
    g++ clang libclang-rt-14-dev cmake ninja-build pkg-config clang-format
    qt6-base-dev qt6-svg-dev libpulse-dev libjpeg62-turbo-dev libx11-dev libxext-dev libxfixes-dev
    zlib1g-dev libgtest-dev libbenchmark-dev
    xvfb xauth xdotool openbox xcompmgr x11-apps x11-utils imagemagick
    fonts-dejavu-core fonts-liberation
    kdegames-card-data-kf5 pulseaudio
    x11-utils desktop-file-utils appstream lintian dpkg-dev file man-db libxml2-utils
    locales
)

# The tests of names matched regardless of case run in a Turkish locale.
turkish_locale() {
    locale -a 2>/dev/null | grep -qix 'tr_TR.utf-\?8'
}

missing=()
for package in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

generate_turkish_locale() {
    if ! turkish_locale; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "The Turkish locale is missing; generate it with:" >&2
            echo "  sudo localedef -i tr_TR -f UTF-8 tr_TR.UTF-8" >&2
            return 1
        fi
        localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
    fi
}

if [ ${#missing[@]} -eq 0 ]; then
    generate_turkish_locale
    exit $?
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
generate_turkish_locale
