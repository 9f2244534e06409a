#!/bin/bash
# The Debian package: built with CPack from the build folder, holding the
# installed files and nothing of the build or the tests, its dependencies
# found from the binary, and lintian reporting no errors.
#
# Usage: check_package.sh <build folder>

set -u
BUILD=${1:?build folder}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-package.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

(cd "$BUILD" && cpack -G DEB -B "$WORK" >"$WORK/cpack.log" 2>&1) ||
    fail "cpack failed: $(tail -5 "$WORK/cpack.log")"
deb=$(ls "$WORK"/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || fail "no package"
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "the dependencies miss Qt: $(dpkg-deb -f "$deb" Depends)"
# The sound module is loaded at run time, so only its own scan finds the sound
# server's client library.
dpkg-deb -f "$deb" Depends | grep -q libpulse0 ||
    fail "the dependencies miss the sound module's libpulse0: $(dpkg-deb -f "$deb" Depends)"
dpkg-deb -c "$deb" | awk '{ print $6 }' >"$WORK/files"
grep -q '^./usr/bin/vqblackjack$' "$WORK/files" || fail "no usr/bin/vqblackjack in the package"
grep -q '^./usr/lib/.*/vqblackjack/vqblackjack-sound\.so$' "$WORK/files" || fail "no sound module in the package"
grep -Ei 'test|bench|CMakeFiles|\.a$|\.o$' "$WORK/files" && fail "build or test files in the package"
lintian --fail-on error "$deb" || fail "lintian reports errors"
echo "package passed: $(basename "$deb")"
