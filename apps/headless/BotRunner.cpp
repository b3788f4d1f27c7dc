/*
 * Turns the bot options into a list of level numbers, then plays that list and writes the results
 * to a stream. The list is settled first, so a bad level is reported through the error string
 * before play begins. One bot serves the whole run, and a failed or overdue level only turns the
 * exit code to 1.
 */
#include "apps/headless/BotRunner.h"

#include "Classes/levels/LevelXmlParse.h"
#include "apps/headless/Bot.h"
#include "apps/headless/JsonOut.h"

namespace headless {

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
  for (int pass = 0; pass < options.repeat; ++pass) {
    for (int level : levels) {
      // With seed 7, level 12 is played with 19 on the first pass and 1019 on the second.
      BotResult result =
          bot.play(level, seed + static_cast<uint64_t>(level) + 1000u * static_cast<uint64_t>(pass));
      Json line = result.toJson();
      if (options.repeat > 1) line["pass"] = pass + 1;
      // Flushed per line: a long soak shows its progress.
      out << toLine(line) << std::endl;
      if (!result.error.empty() || result.overdue) code = 1;
    }
  }
  return code;
}

}  // namespace headless
