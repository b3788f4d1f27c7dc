#!/usr/bin/env bash
# Builds the Debian package: a Release tree with Debian's hardening flags and the prefix /usr,
# then `cpack -G DEB`, then lintian on the result. The .deb lands in build/package/.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/deps.sh --packaging

BUILD=build/package
JOBS=${STARVEIL_JOBS:-$(nproc 2>/dev/null || echo 2)}
# Debian's own flags (fortify, stack protector, relro, bindnow), as a packaged build uses them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS"
export CFLAGS="$(dpkg-buildflags --get CFLAGS) $CPPFLAGS"
export LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DSTARVEIL_TESTS=OFF -DSTARVEIL_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS"
(cd "$BUILD" && cpack -G DEB >/dev/null)
deb=$(ls -t "$BUILD"/starveil_*_*.deb | head -n 1)
echo "Package: $deb"
lintian --info "$deb" || true
