/*
 * Turns the command line into a GameOptions, then puts part of it into effect. parseGameOptions
 * only fills the struct and the error text and touches no engine service, so a bad command line
 * leaves nothing half configured. applyGameOptions acts afterwards on the seed, language, data
 * folder and prop grant, and leaves the other fields to its caller. The usage, version and error
 * texts are returned as strings; nothing here prints.
 */
#include "apps/common/CommandLine.h"

#include <cerrno>
#include <cstdlib>

#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/Random.h"
#include "engine/services/Device.h"
#include "engine/services/UserDefault.h"

namespace {
// True only when strtoll consumes the whole text: "12" gives 12, while "12x" stops at the x and
// fails. Empty text is refused first, because strtoll would answer 0 with end already on the
// terminator. A sign is accepted, so each caller checks its own range.
bool parseNumber(const std::string& text, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll sets errno only on failure, so an ERANGE left by an earlier call would make a good
  // number look out of range.
  errno = 0;
  out = std::strtoll(text.c_str(), &end, 10);
  // Out of range, strtoll answers its limit: a number never typed.
  return end && *end == '\0' && errno != ERANGE;
}

// Tops each prop up to the grant, so arming can be tried; never lowers what the player owns.
void grantProps() {
  // Types run from 1 to kPropCount inclusive. With a grant of 5, a count of 3 becomes 5 and a
  // count of 8 stays 8.
  for (int type = 1; type <= kPropCount; ++type) {
    if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, type) < kGrantedProps)
      MyCCUserDefault::saveIntForKey(MyCCUserDefault::kPropInfo, type, kGrantedProps);
  }
}
}  // namespace

// Reads left to right, so a repeated option overwrites its earlier value. On false, options still
// holds whatever came before the bad argument and should not be used. --help does not stop the
// loop: a bad option after it still fails.
bool parseGameOptions(int argc, char** argv, GameOptions& options, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop does not
    // read the value as an option. Names are matched as whole words, so "--seed=3" must already
    // have been split by ArgumentList.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    long long n = 0;
    if (arg == "--help" || arg == "-h") {
      options.showHelp = true;
    } else if (arg == "--version") {
      options.showVersion = true;
    } else if (arg == "--data-dir") {
      if (!value(options.dataDir)) return false;
    } else if (arg == "--seed") {
      if (!value(v)) return false;
      if (!parseNumber(v, n) || n < 0) {
        error = "--seed needs a number from 0 to 9223372036854775807, not '" + v + "'";
        return false;
      }
      // A separate flag, because 0 is a valid seed and cannot also mean that none was given.
      options.haveSeed = true;
      options.seed = static_cast<uint64_t>(n);
    } else if (arg == "--lang") {
      if (!value(v)) return false;
      if (v != "en" && v != "zh") {
        error = "--lang takes en or zh, not '" + v + "'";
        return false;
      }
      options.lang = v;
    } else if (arg == "--level") {
      if (!value(v)) return false;
      // The range is checked on the long long, so the cast to int below cannot change the number.
      if (!parseNumber(v, n) || n < 1 || n > 100000) {
        error = "--level needs a level number, not '" + v + "'";
        return false;
      }
      options.level = static_cast<int>(n);
    } else if (arg == "--grant-props") {
      options.grantProps = true;
    } else if (arg == "--video-seconds") {
      if (!value(v)) return false;
      if (!parseNumber(v, n) || n < 1 || n > 600) {
        error = "--video-seconds needs a number of seconds from 1 to 600, not '" + v + "'";
        return false;
      }
      options.videoSeconds = static_cast<int>(n);
    } else if (arg == "--no-videos") {
      options.noVideos = true;
    } else if (arg == "--offline") {
      options.offline = true;
    } else if (arg == "--record") {
      if (!value(options.recordFile)) return false;
    } else if (arg == "--replay") {
      if (!value(options.replayFile)) return false;
    } else if (arg == "--fps") {
      if (!value(v)) return false;
      if (!parseNumber(v, n) || n < 10 || n > 500) {
        error = "--fps needs a number of frames a second from 10 to 500, not '" + v + "'";
        return false;
      }
      options.fps = static_cast<int>(n);
    } else if (arg == "--analytics-key") {
      // Never echoed back: it is a deployment secret.
      if (!value(options.analyticsKey)) return false;
    } else {
      error = "unknown option '" + arg + "'";
      return false;
    }
  }
  // Tested after the loop so that the order of the options does not matter. A level above 0 means
  // --level was given, since the parser refuses 0 and the default is 0.
  if (!options.replayFile.empty() &&
      (!options.recordFile.empty() || !options.dataDir.empty() || options.level > 0)) {
    error =
        "--replay plays the replay's own level on saves of its own: it takes no --record, --data-dir or "
        "--level";
    return false;
  }
  return true;
}

void applyGameOptions(const GameOptions& options) {
  if (options.haveSeed) engine::Random::seed(options.seed);
  if (options.lang == "en") engine::Device::setLanguageOverride(engine::LanguageType::English);
  if (options.lang == "zh") engine::Device::setLanguageOverride(engine::LanguageType::Chinese);
  if (!options.dataDir.empty()) engine::UserDefault::setDataDirectory(options.dataDir);
  if (options.grantProps) grantProps();
}

const char* gameOptionsUsage() {
  return "  --data-dir DIR   where the saves live (default $XDG_DATA_HOME/starveil)\n"
         "  --seed N         seed of the game's random generator\n"
         "  --lang en|zh     language of the texts\n"
         "  --level N        open level N directly\n"
         "  --grant-props    developer: own at least 5 of each prop\n"
         "  --video-seconds N  length of the demo rewarded video (default 15)\n"
         "  --no-videos      no rewarded video is ever available\n"
         "  --offline        the network check says no (videos are not offered)\n"
         "  --analytics-key K  analytics application key, 24 hex characters (or\n"
         "                   STARVEIL_ANALYTICS_KEY); without one nothing is recorded\n"
         "  --record FILE    also write every level play to FILE as a replay (the last one kept;\n"
         "                   the window always keeps the last play of each level in replays/\n"
         "                   beside the saves, the ten newest)\n"
         "  --version        the game's version\n"
         "  -h, --help       this text\n"
         "  (an option's value may also follow it after '=': --seed=3)\n";
}

std::string versionLine(const char* program) {
  return std::string(program) + " " + STARVEIL_VERSION + "\n";
}

// For program "starveil" and error "--fps needs a value" this gives "starveil: --fps needs a
// value" and, on a second line, the pointer to --help. The error must carry no newline of its own.
std::string commandLineError(const char* program, const std::string& error) {
  return std::string(program) + ": " + error + "\nTry '" + program + " --help' for more information.\n";
}
