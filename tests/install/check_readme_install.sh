#!/bin/bash
# The README's install sequence as written: the play command's build (in a
# fresh build folder, without starting the game), then `cmake --install` of
# that folder, staged with DESTDIR. The install must find everything it lays
# out already built.
#
# Usage: check_readme_install.sh <source folder>

set -u
SOURCE=${1:?source folder}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-readme-install.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The shared compiler cache, when there is one, spares the fresh folder a
# full build (CMake takes the launcher from the environment).
if command -v ccache >/dev/null; then
    export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
fi
# The test runs beside others: a few compilers at a time.
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4}
VQ_BUILD_DIR="$WORK/build" bash "$SOURCE/scripts/play.sh" --build-only >"$WORK/play.log" 2>&1 ||
    fail "the play command's build failed: $(tail -5 "$WORK/play.log")"
DESTDIR="$WORK/stage" cmake --install "$WORK/build" >"$WORK/install.log" 2>&1 ||
    fail "cmake --install failed: $(tail -5 "$WORK/install.log")"

prefix="$WORK/stage/usr/local"
for program in vqblackjack vqblackjack-import-deck; do
    [ -x "$prefix/bin/$program" ] || fail "no bin/$program"
done
ls "$prefix"/lib/*/vqblackjack/vqblackjack-sound.so >/dev/null 2>&1 || fail "no sound module"
[ -d "$prefix/share/vqblackjack/Cardsets/Standard" ] || fail "no Cardsets/Standard"
ls "$prefix"/share/vqblackjack/Skins/*.skn >/dev/null 2>&1 || fail "no skins"
[ -f "$prefix/share/man/man6/vqblackjack.6.gz" ] || fail "no manual page"
ls "$prefix"/share/applications/*.desktop >/dev/null 2>&1 || fail "no launcher"
echo "the README's install sequence works"
