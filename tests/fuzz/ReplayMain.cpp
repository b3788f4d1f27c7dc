// Replays inputs through a fuzz target without libFuzzer, so any compiler builds it:
//   fuzz-replay TARGET FILE_OR_FOLDER...
// Every regular file (folders are walked) is fed to the target once; a crash or a sanitizer
// report ends the run as it would end the fuzzer. Prints how many inputs ran.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

std::vector<fs::path> inputsUnder(const fs::path& path) {
  std::vector<fs::path> files;
  std::error_code ec;
  if (fs::is_regular_file(path, ec)) {
    files.push_back(path);
  } else if (fs::is_directory(path, ec)) {
    for (const auto& entry : fs::recursive_directory_iterator(path, ec)) {
      if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
        files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TARGET FILE_OR_FOLDER...\n", argv[0]);
    return 2;
  }
  const fuzz::Entry entry = fuzz::findTarget(argv[1]);
  if (!entry) {
    std::fprintf(stderr, "%s: no fuzz target named %s\n", argv[0], argv[1]);
    return 2;
  }
  std::size_t ran = 0;
  for (int i = 2; i < argc; ++i) {
    for (const fs::path& file : inputsUnder(argv[i])) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // A copy of exactly the input's size, so reading past it is caught as libFuzzer catches it.
      std::vector<uint8_t> input(bytes.begin(), bytes.end());
      entry(input.empty() ? nullptr : input.data(), input.size());
      ++ran;
    }
  }
  if (ran == 0) {
    std::fprintf(stderr, "%s: no inputs for %s\n", argv[0], argv[1]);
    return 1;
  }
  std::printf("%s: %zu inputs replayed\n", argv[1], ran);
  return 0;
}
