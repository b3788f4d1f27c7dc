#!/usr/bin/env bash
# The window as the desktop sees it, on a virtual X server: its class is the menu entry's id
# (so a dock or task bar ties the two) and it carries the game's icon; a start it refuses is
# told in a box that a signal still ends.
# Usage (under xvfb-run): desktop_window_test.sh GAME DESKTOP_ID
set -euo pipefail
game=$1
id=$2
work=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }

SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/saves" --level 1 2>"$work/err" &
pid=$!
# (|| true: under set -e a kill of a process already gone would end the script with status 1)
trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
window=
for _ in $(seq 100); do
  window=$(xwininfo -root -children 2>/dev/null | grep -m1 '"Starveil"' | awk '{print $1}' || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || fail "the game ended: $(cat "$work/err")"
  sleep 0.1
done
[ -n "$window" ] || fail "no window titled Starveil"
class=$(xprop -id "$window" WM_CLASS)
grep -qF "\"$id\", \"$id\"" <<<"$class" || fail "window class: $class"
# Into a file: `| head` would end the pipe under xprop, which then dies of SIGPIPE.
xprop -id "$window" -notype _NET_WM_ICON >"$work/icon"
grep -q "Icon (64 x 64)" "$work/icon" || fail "window icon: $(head -c 200 "$work/icon")"
echo "window class $id, icon 64 x 64"

# A start that is refused says why in a box, and a timeout or a Ctrl-C (a signal to its process
# group) still ends the game while the box waits: SDL's quit events are read by nobody there.
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null || true
mkdir "$work/linked"
ln -s "$work/victim" "$work/linked/starveil.lock"
SDL_VIDEODRIVER=x11 setsid "$game" --data-dir "$work/linked" 2>"$work/err" &
refused=$!
trap 'kill -KILL -- -"$refused" 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  xwininfo -root -children 2>/dev/null | grep -q '"Starveil"' && break
  kill -0 "$refused" 2>/dev/null || fail "the refused start showed no box: $(cat "$work/err")"
  sleep 0.1
done
grep -q "symbolic link" "$work/err" || fail "the refusal did not name the link: $(cat "$work/err")"
kill -TERM -- -"$refused"
for _ in $(seq 50); do
  kill -0 "$refused" 2>/dev/null || break
  sleep 0.1
done
! kill -0 "$refused" 2>/dev/null || fail "the refusal's box outlived SIGTERM"
echo "a refused start's box ends on SIGTERM"
