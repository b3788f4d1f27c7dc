#pragma once

#include <map>
#include <string>

#include "Classes/levels/LevelBean.h"
#include "engine/base/Ref.h"

// Level number -> level record.
using LevelDictionary = std::map<int, engine::RefPtr<LevelBean>>;

// Reads the level file "level/levels.xml" into the run's one level dictionary.
// A missing or malformed file gives an empty dictionary and one log line naming the file.
class LevelXmlParse {
 public:
  // The run's dictionary: parsed from "level/levels.xml" on the first call; every later call
  // returns the same object without touching the file.
  static const LevelDictionary& getGameLevelData();
  // The record of one level, or null.
  static LevelBean* getLevel(int levelNum);
  // "no level N: the level file holds levels 1 to 364" (or "holds no level"), for a level
  // asked for by number that the file does not have.
  static std::string missingLevelText(int levelNum);

  // A new dictionary built from "level/" + name (resolved through the search paths).
  static LevelDictionary parseLevelXml(const std::string& name);
  // The same from any path (absolute, or resolved through the search paths).
  static LevelDictionary parseLevelFile(const std::string& path);
  // The same from text already in memory; `fileName` only names the source in log lines.
  static LevelDictionary parseLevelText(const std::string& xml, const std::string& fileName);

  // Replaces the run's dictionary with the levels of another file (tests, level tools, the
  // headless driver). The dictionary object stays the same.
  static void loadLevelFile(const std::string& path);

  static constexpr const char* kLevelFile = "levels.xml";

  // What one level can hold. A level beyond these (or with a negative or non-numeric ball count,
  // a colour without a look, an unknown mode or container) is refused whole, with one log line
  // naming the file, the level and the field.
  static constexpr int kMaxBallsCount = 200;    // balls the field keeps topped up to
  static constexpr int kMaxGoodsPerKind = 100;  // mascots, gems or plants to collect
  static constexpr int kMaxPlacedBalls = 500;   // children of "balls"
  static constexpr int kMaxColourEntries = 60;  // children of "ballsColorType"
  // Values a level may give (a value outside is refused the same way; an absent one keeps its
  // default): level numbers, move and second limits, the containers "map_1" .. "map_12" the
  // baker draws, and drops inside them: between their side walls (a ball's radius clear of
  // them, as the baker's map/containers.json says) and below the top of the 800-point field.
  static constexpr int kMaxLevelNum = 99999;
  static constexpr int kMaxLimit = 999;
  static constexpr int kMapCount = 12;
  static constexpr int kDropLeft = 58;
  static constexpr int kDropRight = 582;
  static constexpr int kDropTop = 800;

 private:
  static LevelDictionary _gameLevelData;
  static bool sLoaded;
};
