#!/usr/bin/env bash
# Builds a Release tree with the benchmarks and runs them without a window:
#   ./bench.sh                 every benchmark (JSON in build/bench/results.json), then the window's
#                              idle cost (with SDL's default renderer and with the software one)
#                              and launch under Xvfb; ends with a table of every figure beside its
#                              goal (scripts/bench-figures.py), a missed one marked so
#   ./bench.sh --filter RE     only the benchmarks whose names match RE (no window measures)
#   ./bench.sh --soak [N]      the long soak instead: the greedy bot over every level N times
#                              (default 20); fails unless every level ends won or failed
#   ./bench.sh --levels [--seeds A,B,...]
#                              verify the level file: the planner bot over every level on ten
#                              fresh seeds drawn now (printed; --seeds plays those again) in
#                              parallel processes; fails on a level won fewer than 3 times of 10,
#                              or on a total more than 5 % off what tools/designer/plan.txt promises
#   ./bench.sh --design        rewrite the level file from tools/designer/plan.txt, tune it with
#                              the planner bot on seeds 1-40 (1-100 for levels planned below 90 %),
#                              verify it on 20 fresh seeds and write docs/levels.md and levels.png
#   ./bench.sh --durability    the store's trials instead: 200 writers killed with SIGKILL at
#                              random moments; fails unless every write that returned is found
#   ./bench.sh --hostile       every baked file missing, then cut in half, under the headless
#                              game (title, map, level 1); fails on a crash or a silent failure
set -euo pipefail
cd "$(dirname "$0")"

SOAK=0
LEVELS=0
DURABILITY=0
HOSTILE=0
REPEAT=20
FILTER=""
SEEDS=""
while [ $# -gt 0 ]; do
  case "$1" in
    --soak)
      SOAK=1
      if [ $# -gt 1 ] && [[ "$2" =~ ^[0-9]+$ ]]; then REPEAT=$2; shift; fi
      ;;
    --levels)
      LEVELS=1
      ;;
    --design)
      LEVELS=2
      ;;
    --durability)
      DURABILITY=1
      ;;
    --hostile)
      HOSTILE=1
      ;;
    --seeds)
      [ $# -gt 1 ] || { echo "bench.sh: --seeds needs a list, e.g. 1000017,2000029" >&2; exit 2; }
      SEEDS=$2
      shift
      ;;
    --filter)
      [ $# -gt 1 ] || { echo "bench.sh: --filter needs a pattern" >&2; exit 2; }
      FILTER=$2
      shift
      ;;
    -h|--help)
      sed -n '2,21p' "$0"
      exit 0
      ;;
    *)
      echo "bench.sh: unknown option $1 (see --help)" >&2
      exit 2
      ;;
  esac
  shift
done

./scripts/deps.sh
. scripts/toolchain.sh

BUILD=build/bench
JOBS=${STARVEIL_JOBS:-$(nproc 2>/dev/null || echo 2)}
starveil_configure "$BUILD" -DCMAKE_BUILD_TYPE=Release -DSTARVEIL_BENCH=ON -DSTARVEIL_TESTS=OFF >/dev/null

if [ "$DURABILITY" = 1 ]; then
  cmake --build "$BUILD" -j "$JOBS" --target starveil-store-trial
  # On the build's disk, not a memory file system: the syncs must be real.
  exec "$BUILD/tools/starveil-store-trial" --trials 200 --dir "$BUILD/durability"
fi
if [ "$HOSTILE" = 1 ]; then
  cmake --build "$BUILD" -j "$JOBS" --target starveil-headless
  export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
  exec tests/hostile/hostile_resources.sh "$BUILD" --jobs "$JOBS"
fi
# The headless driver's target also bakes the resources the benchmarks load.
cmake --build "$BUILD" -j "$JOBS" --target starveil-headless starveil-bench starveil

export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy

if [ "$LEVELS" = 2 ]; then
  cmake --build "$BUILD" -j "$JOBS" --target starveil-designer
  exec "$BUILD/tools/designer/starveil-designer" --headless "$BUILD/apps/starveil-headless" --jobs "$JOBS"
fi

if [ "$LEVELS" = 1 ]; then
  cmake --build "$BUILD" -j "$JOBS" --target starveil-designer
  VERIFY_ARGS=(--fresh 10)
  [ -n "$SEEDS" ] && VERIFY_ARGS=(--seeds "$SEEDS")
  echo "Levels: the planner bot over every level of resources/level/levels.xml, $JOBS processes"
  start=$(date +%s)
  set +e
  "$BUILD/tools/designer/starveil-designer" --verify resources/level/levels.xml \
    --headless "$BUILD/apps/starveil-headless" --jobs "$JOBS" "${VERIFY_ARGS[@]}"
  rc=$?
  set -e
  echo "Levels: $(( $(date +%s) - start )) s"
  exit "$rc"
fi

