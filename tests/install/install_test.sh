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

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null
prefix="$stage/usr"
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
[ -e "$prefix/share/starveil/desktop" ] && fail "the baker's desktop icons were installed as game resources"
grep -qx "Exec=/usr/games/starveil" "$prefix/share/applications/$id.desktop" || fail "Exec does not name the installed binary"

# From outside the build tree: the installed binary must find the installed resources.
cd /
help=$("$prefix/games/starveil-headless" --help)
grep -q "Using: $prefix/share/starveil" <<<"$help" || fail "the installed driver does not use its own resources"
answers=$(printf 'level 1\nseconds 2\ndump\n' | "$prefix/games/starveil-headless" --seed 7)
[ "$(grep -c '"ok":true' <<<"$answers")" -eq 3 ] || fail "answers: $answers"
grep -q '"scene":"GameScene"' <<<"$answers" || fail "no game scene in: $answers"

desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
  fail "$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml")"

# Every option the binaries list is in their man page.
check_man() {
  local binary=$1 page=$2 option
  for option in $("$prefix/games/$binary" --help | grep -oE '^  --[a-z-]+' | tr -d ' '); do
    grep -q -- "$(sed 's/-/\\\\-/g' <<<"$option")" "$source/packaging/linux/$page" ||
      fail "$page does not describe $option"
  done
}
check_man starveil starveil.6
check_man starveil-headless starveil-headless.6
echo "installed and ran from $prefix"
