#!/usr/bin/env bash
# Builds the Release tree and starts the game. Arguments after "--" go to the game, e.g.
#   ./play.sh -- --level 3
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh

BUILD=build/release
JOBS=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DSTARVEIL_TESTS=OFF -DSTARVEIL_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS"

[ "${1:-}" = "--" ] && shift
if [ -x "$BUILD/apps/starveil" ]; then
  exec "$BUILD/apps/starveil" "$@"
fi
echo "The game binary is not built yet (apps/starveil is missing)." >&2
exit 1
