#!/bin/bash
# What `cmake --install` lays out for the desktop: the launcher and the
# AppStream metadata pass their validators (in every language the game has),
# the translations lie where the installed game looks, every icon size is a PNG of that
# size, the scalable icon is well-formed SVG, and the manual page formats and
# names every file the game keeps for the player.
#
# Usage: check_install.sh <build folder>

set -u
BUILD=${1:?build folder}
WORK=$(mktemp -d "${TMPDIR:-/tmp}/vq-install.XXXXXX")
trap 'rm -rf "$WORK"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

DESTDIR="$WORK" cmake --install "$BUILD" --prefix /usr >/dev/null || fail "cmake --install failed"
share="$WORK/usr/share"
id=$(basename "$share"/applications/*.desktop .desktop)
[ -x "$WORK/usr/bin/vqblackjack" ] || fail "no usr/bin/vqblackjack"
for folder in Cardsets/Standard Skins; do
    [ -d "$share/vqblackjack/$folder" ] || fail "no share/vqblackjack/$folder"
done
[ -f "$share/vqblackjack/README.md" ] || fail "no README"

desktop-file-validate "$share/applications/$id.desktop" || fail "the launcher does not validate"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream metadata does not validate"
grep -q "^Icon=$id\$" "$share/applications/$id.desktop" || fail "the launcher names another icon"
# The game's languages: their translations where the installed game looks, the
# launcher's and the software centre's words in each.
for language in de fr es; do
    [ -s "$share/vqblackjack/translations/vqblackjack_$language.qm" ] ||
        fail "no $language translation in share/vqblackjack/translations"
    for key in Name Comment; do
        grep -q "^$key\[$language\]=" "$share/applications/$id.desktop" ||
            fail "the launcher has no $key[$language]"
    done
    grep -q "<summary xml:lang=\"$language\">" "$share/metainfo/$id.metainfo.xml" ||
        fail "the AppStream metadata has no $language summary"
done

for size in 16 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$id.png"
    [ -f "$png" ] || fail "no $size pixel icon"
    got=$(identify -format '%m %wx%h' "$png") || fail "$png does not read"
    [ "$got" = "PNG ${size}x${size}" ] || fail "$png is $got"
done
svg="$share/icons/hicolor/scalable/apps/$id.svg"
xmllint --noout "$svg" || fail "the scalable icon is not well-formed"
grep -q '<svg' "$svg" || fail "the scalable icon is no SVG"

man -l "$share/man/man6/vqblackjack.6.gz" 2>&1 >/dev/null | grep . && fail "the manual page has errors"
# Every file the game keeps for the player is in the page's FILES.
files=$(MANWIDTH=200 man -l "$share/man/man6/vqblackjack.6.gz" 2>/dev/null | sed -n '/^FILES/,/^[A-Z]/p')
for kept in Settings.ini Topscores.scr Statistics.txt Decisions.txt '$XDG_CACHE_HOME/vqblackjack/Cardsets' \
    '~/.cache/vqblackjack/Cardsets/'; do
    grep -qF "$kept" <<<"$files" || fail "the manual page's FILES do not name $kept"
done
echo "install layout passed ($id)"
