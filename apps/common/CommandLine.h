#pragma once

#include <cstdint>
#include <string>

// The options both entry points take. Unknown options are an error so a typo is never silently
// ignored.
struct GameOptions {
  std::string dataDir;       // empty: the store's default folder
  bool haveSeed = false;
  uint64_t seed = 0;
  std::string lang;          // "", "en" or "zh"
  int level = 0;             // 0: start normally
  bool showHelp = false;
};

// Parses argv into options; false with a one-line message in `error` on bad input.
bool parseGameOptions(int argc, char** argv, GameOptions& options, std::string& error);
// Applies the options that configure engine services (seed, language, data folder).
void applyGameOptions(const GameOptions& options);
const char* gameOptionsUsage();
