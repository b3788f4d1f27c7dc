#!/usr/bin/env bash
# Rewrites the golden screenshots (tests/data/golden/) from this tree's shots. The tests only read
# the goldens: a shot that does not match its golden, or has none, is left in
# build/debug-asan/golden-actual/. This runs ./test.sh (CTest arguments pass on, e.g. -R Dialog),
# copies every such shot over its golden and names each file it changed or added; after a whole
# run it also names the goldens no test compared. Look at every changed picture before committing.
#   scripts/update-goldens.sh [CTEST ARGS...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=build/debug-asan
GOLDEN=tests/data/golden
LOG=$BUILD/update-goldens.log
mkdir -p "$BUILD"
rm -rf "$BUILD/golden-actual" "$BUILD/golden-diff" "$BUILD/golden-seen"
# The run fails while any golden is stale: that is what is being mended here.
./test.sh "$@" >"$LOG" 2>&1 || true
if [ ! -d "$BUILD/golden-seen" ]; then
  tail -n 30 "$LOG"
  echo "update-goldens: no test compared a shot (did the build fail?); the run: $LOG" >&2
  exit 1
fi
echo "the run: $(grep -E '^Summary:' "$LOG" || echo 'no summary') (log: $LOG)"

written=0
for shot in "$BUILD"/golden-actual/*.png; do
  [ -e "$shot" ] || continue
  golden=$GOLDEN/$(basename "$shot")
  if [ -e "$golden" ]; then echo "changed: $golden"; else echo "added:   $golden"; fi
  cp "$shot" "$golden"
  written=$((written + 1))
done
if [ $# -eq 0 ]; then
  for golden in "$GOLDEN"/*.png; do
    [ -e "$BUILD/golden-seen/$(basename "$golden" .png)" ] || echo "not compared by any test: $golden"
  done
fi
echo "$written golden(s) written; ./test.sh should now pass"
