#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/shell/GameConstants.h"
#include "engine/base/Geometry.h"
#include "engine/base/Random.h"
#include "engine/core/GameInput.h"

namespace replay {

// How a level play ended, as the bot's line says it: result 0 unfinished, 1 failed, 2 won; the
// score the field reported, the stars counted for it, the moves spent, and the step (counted
// from the level's start) at which that was so.
struct Outcome {
  int result = 0;
  int score = 0;
  int stars = 0;
  int moves = 0;
  unsigned long step = 0;

  bool sameGame(const Outcome& other) const {
    return result == other.result && score == other.score && stars == other.stars && moves == other.moves &&
           step == other.step;
  }
};

// One input of the play at the step it reached, counted from the step the level's scene
// entered in (step 0): handed to the game within that step, or just before it (between steps,
// while the game was in the background). A prop press is a button of the prop bar pressed
// without a touch (the bot, a script), always just before its step; prop 0 puts an armed prop
// away.
struct ReplayEvent {
  enum class Kind { Input, Prop };
  unsigned long step = 0;
  Kind kind = Kind::Input;
  bool beforeStep = false;
  engine::GameInput input;
  int prop = 0;
};

// Everything a level play needs to be played again exactly: the build and level file it was
// played on, where the game stood when the level started, and every input with its step.
struct Replay {
  static constexpr int kFormatVersion = 1;

  std::string gameVersion;    // the game that recorded it
  std::string levelFileHash;  // of the level file it was played on ("fnv1a64:" and 16 hex digits)
  int level = 0;
  // The random generator as the level's scene was built, and as it entered the running scene.
  engine::Random::State built;
  engine::Random::State entered;
  engine::Size view{640, 960};              // the design area the scenes were laid out for
  std::string lang = "en";                  // "en" or "zh"
  std::array<int, kPropCount + 1> props{};  // owned at the start, by prop type (index 0 unused)
  int eggs = 0;
  bool guideSeen = true;  // false: the level opened the first-play tutorial
  // The desktop host of the run.
  bool videosAvailable = true;
  bool online = true;
  int videoSeconds = 15;

  std::vector<ReplayEvent> events;
  unsigned long endStep = 0;  // steps the play lasted
  Outcome outcome;            // how it stood after endStep steps
};

}  // namespace replay
