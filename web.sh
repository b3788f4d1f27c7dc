#!/usr/bin/env bash
# The game in a browser: WebAssembly built with Debian's emscripten.
#   ./web.sh               builds build/web/ (index.html, starveil.js, .wasm, .data, icon.png)
#   ./web.sh serve [PORT]  builds, then serves build/web/ on localhost and prints the address
#   ./web.sh test          builds, serves and plays the page in headless Chromium (web/test.py);
#                          screenshots and figures in build/web-test/
# Installs what it needs (Debian packages through apt-get, with sudo when not root). The libraries
# are built once from Debian's source packages into $STARVEIL_WEB_CACHE (default
# ${XDG_CACHE_HOME:-~/.cache}/starveil/web) and reused by every later build. STARVEIL_JOBS sets
# the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-build}
case "$mode" in
  build | serve | test) ;;
  *)
    echo "usage: ./web.sh [build | serve [PORT] | test]" >&2
    exit 2
    ;;
esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
JOBS=${STARVEIL_JOBS:-$(nproc 2>/dev/null || echo 2)}
CACHE=${STARVEIL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/starveil/web}
HOST_TREE=build/web-host
WEB_TREE=build/web-tree
PAGE=build/web
# Debian's own python, for Debian's fontTools and Selenium.
PY=/usr/bin/python3

# --- packages ---
install_missing() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries: the same archives as the binary entries.
add_source_entries() {
  if grep -Eqs '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    /etc/apt/sources.list.d/*.sources; then
    return 0
  fi
  echo "Adding deb-src entries beside the binary ones (for apt-get source)"
  local sources
  sources=$(
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      # Each stanza that fetches binaries, fetching sources instead.
      awk -v RS= -v ORS='\n\n' '/(^|\n)Types:[^\n]*deb([ \n]|$)/' "$f" | sed 's/^Types:.*/Types: deb-src/'
    done
  )
  if [ -n "$sources" ]; then
    printf '%s\n' "$sources" | $SUDO tee /etc/apt/sources.list.d/starveil-deb-src.sources >/dev/null
  else
    sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' /etc/apt/sources.list 2>/dev/null |
      $SUDO tee /etc/apt/sources.list.d/starveil-deb-src.list >/dev/null
  fi
  $SUDO apt-get update -qq
}

./scripts/deps.sh
install_missing emscripten dpkg-dev tcl python3-fonttools gzip
if [ "$mode" = test ]; then install_missing chromium chromium-driver python3-selenium; fi
add_source_entries
# Debian's emscripten runs its JavaScript tools with the system node; another node than Debian's
# does not look in Debian's module folder by itself.
if ! node -e "require.resolve('acorn')" >/dev/null 2>&1; then export NODE_PATH=/usr/share/nodejs; fi

# --- the libraries, once ---
mkdir -p "$CACHE"
PREFIX=$(STARVEIL_JOBS=$JOBS web/build-libs.sh "$CACHE" | tail -n 1)

# --- the resources, baked by a desktop tree (the baker draws with Cairo, natively) ---
. scripts/toolchain.sh
starveil_configure "$HOST_TREE" -DCMAKE_BUILD_TYPE=Release -DSTARVEIL_TESTS=OFF -DSTARVEIL_BENCH=OFF >/dev/null
cmake --build "$HOST_TREE" -j "$JOBS" --target bake_assets resources_data
$PY web/bundle-fonts.py resources/fonts/aliases.json "$WEB_TREE/page-fonts" \
  Classes host apps engine resources "$HOST_TREE/resources" 2>/dev/null

# --- the game, for the web ---
emcmake cmake -S . -B "$WEB_TREE" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DSTARVEIL_TESTS=OFF -DSTARVEIL_BENCH=OFF -DCMAKE_PREFIX_PATH="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
  -DSTARVEIL_WEB_RESOURCES="$PWD/$HOST_TREE/resources" -DSTARVEIL_WEB_FONTS="$PWD/$WEB_TREE/page-fonts" >/dev/null
cmake --build "$WEB_TREE" -j "$JOBS" --target starveil-web

# --- the page ---
mkdir -p "$PAGE"
rm -f "$PAGE"/*
cp web/index.html "$WEB_TREE"/apps/web/starveil.js "$WEB_TREE"/apps/web/starveil.wasm \
  "$WEB_TREE"/apps/web/starveil.data "$PAGE"/
cp "$HOST_TREE/resources/desktop/icon_64.png" "$PAGE/icon.png"
# What a server sends a browser that accepts gzip (web/serve.py serves these; a PNG is packed already).
for f in "$PAGE"/*.html "$PAGE"/*.js "$PAGE"/*.wasm "$PAGE"/*.data; do gzip -9 -n -k "$f"; done
raw=0
packed=0
for f in index.html icon.png starveil.js starveil.wasm starveil.data; do
  raw=$((raw + $(stat -c %s "$PAGE/$f")))
  if [ -f "$PAGE/$f.gz" ]; then f=$f.gz; fi
  packed=$((packed + $(stat -c %s "$PAGE/$f")))
done
echo "Built $PAGE/: $((raw / 1024)) KiB, $((packed / 1024)) KiB compressed (gzip -9)"

case "$mode" in
  serve)
    exec $PY web/serve.py "$PAGE" "${2:-${STARVEIL_WEB_PORT:-0}}"
    ;;
  test)
    exec $PY web/test.py "$PAGE" --out build/web-test ${STARVEIL_WEB_PORT:+--port "$STARVEIL_WEB_PORT"}
    ;;
esac
