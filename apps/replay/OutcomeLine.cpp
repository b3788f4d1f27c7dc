/*
 * Formats the outcome of one played level as an ordered JSON object, adding the mode from the
 * level file.
 */
#include "apps/replay/OutcomeLine.h"

#include <cmath>

#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"

namespace replay {

namespace {
constexpr double kStepsPerSecond = 60;
}  // namespace

nlohmann::ordered_json outcomeLine(int level, const std::string& player, const Outcome& outcome) {
  nlohmann::ordered_json line;
  line["level"] = level;
  const LevelBean* bean = LevelXmlParse::getLevel(level);
  // A level that is not found gets an empty mode, and the line is still written.
  line["mode"] = bean ? bean->getLevelMode() : "";
  line["bot"] = player;
  line["result"] = outcome.result;
  line["score"] = outcome.score;
  line["stars"] = outcome.stars;
  line["moves"] = outcome.moves;
  // Rounded to hundredths: 100 steps are 1.6667 seconds, written as 1.67.
  line["seconds"] = std::round(static_cast<double>(outcome.step) / kStepsPerSecond * 100.0) / 100.0;
  line["frames"] = outcome.step;
  return line;
}

}  // namespace replay
