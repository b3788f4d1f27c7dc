#pragma once

#include <cstdint>
#include <string>

// What --grant-props tops each prop up to.
constexpr int kGrantedProps = 5;

// The options both entry points take. Unknown options are an error so a typo is never silently
// ignored.
struct GameOptions {
  std::string dataDir;  // empty: the store's default folder
  bool haveSeed = false;
  uint64_t seed = 0;
  std::string lang;         // "", "en" or "zh"
  int level = 0;            // 0: start normally
  bool grantProps = false;  // developer: top every prop up to kGrantedProps
  // The desktop host.
  int videoSeconds = 15;
  bool noVideos = false;
  bool offline = false;
  std::string analyticsKey;  // empty: STARVEIL_ANALYTICS_KEY, if set
  // Replays.
  std::string recordFile;  // every level play is also written here (the last one kept)
  std::string replayFile;  // play this replay instead of the game
  int fps = 0;             // the window's frames per second (developers); 0: the default 60
  bool showHelp = false;
  bool showVersion = false;
};

// Parses argv into options; false with a one-line message in `error` on bad input.
bool parseGameOptions(int argc, char** argv, GameOptions& options, std::string& error);
// Applies the options that configure engine services (seed, language, data folder), then the
// developer grant of props (into that data folder).
void applyGameOptions(const GameOptions& options);
const char* gameOptionsUsage();
// "starveil 0.1.0": the program's name and the game's version, for --version.
std::string versionLine(const char* program);
// The one line a bad command line gets: the message and where to read more.
std::string commandLineError(const char* program, const std::string& error);
