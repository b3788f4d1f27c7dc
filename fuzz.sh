#!/usr/bin/env bash
# Fuzzes every reader of the game with clang's libFuzzer (AddressSanitizer and UBSan on):
#   ./fuzz.sh [SECONDS] [TARGET...]   each target for SECONDS (default 60); all targets unless named
# Builds build/fuzz with clang 14 (installed through scripts/deps.sh), runs each target
# from its committed seeds (tests/fuzz/corpus/NAME), the inputs that once crashed
# (tests/fuzz/regressions/NAME) and what earlier runs found (build/fuzz/corpus/NAME), with its
# dictionary, and prints executions, coverage and corpus size per target. A crash, a sanitizer
# report, a leak or a hang leaves its input under tests/fuzz/crashes/ and fails the run; keep it
# as a regression file once the reader is mended. STARVEIL_JOBS targets run at a time (default 1).
set -euo pipefail
cd "$(dirname "$0")"

SECONDS_EACH=60
if [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  SECONDS_EACH=$1
  shift
fi
case "${1:-}" in
  -h|--help) sed -n '2,9p' "$0"; exit 0 ;;
esac
ALL=(level_xml xml_tree plist layout store_keys json_records command image offerwall_ledger)
TARGETS=("$@")
[ ${#TARGETS[@]} -gt 0 ] || TARGETS=("${ALL[@]}")
for t in "${TARGETS[@]}"; do
  [[ " ${ALL[*]} " == *" $t "* ]] || { echo "fuzz.sh: no target $t (targets: ${ALL[*]})" >&2; exit 2; }
done

./scripts/deps.sh

BUILD=build/fuzz
JOBS=${STARVEIL_JOBS:-1}
CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_C_FLAGS_DEBUG="-O1 -g" -DSTARVEIL_FUZZ=ON -DSTARVEIL_USE_LLD=ON -DSTARVEIL_TESTS=OFF -DSTARVEIL_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS" --target "${TARGETS[@]/#/fuzz_}"

export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p tests/fuzz/crashes "$BUILD/logs"

run_one() {
  local t=$1 dict=()
  mkdir -p "$BUILD/corpus/$t"
  [ -f "tests/fuzz/dict/$t.dict" ] && dict=(-dict="tests/fuzz/dict/$t.dict")
  local inputs=("$BUILD/corpus/$t" "tests/fuzz/corpus/$t")
  [ -d "tests/fuzz/regressions/$t" ] && inputs+=("tests/fuzz/regressions/$t")
  # New inputs go to the first folder (the build's); the committed folders are only read.
  "$BUILD/tests/fuzz/fuzz_$t" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="tests/fuzz/crashes/$t-" "${dict[@]}" "${inputs[@]}" \
    >"$BUILD/logs/$t.log" 2>&1
}

declare -A status
running=0
for t in "${TARGETS[@]}"; do
  echo "fuzzing $t for ${SECONDS_EACH}s (log: $BUILD/logs/$t.log)"
  ( set +e; run_one "$t"; echo $? >"$BUILD/logs/$t.rc" ) &
  running=$((running + 1))
  if [ "$running" -ge "$JOBS" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=0
printf '\n%-13s %12s %10s %9s %8s %7s  %s\n' target executions "exec/s" coverage features corpus result
for t in "${TARGETS[@]}"; do
  log="$BUILD/logs/$t.log"
  rc=$(cat "$BUILD/logs/$t.rc" 2>/dev/null || echo 1)
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9A-Za-z]*\).*/\1/p' <<<"$last")
  result=ok
  if [ "$rc" != 0 ]; then
    result="FAILED (exit $rc): $(grep -m1 -E 'ERROR:|SUMMARY:|Test unit written' "$log" || true)"
    failed=1
  fi
  printf '%-13s %12s %10s %9s %8s %7s  %s\n' "$t" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" \
    "${corp:-?}" "$result"
done
if [ "$failed" != 0 ]; then
  echo "fuzz.sh: a target failed; its input is under tests/fuzz/crashes/" >&2
  exit 1
fi
