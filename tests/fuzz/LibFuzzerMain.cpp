// libFuzzer's entry: the one target linked into this fuzzer.
#include <cstdio>
#include <cstdlib>

#include "fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const fuzz::Entry entry = [] {
    fuzz::Entry e = fuzz::soleTarget();
    if (!e) {
      std::fprintf(stderr, "fuzzer built with no target or with more than one\n");
      std::abort();
    }
    return e;
  }();
  return entry(data, size);
}
