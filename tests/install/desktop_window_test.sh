#!/usr/bin/env bash
# The window as the desktop sees it, on a virtual X server: its class is the menu entry's id
# (so a dock or task bar ties the two) and it carries the game's icon.
# Usage (under xvfb-run): desktop_window_test.sh GAME DESKTOP_ID
set -euo pipefail
game=$1
id=$2
work=$(mktemp -d)
fail() { echo "FAIL: $*" >&2; exit 1; }

SDL_VIDEODRIVER=x11 "$game" --data-dir "$work/saves" --level 1 2>"$work/err" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; rm -rf "$work"' EXIT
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
