#!/usr/bin/env bash
# Builds the Debian packages: a tree with Debian's own compiler and flags (build type None, so
# dpkg's flags are the only optimisation flags) and the prefix /usr, then `cpack -G DEB`, then
# lintian, which must report neither an error nor a warning. The .debs land in build/package/:
#   starveil_<version>_<arch>.deb       the game, its menu entry, icons and man page
#   starveil-data_<version>_all.deb     pictures, sounds, layouts and levels (any architecture)
#   starveil-tools_<version>_<arch>.deb the headless driver and bot
# Two runs on the same commit give byte-identical packages: every time stamp is the last
# commit's (SOURCE_DATE_EPOCH) and every permission is set by the install rules.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
./scripts/deps.sh --packaging
umask 022

BUILD=build/package
JOBS=${STARVEIL_JOBS:-$(nproc 2>/dev/null || echo 2)}
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || stat -c %Y CMakeLists.txt)
fi
export SOURCE_DATE_EPOCH
# Debian's own flags (fortify, stack protector, relro, bindnow, file prefix map), as a packaged
# build uses them, and the two protections bookworm's dpkg does not add by itself yet.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CPPFLAGS=$(dpkg-buildflags --get CPPFLAGS)
PROTECT="-fstack-clash-protection -fcf-protection"
export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $CPPFLAGS $PROTECT"
export CFLAGS="$(dpkg-buildflags --get CFLAGS) $CPPFLAGS $PROTECT"
export LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=None -DCMAKE_INSTALL_PREFIX=/usr \
  -DSTARVEIL_BUILD_TREE_RESOURCES=OFF -DSTARVEIL_TESTS=OFF -DSTARVEIL_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j "$JOBS"
rm -f "$BUILD"/starveil*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
debs=("$BUILD"/starveil*.deb)
printf 'Package: %s\n' "${debs[@]}"
lintian --fail-on error,warning --info "${debs[@]}"
