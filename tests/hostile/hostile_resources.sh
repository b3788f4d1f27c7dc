#!/usr/bin/env bash
# The game under hostile resources: for every file of a built resource folder, once missing and
# once cut to half its bytes, the headless driver opens the title, the map, level 1's detail and
# level 1 and plays a second. Each case must end cleanly (no crash, no sanitizer report, no hang)
# and either play on or tell the player which file is bad, in the "damaged game files" box; a
# screen that did not open must always have told. One line per case that fails, and a summary.
#   hostile_resources.sh BUILD_DIR [--sample] [--jobs N]
# --sample takes only the files the first scenes read (the suite's short form).
set -euo pipefail
BUILD=$(cd "$1" && pwd)
shift
SAMPLE=0
JOBS=${STARVEIL_JOBS:-2}
while [ $# -gt 0 ]; do
  case "$1" in
    --sample) SAMPLE=1 ;;
    --jobs) JOBS=$2; shift ;;
    *) echo "hostile_resources.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
RES="$BUILD/resources"
DRIVER="$BUILD/apps/starveil-headless"
WORK="$BUILD/hostile"
rm -rf "$WORK"
mkdir -p "$WORK"

if [ "$SAMPLE" = 1 ]; then
  FILES=(level/levels.xml image/ball_all.plist image/ball_all.png image/baiyang_bg.png
         ui/ccb/gamescene_score_chains.ccbi ui/ccb/start_scene.ccbi ui/ccb/mapscene.ccbi
         ui/ccb/leveldetails.ccbi ui/pics/gamescene_setting.png map/mapshapes.plist)
  FILES=($(for f in "${FILES[@]}"; do [ -f "$RES/$f" ] && echo "$f"; done))
else
  mapfile -t FILES < <(cd "$RES" && find . -type f | sed 's|^\./||' | sort)
fi

# One case: a copy of the installed layout (bin/ beside share/starveil) whose resources are
# links to the real ones, but for the one file, missing or cut.
run_case() {
  local file=$1 how=$2 work=$3 driver=$4 res=$5
  local dir="$work/$(echo "$how-$file" | tr '/' '_')"
  mkdir -p "$dir/bin" "$dir/share"
  ln "$driver" "$dir/bin/starveil-headless" 2>/dev/null || cp "$driver" "$dir/bin/starveil-headless"
  cp -rs "$res" "$dir/share/starveil"
  rm "$dir/share/starveil/$file"
  if [ "$how" = cut ]; then
    local size
    size=$(stat -c %s "$res/$file")
    head -c $((size / 2)) "$res/$file" >"$dir/share/starveil/$file"
  fi
  local rc=0
  # Extra "message ok" lines close whatever boxes are up, as a player would; one too many only
  # answers an error.
  printf 'date 20270101\nlaunch\nmessage ok\nmessage ok\nmap\nmessage ok\npress level 1\nlevel 1\nseconds 1\ndump\n' |
    timeout 120 "$dir/bin/starveil-headless" --seed 1 >"$dir/out" 2>"$dir/err" || rc=$?
  local name
  name=$(basename "$file")
  # The boxes of the final dump (every box shown in the run) that name the file.
  local told=0
  tail -n 1 "$dir/out" | grep -oE '"title":"Damaged game files","message":"[^"]*"' | grep -qF "$name" && told=1
  local refused=0
  grep '"ok":false' "$dir/out" | grep -q 'does not open' && refused=1
  local verdict
  # Exit 1 is a script command that answered an error (read below); anything else is a crash.
  if { [ "$rc" -ne 0 ] && [ "$rc" -ne 1 ]; } || grep -qE 'AddressSanitizer|runtime error:|LeakSanitizer' "$dir/err"; then
    verdict="FAIL crash (exit $rc): $(grep -m1 -E 'ERROR|runtime error|terminate' "$dir/err" | cut -c1-200)"
  elif [ "$rc" -eq 1 ] && ! grep -q '"ok":false' "$dir/out"; then
    verdict="FAIL exit 1 without an error answer"
  elif [ "$rc" -eq 0 ] && grep -q '"ok":false' "$dir/out"; then
    verdict="FAIL an error answer but exit 0"
  elif [ "$refused" = 1 ] && [ "$told" = 0 ]; then
    verdict="FAIL a screen did not open and no box named the file: $(grep -m1 'does not open' "$dir/out" | cut -c1-200)"
  elif [ "$told" = 1 ]; then
    verdict="told"
  elif tail -n 1 "$dir/out" | grep -q '"scene":"GameScene"'; then
    grep -qF "$name" "$dir/err" && verdict="played (named in the log)" || verdict="played"
  else
    verdict="FAIL neither played nor told: $(tail -n 1 "$dir/out" | cut -c1-200)"
  fi
  echo "$how $file: $verdict"
  rm -rf "$dir"
}
export -f run_case

results="$WORK/results.txt"
for f in "${FILES[@]}"; do
  printf '%s\0missing\0%s\0cut\0' "$f" "$f"
done | xargs -0 -n 2 -P "$JOBS" bash -c 'run_case "$0" "$1" "'"$WORK"'" "'"$DRIVER"'" "'"$RES"'"' >"$results"

total=$(wc -l <"$results")
failed=$(grep -c ': FAIL' "$results" || true)
told=$(grep -c ': told' "$results" || true)
played=$(grep -c ': played' "$results" || true)
grep ': FAIL' "$results" || true
echo "hostile resources: $total cases ($((total / 2)) files missing or cut): $played played on, $told told the player naming the file, $failed failed"
[ "$failed" -eq 0 ] && [ "$total" -gt 0 ]