if [ "$SOAK" = 1 ]; then
  OUT="$BUILD/soak.jsonl"
  echo "Soak: the greedy bot over every level, $REPEAT times (lines in $OUT)"
  set +e
  "$BUILD/apps/starveil-headless" --bot greedy --all-levels --repeat "$REPEAT" --seed 1 | tee "$OUT"
  rc=${PIPESTATUS[0]}
  set -e
  total=$(grep -c '"level"' "$OUT" || true)
  won=$(grep -c '"result":2' "$OUT" || true)
  lost=$(grep -c '"result":1' "$OUT" || true)
  unfinished=$(grep -c '"result":0' "$OUT" || true)
  errors=$(grep -c '"error"' "$OUT" || true)
  echo "Soak: $total levels played: $won won, $lost failed, $unfinished unfinished, $errors not opened"
  if [ "$rc" -ne 0 ] || [ "$unfinished" -ne 0 ] || [ "$errors" -ne 0 ] || [ "$total" -eq 0 ]; then
    echo "Soak FAILED" >&2
    exit 1
  fi
  exit 0
fi

RESULTS="$BUILD/results.json"
ARGS=(--benchmark_out="$RESULTS" --benchmark_out_format=json)
[ -n "$FILTER" ] && ARGS+=(--benchmark_filter="$FILTER")
"$BUILD/bench/starveil-bench" "${ARGS[@]}" 2> >(grep -v '^\[starveil\]' >&2)

# The pairs that matter are ratios: our layer over the bare library it stands on.
awk '
  /"name":/      { gsub(/[",]/, "", $2); name = $2 }
  /"cpu_time":/  { gsub(/,/, "", $2); cpu[name] = $2 }
  END {
    printf "\nRatios (CPU time):\n"
    n = split("BM_FieldStep:BM_RawBox2DStep BM_EngineDraw300Sprites:BM_RawSdlDraw300Quads " \
              "BM_MapScrollFrame:BM_RawSdlMapScrollFrame BM_LevelFullFrame:BM_RawSdlLevelFullFrame", pairs, " ")
    for (i = 1; i <= n; ++i) {
      split(pairs[i], p, ":")
      if ((p[1] in cpu) && (p[2] in cpu) && cpu[p[2]] > 0)
        printf "  %-24s / %-22s = %.2f\n", p[1], p[2], cpu[p[1]] / cpu[p[2]]
    }
  }' "$RESULTS"

# What the window costs at rest and how fast it opens, measured under Xvfb (about 80 s): with
# SDL's default renderer (what a player gets) and with the software renderer ("-sw" keys).
MEASURES="$BUILD/measures.txt"
: > "$MEASURES"
GAME="$BUILD/apps/starveil"
KEYS="idle-level idle-map idle-title idle-paused rss-level"
if [ -n "$FILTER" ]; then
  for key in $KEYS; do echo "$key - not run (--filter)"; echo "$key-sw - not run (--filter)"; done >> "$MEASURES"
  echo "launch-window - not run (--filter)" >> "$MEASURES"
elif ! command -v xvfb-run >/dev/null 2>&1; then
  for key in $KEYS; do echo "$key - xvfb-run is missing"; echo "$key-sw - xvfb-run is missing"; done >> "$MEASURES"
  echo "launch-window - xvfb-run is missing" >> "$MEASURES"
else
  echo "Window measures under Xvfb: a level and the map at rest, the title waiting, a paused window (20 s each, per renderer), the launch"
  idle() {  # KEY RENDERER IDLE-CPU-ARGS...: "KEY PERCENT" (and "rss-level MB" for a level), or "KEY - why"
    local key=$1 renderer=$2 lines suffix=""
    shift 2
    [ "$renderer" = software ] && suffix=-sw
    lines=$(scripts/idle-cpu.sh "$GAME" --renderer "$renderer" "$@" 2>/dev/null || true)
    if grep -q '^idle-cpu ' <<<"$lines"; then
      echo "$key$suffix $(grep '^idle-cpu ' <<<"$lines" | awk '{ print $3 }')"
      [ "$key" = idle-level ] && echo "rss-level$suffix $(grep '^idle-rss ' <<<"$lines" | awk '{ print $3 }')"
    else
      echo "$key$suffix - the game stopped before the measure"
    fi
    return 0
  }
  for renderer in default software; do
    # Side by side: each reads only its own process's CPU time.
    idle idle-level "$renderer" -- --level 1 > "$BUILD/idle-level.txt" &
    idle idle-map "$renderer" --map > "$BUILD/idle-map.txt" &
    idle idle-title "$renderer" > "$BUILD/idle-title.txt" &
    idle idle-paused "$renderer" --pause -- --level 1 > "$BUILD/idle-paused.txt" &
    wait
    cat "$BUILD/idle-level.txt" "$BUILD/idle-map.txt" "$BUILD/idle-title.txt" "$BUILD/idle-paused.txt" >> "$MEASURES"
  done
  scripts/launch-time.sh "$GAME" >> "$MEASURES" || true  # a failed launch is told in the table
fi
python3 scripts/bench-figures.py "$RESULTS" "$MEASURES"
echo "JSON: $RESULTS"
