#!/usr/bin/env bash
# Measures the window's launch: starts the game under Xvfb with the software renderer and empty
# saves, lets it draw the first frame of its first scene (STARVEIL_LAUNCH_TIMING=1 makes it stop
# there) and prints the seconds from the window's opening to that frame, the best of the runs.
#   scripts/launch-time.sh BINARY [--runs N] [-- GAME ARGS...]     (default 3 runs)
# Prints one line: "launch-window SECONDS", or "launch-window - REASON" when it cannot measure;
# exits with the game's status when the game fails, 1 when it drew no first frame.
set -euo pipefail

BIN=${1:?usage: launch-time.sh BINARY [--runs N] [-- GAME ARGS...]}
shift
RUNS=3
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) RUNS=$2; shift ;;
    --) shift; break ;;
    *) echo "launch-time.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "launch-window - xvfb-run is missing"
  exit 0
fi
export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
best=""
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
for _ in $(seq "$RUNS"); do
  rm -rf "$WORK/saves"
  # 1130 pixels high: the window's first size then is the design size, 640 x 960.
  status=0
  STARVEIL_LAUNCH_TIMING=1 xvfb-run -a -s "-screen 0 1280x1130x24" \
    "$BIN" --data-dir "$WORK/saves" "$@" >"$WORK/out" 2>"$WORK/err" || status=$?
  # The game's own failure is this script's: its status passes on, its last words with it.
  if [ "$status" -ne 0 ]; then
    echo "launch-window - the game exited with $status"
    tail -n 40 "$WORK/err" >&2
    exit "$status"
  fi
  line=$(grep -m1 '^launch-window ' "$WORK/out" || true)
  seconds=${line#launch-window }
  if [ -z "$line" ]; then
    echo "launch-window - the game drew no first frame"
    exit 1
  fi
  if [ -z "$best" ] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$seconds; fi
done
echo "launch-window $best"
