#!/usr/bin/env bash
# The game's window on a virtual X server, driven by outside key presses only (xdotool, as a
# player's keyboard): the title's award and play button, the map's award and level 1, its detail
# dialog's play button, and the level with its help. What the walk writes to the store (the
# level chosen, the help shown) says each key reached its screen.
#   keys_walk.sh GAME   (run under xvfb-run)
set -euo pipefail
GAME=$1
DATA=$(mktemp -d)
PID=
cleanup() {
  [ -n "$PID" ] && kill "$PID" 2>/dev/null || true
  rm -rf "$DATA"
}
trap cleanup EXIT

SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software "$GAME" --data-dir "$DATA" --seed 3 --lang en \
  >"$DATA/game.log" 2>&1 &
PID=$!

# A store record, as the game keeps it: base64 of the name and the slot, and of the value.
record() {
  python3 - "$DATA/userdefault.sqlite" "$1" <<'PY'
import base64, sqlite3, sys
try:
    db = sqlite3.connect("file:%s?mode=ro" % sys.argv[1], uri=True, timeout=2)
    key = base64.b64encode(sys.argv[2].encode()).decode()
    row = db.execute("SELECT value FROM data WHERE key = ?", (key,)).fetchone()
    print(base64.b64decode(row[0]).decode() if row else "")
except sqlite3.Error:
    print("")
PY
}
# Waits up to 30 s for a record to hold a value.
await_record() {
  for _ in $(seq 150); do
    [ "$(record "$1")" = "$2" ] && return 0
    kill -0 "$PID" 2>/dev/null || { echo "the game ended early:"; cat "$DATA/game.log"; exit 1; }
    sleep 0.2
  done
  echo "FAILED: $1 never became $2 (it is '$(record "$1")')"
  cat "$DATA/game.log"
  exit 1
}

WINDOW=
for _ in $(seq 150); do
  WINDOW=$(xdotool search --name '^Starveil$' 2>/dev/null | head -n 1 || true)
  [ -n "$WINDOW" ] && break
  sleep 0.2
done
[ -n "$WINDOW" ] || { echo "FAILED: no game window"; cat "$DATA/game.log"; exit 1; }
key() {
  xdotool key --window "$WINDOW" "$1"
  sleep "${2:-0.4}"
}

await_record Egg_Count1 5  # the daily award, paid as its box opens
sleep 0.5
key Return                 # the first key shows the focus ring, on the box's OK
key Return 1               # OK
key Return                 # the title's play button: loading, then the map
await_record Prop_Info1 1  # the new player's award, paid as the map opens
sleep 1
key Return 1               # its OK; the focus goes to level 1, the level to play
key Return                 # level 1: its detail dialog slides in
await_record KEY_CURRENT_LEVEL1000 1
sleep 1.2
key Return                 # play: the level opens with its help
await_record KEY_HAS_SHOWED_GUIDE1000 1
echo "PASSED: title, map, level 1 and its help reached by keys alone"
