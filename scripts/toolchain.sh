# Sourced by test.sh, play.sh and bench.sh: the compiler and build tool their trees use.
# clang compiles this code markedly faster than g++ and is the fuzz build's compiler already; the
# game, its benchmarks and its tests use the same one, so a build fault shows in the suite first.
# Ninja keeps both cores busy with less overhead than make. CC and CXX in the environment win.
# (package.sh keeps Debian's own compiler and flags.)
STARVEIL_CC=${CC:-clang-14}
STARVEIL_CXX=${CXX:-clang++-14}
STARVEIL_GENERATOR=Ninja

# starveil_configure BUILD_DIR CMAKE_ARGS...: configures BUILD_DIR with that compiler and build
# tool. A tree configured earlier with others starts afresh: CMake cannot switch a tree's.
starveil_configure() {
  local build=$1 cache=$1/CMakeCache.txt want
  shift
  want=$(command -v "$STARVEIL_CXX" || echo "$STARVEIL_CXX")
  if [ -f "$cache" ] &&
    { [ "$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$cache")" != "$want" ] ||
      [ "$(sed -n 's/^CMAKE_GENERATOR:[A-Z]*=//p' "$cache")" != "$STARVEIL_GENERATOR" ]; }; then
    echo "$build was configured with another compiler or build tool: configuring it afresh" \
      "with $STARVEIL_CXX and $STARVEIL_GENERATOR" >&2
    rm -rf "$cache" "$build/CMakeFiles"
  fi
  cmake -S . -B "$build" -G "$STARVEIL_GENERATOR" -DCMAKE_C_COMPILER="$STARVEIL_CC" \
    -DCMAKE_CXX_COMPILER="$want" -DSTARVEIL_USE_LLD=ON "$@"
}
