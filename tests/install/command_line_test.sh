#!/usr/bin/env bash
# The two programs' command-line habits, as a shell user and a packager meet them: --version,
# "--name=value", a bad option answered in one line, the driver's exit status after a failed
# command, and a window game that finds no display saying so at once and leaving the saves free.
# Usage: command_line_test.sh GAME DRIVER
set -euo pipefail
game=$1
driver=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for program in "$game" "$driver"; do
  name=$(basename "$program")
  out=$("$program" --version) || fail "$name --version exits $?"
  [[ $out =~ ^$name\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$name --version says: $out"
  rc=0
  "$program" --no-such-option 2>"$work/err" >/dev/null || rc=$?
  [ "$rc" -eq 2 ] || fail "$name with an unknown option exits $rc"
  [ "$(wc -l <"$work/err")" -eq 2 ] && grep -q -- "--help" "$work/err" ||
    fail "$name answers an unknown option with: $(cat "$work/err")"
  usage=$("$program" -h) || fail "$name -h exits $?"
  grep -q -- "--version" <<<"$usage" || fail "$name -h does not list --version"
done

# Both spellings of a value, the same game.
a=$(printf 'level 2\ndump\n' | "$driver" --seed=3 --lang=zh)
b=$(printf 'level 2\ndump\n' | "$driver" --seed 3 --lang zh)
[ "$a" = "$b" ] || fail "--seed=3 --lang=zh plays another game than --seed 3 --lang zh"

# A script whose command fails: the same JSON lines, and a status that says so.
rc=0
answers=$(printf 'level 1\nno-such-command\ndump\n' | "$driver" --seed 1) || rc=$?
[ "$rc" -eq 1 ] || fail "a failed command exits $rc"
[ "$(grep -c '"ok":true' <<<"$answers")" -eq 2 ] && grep -q '"ok":false.*"line":2' <<<"$answers" ||
  fail "answers: $answers"
rc=0
printf 'dump\n' | "$driver" --level 99999 >/dev/null || rc=$?
[ "$rc" -eq 1 ] || fail "a --level the file does not hold exits $rc"
printf 'level 1\ndump\n' | "$driver" --seed 1 >/dev/null || fail "a good script exits $?"

# No display: not an invisible game holding the lock for ever, but one line and exit 1.
for display in :999 ""; do
  rc=0
  start=$SECONDS
  env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY="$display" timeout 10 "$game" --data-dir "$work/saves" \
    2>"$work/err" || rc=$?
  [ "$rc" -eq 1 ] || fail "with DISPLAY='$display' the game exits $rc: $(cat "$work/err")"
  [ $((SECONDS - start)) -lt 10 ] || fail "with DISPLAY='$display' the game took 10 s to give up"
  grep -q "no display" "$work/err" || fail "with DISPLAY='$display' it says: $(cat "$work/err")"
done
printf 'dump\n' | "$driver" --data-dir "$work/saves" >/dev/null || fail "the saves are still locked"
echo "command line habits hold"
