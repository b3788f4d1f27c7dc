#!/usr/bin/env bash
# Measures what the window costs while the player does nothing: starts the game under Xvfb with
# the software renderer, waits for the screen to come to rest, then reads the process's CPU time
# from /proc over a span and prints it as a share of one core.
#   scripts/idle-cpu.sh BINARY [--rest S] [--span S] [--pause] [-- GAME ARGS...]
#   --rest S   seconds to wait before measuring (balls falling, banners) (default 12)
#   --span S   seconds measured (default 20)
#   --pause    take the focus away first, so the game goes to the background (paused window)
# Prints one line: "idle-cpu <what> <percent>". Needs xvfb-run and python3.
set -euo pipefail

BIN=${1:?usage: idle-cpu.sh BINARY [--rest S] [--span S] [--pause] [-- GAME ARGS...]}
shift
REST=12
SPAN=20
PAUSE=0
while [ $# -gt 0 ]; do
  case "$1" in
    --rest) REST=$2; shift ;;
    --span) SPAN=$2; shift ;;
    --pause) PAUSE=1 ;;
    --) shift; break ;;
    *) echo "idle-cpu.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

HERE=$(cd "$(dirname "$0")" && pwd)
# The inner part runs inside the X server's session, so the game and the focus change share it.
if [ -z "${STARVEIL_IDLE_INNER:-}" ]; then
  export STARVEIL_IDLE_INNER=1
  # 1200 pixels high: the window's default size then is the design size, 640 x 960.
  exec xvfb-run -a -s "-screen 0 1280x1200x24" "$0" "$BIN" --rest "$REST" --span "$SPAN" \
    $([ "$PAUSE" = 1 ] && echo --pause) -- "$@"
fi

export SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
DATA=$(mktemp -d)
# A player who has seen the first-play tutorial: a level opens on the field, not on the help.
HEADLESS="$(dirname "$BIN")/starveil-headless"
if [ -x "$HEADLESS" ]; then
  printf 'level 1\nquit\n' | "$HEADLESS" --data-dir "$DATA" >/dev/null 2>&1 || true
fi
trap 'kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; rm -rf "$DATA"' EXIT
"$BIN" --data-dir "$DATA" --seed 1 "$@" >/dev/null 2>&1 &
PID=$!
sleep "$REST"
kill -0 "$PID" 2>/dev/null || { echo "idle-cpu.sh: the game stopped before the measure" >&2; exit 1; }
if [ "$PAUSE" = 1 ]; then
  python3 "$HERE/x-focus-away.py" Starveil
  sleep 1
fi

# utime + stime, fields 14 and 15 of /proc/PID/stat, in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$PID/stat"; }
HZ=$(getconf CLK_TCK)
t0=$(ticks)
s0=$(date +%s.%N)
sleep "$SPAN"
t1=$(ticks)
s1=$(date +%s.%N)
what=$([ "$PAUSE" = 1 ] && echo paused || echo resting)
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$HZ" -v w="$what" \
  'BEGIN { printf "idle-cpu %s %.1f\n", w, 100 * (b - a) / hz / (e - s) }'
