/*
 * Turns the bot options into a list of levels and plays that list with a single Bot, a whole pass
 * at a time, so the list is finished before it starts again. botLevels checks the request and
 * explains an empty list through `error`; runBot plays whatever list it is handed. With a record
 * directory set, the shared recorder gets a new file name before each play and is finished right
 * after it.
 */
#include "apps/headless/BotRunner.h"

#include "Classes/levels/LevelXmlParse.h"
#include "apps/headless/Bot.h"
#include "apps/headless/JsonOut.h"
#include "apps/replay/ReplayRecorder.h"

#include <filesystem>

namespace headless {

namespace {
// `pass` counts from 0 but the name from 1: level 7 on pass 0 gives level-7-pass-1.replay with
// repeat 3, and plain level-7.replay with repeat 1. Without the suffix, passes of one level would
// share a file name.
std::string replayPath(const BotOptions& options, int level, int pass) {
  std::string name = "level-" + std::to_string(level);
  if (options.repeat > 1) name += "-pass-" + std::to_string(pass + 1);
  return (std::filesystem::path(options.recordDir) / (name + ".replay")).string();
}
}  // namespace

std::vector<int> botLevels(const BotOptions& options, int level, std::string& error) {
  std::vector<int> levels;
  if (options.allLevels) {
    for (const auto& entry : LevelXmlParse::getGameLevelData()) levels.push_back(entry.first);
    if (levels.empty()) error = "the level file holds no level";
    return levels;
  }
  if (level <= 0) {
    error = "--bot needs --level N or --all-levels";
  } else if (!LevelXmlParse::getLevel(level)) {
    error = LevelXmlParse::missingLevelText(level);
  } else {
    levels.push_back(level);
  }
  return levels;
}

int runBot(const BotOptions& options, const std::vector<int>& levels, uint64_t seed, std::ostream& out) {
  Bot bot(options);
  int code = 0;
  replay::ReplayRecorder& recorder = replay::ReplayRecorder::instance();
  if (!options.recordDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(options.recordDir, ec);
  }
  for (int pass = 0; pass < options.repeat; ++pass) {
    for (int level : levels) {
      if (!options.recordDir.empty()) recorder.setRecordFile(replayPath(options, level, pass));
      // With seed 5, level 12 on pass 2 plays with 5 + 12 + 2000 = 2017.
      BotResult result =
          bot.play(level, seed + static_cast<uint64_t>(level) + 1000u * static_cast<uint64_t>(pass));
      // The play is written as the bot leaves it, the next level's scene not yet built.
      recorder.finish();
      Json line = result.toJson();
      if (options.repeat > 1) line["pass"] = pass + 1;
      // Flushed per line: a long soak shows its progress.
      out << toLine(line) << std::endl;
      // A bad level marks the run but does not end it; a level merely lost or unfinished leaves
      // the code alone.
      if (!result.error.empty() || result.overdue) code = 1;
    }
  }
  return code;
}

}  // namespace headless
