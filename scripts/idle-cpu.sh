#!/usr/bin/env bash
# Measures what the window costs while the player does nothing: starts the game under Xvfb,
# waits for the screen to come to rest, then reads the process's CPU time from /proc over a span
# and prints it as a share of one core, and the process's peak resident memory.
#   scripts/idle-cpu.sh BINARY [--renderer R] [--map] [--pause] [--rest S] [--span S]
#                              [--screen WxH] [--display N] [-- GAME ARGS...]
#   --renderer R  default: SDL's own choice of renderer (what a player gets; under Xvfb the GL
#                 driver is Mesa's software rasteriser), or software, or any SDL_RENDER_DRIVER
#                 name (opengl, opengles2) (default: default)
#   --map         the level map at rest: the title's play button is clicked, as a player would
#   --pause       take the focus away first, so the game goes to the background (paused window)
#   --rest S      seconds to wait before measuring (balls falling, banners) (default 12)
#   --span S      seconds measured (default 20)
#   --screen WxH  the X screen (default 1280x1130: the window's first size is then 640 x 960)
#   --display N   the X server's number (default: the first free one)
# Prints "idle-cpu <what> <percent>" and "idle-rss <what> <MB>", <what> being resting, paused or
# map. Needs xvfb-run and python3.
set -euo pipefail

BIN=${1:?usage: idle-cpu.sh BINARY [--renderer R] [--map] [--pause] [--rest S] [--span S] [-- GAME ARGS...]}
shift
REST=12
SPAN=20
PAUSE=0
MAP=0
RENDERER=default
SCREEN=1280x1130
DISPLAY_NUM=""
while [ $# -gt 0 ]; do
  case "$1" in
    --rest) REST=$2; shift ;;
    --span) SPAN=$2; shift ;;
    --pause) PAUSE=1 ;;
    --map) MAP=1 ;;
    --renderer) RENDERER=$2; shift ;;
    --screen) SCREEN=$2; shift ;;
    --display) DISPLAY_NUM=$2; shift ;;
    --) shift; break ;;
    *) echo "idle-cpu.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

HERE=$(cd "$(dirname "$0")" && pwd)
# The inner part runs inside the X server's session, so the game and the focus change share it.
if [ -z "${STARVEIL_IDLE_INNER:-}" ]; then
  export STARVEIL_IDLE_INNER=1
  server=(-a)
  [ -n "$DISPLAY_NUM" ] && server=(-n "$DISPLAY_NUM")
  exec xvfb-run "${server[@]}" -s "-screen 0 ${SCREEN}x24" "$0" "$BIN" --rest "$REST" --span "$SPAN" \
    --renderer "$RENDERER" $([ "$PAUSE" = 1 ] && echo --pause) $([ "$MAP" = 1 ] && echo --map) -- "$@"
fi

export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
if [ "$RENDERER" = default ]; then unset SDL_RENDER_DRIVER; else export SDL_RENDER_DRIVER=$RENDERER; fi
DATA=$(mktemp -d)
# A player who has seen the first-play tutorial: a level opens on the field, not on the help.
# For the map, one who also took today's award and the new player's gift, so no box is up.
HEADLESS="$(dirname "$BIN")/starveil-headless"
if [ -x "$HEADLESS" ]; then
  script='level 1\nquit\n'
  [ "$MAP" = 1 ] && script='level 1\nlaunch\nmessage ok\npress playgame\nframes 3\nmessage ok\nframes 3\nquit\n'
  printf "$script" | "$HEADLESS" --data-dir "$DATA" >/dev/null 2>&1 || true
fi
trap 'kill "$PID" 2>/dev/null || true; wait "$PID" 2>/dev/null || true; rm -rf "$DATA"' EXIT
"$BIN" --data-dir "$DATA" --seed 1 "$@" >/dev/null 2>&1 &
PID=$!
if [ "$MAP" = 1 ]; then
  # The title's play button: the middle of the window, 385 of its 960 pixels down.
  sleep 3
  python3 "$HERE/x-click.py" Starveil 0.5 0.401
fi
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
peak=$(awk '/^VmHWM:/ { print $2 }' "/proc/$PID/status")
what=resting
[ "$MAP" = 1 ] && what=map
[ "$PAUSE" = 1 ] && what=paused
awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$HZ" -v w="$what" -v kb="$peak" \
  'BEGIN { printf "idle-cpu %s %.1f\nidle-rss %s %.0f\n", w, 100 * (b - a) / hz / (e - s), w, kb / 1024 }'
