#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One fuzz target per reader. A target file says
//
//   STARVEIL_FUZZ_TARGET(level_xml) { ... use data, size ...; return 0; }
//
// and registers itself by name. Built with libFuzzer (./fuzz.sh) each target file becomes its
// own fuzzer; built by the test suite every target lands in one replay program that feeds it the
// committed corpus and the inputs that once crashed.
namespace fuzz {

using Entry = int (*)(const uint8_t* data, std::size_t size);

bool registerTarget(const char* name, Entry entry);
// Null for a name nobody registered.
Entry findTarget(const std::string& name);
// The only target of a libFuzzer build (null when there is not exactly one).
Entry soleTarget();

}  // namespace fuzz

#define STARVEIL_FUZZ_TARGET(name)                                     \
  static int fuzzTarget_##name(const uint8_t* data, std::size_t size); \
  [[maybe_unused]] static const bool fuzzRegistered_##name =           \
      ::fuzz::registerTarget(#name, fuzzTarget_##name);                \
  static int fuzzTarget_##name(const uint8_t* data, std::size_t size)
