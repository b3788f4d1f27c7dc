#!/usr/bin/env bash
# Builds the Release tree and starts the game. Arguments after "--" go to the game, e.g.
#   ./play.sh -- --level 3
# Without a display (no DISPLAY and no WAYLAND_DISPLAY, or no window could be opened) it says
# so and lets the greedy bot play level 1 headless instead, printing how it went.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
. scripts/toolchain.sh

BUILD=build/release
JOBS=${STARVEIL_JOBS:-$(nproc 2>/dev/null || echo 2)}
starveil_configure "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DSTARVEIL_TESTS=OFF -DSTARVEIL_BENCH=OFF >/dev/null
# Everything, the windowed game and the headless driver among it.
cmake --build "$BUILD" -j "$JOBS"

[ "${1:-}" = "--" ] && shift

# The bot on level 1 (or the level given) in the headless driver, its line and a readable one.
play_headless() {
  local line
  if [ ! -x "$BUILD/apps/starveil-headless" ]; then
    echo "The headless driver is not built either (apps/starveil-headless is missing)." >&2
    exit 1
  fi
  line=$("$BUILD/apps/starveil-headless" --bot greedy --level 1 "$@" 2>/dev/null | tail -n 1) || true
  [ -n "$line" ] || { echo "The bot gave no result." >&2; exit 1; }
  echo "$line"
  field() { sed -n "s/.*\"$1\":\\([^,}]*\\).*/\\1/p" <<<"$line"; }
  case "$(field result)" in
    2) outcome="won" ;;
    1) outcome="failed" ;;
    *) outcome="unfinished" ;;
  esac
  echo "Level $(field level): $outcome, score $(field score), $(field stars) stars," \
    "$(field moves) moves, $(field seconds) s of game time."
  exit 0
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display (neither DISPLAY nor WAYLAND_DISPLAY is set): the bot plays level 1 headless instead."
  play_headless "$@"
fi

# Only the drivers of a real display: otherwise SDL may settle for one nobody can see, and the
# game would run on with no window.
if [ -z "${SDL_VIDEODRIVER:-}" ]; then
  drivers=""
  [ -n "${WAYLAND_DISPLAY:-}" ] && drivers="wayland"
  [ -n "${DISPLAY:-}" ] && drivers="${drivers:+$drivers,}x11"
  export SDL_VIDEODRIVER="$drivers"
fi

if [ -x "$BUILD/apps/starveil" ]; then
  err=$(mktemp)
  trap 'rm -f "$err"' EXIT
  set +e
  # The game's standard error shows as it comes and is kept to read the reason it stopped.
  { "$BUILD/apps/starveil" "$@" 2>&1 1>&3 | tee "$err" >&2; } 3>&1
  rc=${PIPESTATUS[0]}
  set -e
  if [ "$rc" -ne 0 ] && grep -q "no display to open a window on" "$err"; then
    echo "No window could be opened on this display: the bot plays level 1 headless instead."
    play_headless "$@"
  fi
  exit "$rc"
fi
echo "The game binary is not built yet (apps/starveil is missing)." >&2
exit 1
