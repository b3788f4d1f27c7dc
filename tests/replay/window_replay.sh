#!/usr/bin/env bash
# A level played in a real window with outside mouse clicks (xdotool under Xvfb) at 30 frames a
# second and recorded, then replayed headless and as a film in the window at 144 frames a second:
# the same result, score and moves each time. Then a damaged replay is refused, naming the file.
# Usage: window_replay.sh BUILD_DIR (needs xvfb-run and xdotool; run under xvfb-run by CTest).
set -euo pipefail
BUILD=$1
GAME=$BUILD/apps/starveil
DRIVER=$BUILD/apps/starveil-headless
WORK=$(mktemp -d "${TMPDIR:-/tmp}/starveil-replay-test-XXXXXX")
PIDS=()
cleanup() {
  for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$WORK"
}
trap cleanup EXIT
export SDL_AUDIODRIVER=dummy

# The window of process $1, once it is mapped.
window_of() {
  local id=""
  for _ in $(seq 1 100); do
    # (bounded: --sync alone waits for ever on a game that died before its window)
    id=$(timeout 2 xdotool search --sync --onlyvisible --pid "$1" --name Starveil 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    kill -0 "$1" 2>/dev/null || break
    sleep 0.2
  done
  echo "$id"
}

# A click at a share of the window's width and height (the window may be any size).
click() {
  local win=$1 fx=$2 fy=$3 w h
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" "$(awk -v f="$fx" -v w="$WIDTH" 'BEGIN{printf "%d", f*w}')" \
    "$(awk -v f="$fy" -v h="$HEIGHT" 'BEGIN{printf "%d", f*h}')" click 1
}

# The fields every run must agree on.
summary() { sed -E 's/.*"result":([0-9]+),"score":([0-9]+),"stars":([0-9]+),"moves":([0-9]+).*/result \1 score \2 stars \3 moves \4/'; }

# 1. Play: a fresh player's first level opens the help (closed with its button), then beads.
"$GAME" --data-dir "$WORK/saves" --level 1 --fps 30 --record "$WORK/play.replay" >"$WORK/play.out" 2>"$WORK/play.err" &
PLAY=$!
PIDS+=("$PLAY")
WIN=$(window_of "$PLAY")
[ -n "$WIN" ] || { echo "FAIL: the game's window did not open"; cat "$WORK/play.err"; exit 1; }
sleep 1.5
click "$WIN" 0.91 0.06          # the help's close button
sleep 2.5                       # Ready, Go, the beads come to rest
for at in "0.34 0.74" "0.53 0.75" "0.88 0.62" "0.47 0.57" "0.16 0.69" "0.70 0.64" "0.36 0.52"; do
  click "$WIN" $at
  sleep 1.2
done
kill -TERM "$PLAY"
wait "$PLAY" || { echo "FAIL: the window did not end cleanly"; cat "$WORK/play.err"; exit 1; }
played=$(summary <"$WORK/play.out")
echo "played:   $(cat "$WORK/play.out")"
[ -s "$WORK/play.replay" ] || { echo "FAIL: no replay written"; exit 1; }
[ -s "$WORK/saves/replays/level-1.replay" ] || { echo "FAIL: the data folder's replays/ has no level-1.replay"; exit 1; }
grep -q ' down ' "$WORK/play.replay" || { echo "FAIL: the clicks were not recorded"; exit 1; }
case "$played" in *"moves 0"*) echo "FAIL: no click made a move: $played"; exit 1 ;; esac

# 2. Headless.
timeout 120 "$DRIVER" --replay "$WORK/play.replay" >"$WORK/headless.out" 2>"$WORK/headless.err" || {
  echo "FAIL: the headless replay failed"; cat "$WORK/headless.out" "$WORK/headless.err"; exit 1; }
echo "headless: $(cat "$WORK/headless.out")"
[ "$(summary <"$WORK/headless.out")" = "$played" ] || { echo "FAIL: headless differs from the window"; exit 1; }

# 3. The film at another frame rate; Escape leaves once its line is out.
"$GAME" --replay "$WORK/play.replay" --fps 144 >"$WORK/film.out" 2>"$WORK/film.err" &
FILM=$!
PIDS+=("$FILM")
FWIN=$(window_of "$FILM")
for _ in $(seq 1 600); do
  [ -s "$WORK/film.out" ] && break
  kill -0 "$FILM" 2>/dev/null || break
  sleep 0.2
done
[ -n "$FWIN" ] && xdotool key --window "$FWIN" Escape
wait "$FILM" || { echo "FAIL: the film did not end cleanly"; cat "$WORK/film.err"; exit 1; }
echo "film:     $(cat "$WORK/film.out")"
[ "$(summary <"$WORK/film.out")" = "$played" ] || { echo "FAIL: the film differs from the window"; exit 1; }
grep -q '"matches":true' "$WORK/film.out" || { echo "FAIL: the film did not end as recorded"; exit 1; }

# 4. A damaged replay is refused by both, naming the file.
head -c 200 "$WORK/play.replay" >"$WORK/cut.replay"
if "$DRIVER" --replay "$WORK/cut.replay" >/dev/null 2>"$WORK/cut.err"; then echo "FAIL: a cut replay was played"; exit 1; fi
grep -q "cut.replay is damaged" "$WORK/cut.err" || { echo "FAIL: headless refusal: $(cat "$WORK/cut.err")"; exit 1; }
# (no display: the refusal's message box must not wait for a click that never comes)
if env -u DISPLAY SDL_VIDEODRIVER=offscreen "$GAME" --replay "$WORK/cut.replay" >/dev/null 2>"$WORK/cutw.err"; then echo "FAIL: the window played a cut replay"; exit 1; fi
grep -q "cut.replay is damaged" "$WORK/cutw.err" || { echo "FAIL: window refusal: $(cat "$WORK/cutw.err")"; exit 1; }
echo "refused:  $(head -1 "$WORK/cut.err")"
echo "window replay: same game at 30 and 144 frames a second and headless"
