#!/usr/bin/env bash
# Builds the Debug tree with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
. scripts/toolchain.sh

BUILD=build/debug-asan
JOBS=${STARVEIL_JOBS:-$(nproc 2>/dev/null || echo 2)}
starveil_configure "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DSTARVEIL_SANITIZE=ON -DSTARVEIL_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS"

export SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1
set +e
ctest --test-dir "$BUILD" -j "$JOBS" --output-on-failure --timeout 600 "$@" 2>&1 | tee "$BUILD/ctest.log"
rc=${PIPESTATUS[0]}
set -e
passed=$(grep -cE 'Test +#[0-9]+: .* Passed' "$BUILD/ctest.log" || true)
failed=$(grep -cE 'Test +#[0-9]+: .*(\*\*\*Failed|Exception|\*\*\*Timeout|Not Run)' "$BUILD/ctest.log" || true)
echo
echo "Summary: $passed passed, $failed failed"
exit "$rc"
