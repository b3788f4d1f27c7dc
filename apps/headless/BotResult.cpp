/*
 * Turns the outcome of one bot level into JSON, deriving game time from the frame count rather
 * than from the wall clock.
 */
#include "apps/headless/BotResult.h"

#include <cmath>

#include "apps/headless/GameClock.h"

namespace headless {

double BotResult::seconds() const {
  return static_cast<double>(frames) / GameClock::kFramesPerSecond;
}

Json BotResult::toJson() const {
  Json out = {{"level", level}, {"mode", mode}, {"bot", bot}};
  // A failed opening yields just the level, mode, bot and error keys, so readers must not expect a
  // result there.
  if (!error.empty()) {
    out["error"] = error;
    return out;
  }
  out["result"] = result;
  out["score"] = score;
  out["stars"] = stars;
  out["moves"] = moves;
  // Rounded to two decimals, so 12.3456 prints as 12.35; wallMs below keeps one.
  out["seconds"] = std::round(seconds() * 100.0) / 100.0;
  out["frames"] = frames;
  out["wallMs"] = std::round(wallMs * 10.0) / 10.0;
  out["misses"] = misses;
  out["iceLeft"] = iceLeft;
  out["goodsLeft"] = goodsLeft;
  out["overdue"] = overdue;
  out["path"] = path;
  if (withProps) {
    out["propsUsed"] = {{"fireDragon", propsUsed[kPropFireDragon]},
                        {"magicFinger", propsUsed[kPropMagicFinger]},
                        {"magicBrush", propsUsed[kPropMagicBrush]},
                        {"moreChains", propsUsed[kPropMoreChains]}};
  }
  return out;
}

}  // namespace headless
