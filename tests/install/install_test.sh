#!/usr/bin/env bash
# Installs the build tree into a temporary prefix (through DESTDIR, as a package build does),
# runs the installed headless driver from outside the build tree and checks what it answers, and
# validates the installed desktop entry, AppStream metainfo and man pages.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The prefix the tree was configured with: the menu entry names the game there.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
DESTDIR="$stage" cmake --install "$build" >/dev/null
prefix="$stage$configured"
id=example.starveil.Starveil
for f in games/starveil games/starveil-headless share/starveil/level/levels.xml \
         share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/starveil.6.gz share/man/man6/starveil-headless.6.gz \
         share/doc/starveil/copyright; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
for size in 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$icon" | grep -q "$size x $size" || fail "icon $size: $(file "$icon")"
done
[ "$(ls "$prefix/share/starveil/desktop")" = icon_64.png ] ||
  fail "the baker's desktop icons were installed as game resources: $(ls "$prefix/share/starveil/desktop")"
[ -e "$prefix/share/starveil/map/level_points.txt" ] && fail "the baker's level points were installed"
grep -qx "Exec=$configured/games/starveil" "$prefix/share/applications/$id.desktop" ||
  fail "Exec does not name the installed binary"
grep -qx "StartupWMClass=$id" "$prefix/share/applications/$id.desktop" || fail "no StartupWMClass"
if find "$prefix" -type d ! -perm 755 | grep -q .; then fail "folders not 755: $(find "$prefix" -type d ! -perm 755)"; fi

# From outside the build tree: the installed binary must find the installed resources.
cd /
"$prefix/games/starveil-headless" --version | grep -qx "starveil-headless [0-9.]*" || fail "no --version"
help=$(STARVEIL_RESOURCES= "$prefix/games/starveil-headless" --help)
grep -q "Using: $prefix/share/starveil" <<<"$help" || fail "the installed driver does not use its own resources"
answers=$(printf 'level 1\nseconds 2\ndump\n' | "$prefix/games/starveil-headless" --seed 7)
[ "$(grep -c '"ok":true' <<<"$answers")" -eq 3 ] || fail "answers: $answers"
grep -q '"scene":"GameScene"' <<<"$answers" || fail "no game scene in: $answers"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

# Every option the binaries list stands in their man page exactly once, as an entry of its own.
check_man() {
  local binary=$1 page=$2 option entries
  for option in $("$prefix/games/$binary" --help | grep -oE '^  (-h, )?--[a-z-]+' | grep -oE -- '--[a-z-]+'); do
    entries=$(grep -cE "^\.B[IR]? +(.*, \" +)?$(sed 's/-/\\\\-/g' <<<"$option")( |\"|$)" "$source/packaging/linux/$page" || true)
    [ "$entries" -eq 1 ] || fail "$page describes $option $entries times"
  done
  grep -qE '^\.BR \\-h ' "$source/packaging/linux/$page" || fail "$page does not describe -h"
}
check_man starveil starveil.6
check_man starveil-headless starveil-headless.6
echo "installed and ran from $prefix"
