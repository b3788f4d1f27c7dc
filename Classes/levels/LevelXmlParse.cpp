#include "Classes/levels/LevelXmlParse.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/XmlDocument.h"

LevelDictionary LevelXmlParse::_gameLevelData;
bool LevelXmlParse::sLoaded = false;

namespace {

// The file is read by XmlDocument, whose elements answer tinyxml2's element calls.
using XMLElement = engine::XmlElement;

// Takes over the one reference a new object starts with.
template <typename T>
engine::RefPtr<T> adopt(T* object) {
  engine::RefPtr<T> p(object);
  object->release();
  return p;
}

bool hasText(const char* s) {
  return s && *s;
}

int toInt(const char* s) {
  return MyCCUserDefault::toInt(s ? s : "");
}

float toFloat(const char* s) {
  return s ? std::strtof(s, nullptr) : 0.0f;
}

// Whether the text starts with a decimal number (after blanks and a sign), as the leading-number
// rule reads it; text without one would silently read as 0.
bool startsWithNumber(const char* s) {
  if (!s) return false;
  while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r') ++s;
  if (*s == '+' || *s == '-') ++s;
  return *s >= '0' && *s <= '9';
}

// The first reason a level cannot be played; the level is refused when one is set.
struct Refusal {
  std::string reason;
  void set(const std::string& why) {
    if (reason.empty()) reason = why;
  }
  explicit operator bool() const { return !reason.empty(); }
};

// A number of the level file within min..max, or a refusal naming the property.
bool readBounded(const char* text, int min, int max, const char* what, Refusal& refusal, int& out) {
  if (!startsWithNumber(text)) {
    refusal.set(std::string(what) + " " + engine::quoteForLog(text ? text : "") + " is not a number");
    return false;
  }
  const int n = toInt(text);
  if (n < min || n > max) {
    refusal.set(std::string(what) + " " + engine::quoteForLog(text) + " is outside " + std::to_string(min) +
                ".." + std::to_string(max));
    return false;
  }
  out = n;
  return true;
}

bool readCount(const char* text, int max, const char* what, Refusal& refusal, int& out) {
  return readBounded(text, 0, max, what, refusal, out);
}

// "map_1" .. "map_<kMapCount>": the containers there are pictures and body shapes for.
bool isKnownMap(const std::string& name) {
  constexpr std::size_t kPrefix = 4;  // "map_"
  if (name.compare(0, kPrefix, "map_") != 0 || name.size() == kPrefix || name.size() > kPrefix + 3 ||
      name[kPrefix] == '0')
    return false;
  int n = 0;
  for (std::size_t i = kPrefix; i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return false;
    n = n * 10 + (name[i] - '0');
  }
  return n <= LevelXmlParse::kMapCount;
}

bool isKnownMode(const std::string& mode) {
  return mode == kModeClassicChains || mode == kModeClassicTimes || mode == kModeDropDown;
}

// Fills the six ball lists and the egg count from a "balls" element.
void applyBalls(LevelBean* level, const XMLElement* balls, const std::string& fileName, Refusal& refusal) {
  BallBeanList ice, defaults, expand, reward, pets, holes;
  int eggs = 0;
  int placed = 0;
  for (const XMLElement* e = balls->FirstChildElement(); e; e = e->NextSiblingElement()) {
    if (++placed > LevelXmlParse::kMaxPlacedBalls) {
      refusal.set("more than " + std::to_string(LevelXmlParse::kMaxPlacedBalls) + " pre-placed balls");
      return;
    }
    const char* x = e->Attribute("x");
    const char* y = e->Attribute("y");
    const char* type = e->Attribute("ballType");
    const char* color = e->Attribute("colorType");
    if (!x || !y || !type || !color) {
      engine::logError(fileName + ": level " + std::to_string(level->getLevelNum()) + " line " +
                       std::to_string(e->GetLineNum()) +
                       ": ball without x, y, ballType or colorType, skipped");
      continue;
    }
    const float px = toFloat(x), py = toFloat(y);
    if (!std::isfinite(px) || !std::isfinite(py)) {
      // Box2D aborts on a body at a non-finite position.
      engine::logError(fileName + ": level " + std::to_string(level->getLevelNum()) + " line " +
                       std::to_string(e->GetLineNum()) + ": ball position is not a finite number, skipped");
      continue;
    }
    const int ballType = toInt(type);
    auto bean = adopt(new BallBean(px, py, ballType, hasText(color) ? toInt(color) : kColorNone));
    if (ballType == kBallTypeDragonEgg) ++eggs;
    if (ballType >= 100 && ballType <= 199) {
      defaults.push_back(bean);
    } else if (ballType >= 200 && ballType <= 299) {
      // Only 200-202 carry ice layers: any other ice type could never be broken, nor its level won.
      if (ballType > kBallTypeIceLoose) {
        engine::logError(fileName + ": level " + std::to_string(level->getLevelNum()) + " line " +
                         std::to_string(e->GetLineNum()) + ": ice ball type " + std::to_string(ballType) +
                         " is not one of 200-202, skipped");
        continue;
      }
      ice.push_back(bean);
    } else if (ballType >= 300 && ballType <= 399) {
      expand.push_back(bean);
    } else if (ballType >= 400 && ballType <= 499) {
      reward.push_back(bean);
    } else if (ballType == kBallTypePetLovely || ballType == kBallTypePetEvil) {
      pets.push_back(bean);
    } else if (ballType == kBallTypeBlackHole) {
      holes.push_back(bean);
    }
    // Any other type (goods among the balls, unknown ids) belongs to no list.
  }
  level->setIceBalls(std::move(ice));
  level->setDefaultBalls(std::move(defaults));
  level->setExpandBalls(std::move(expand));
  level->setRewardGoods(std::move(reward));
  level->setRewardEggs(eggs);
  level->setPetBalls(std::move(pets));
  level->setBlackHoles(std::move(holes));
}

// "goods" counts only when all three counts are given; it then replaces the collect list.
// Counts are checked before a single record is made: a huge count must not eat memory.
void applyGoods(LevelBean* level, const XMLElement* goods, Refusal& refusal) {
  const char* names[3] = {"mascot", "gem", "plant"};
  const char* counts[3] = {goods->Attribute(names[0]), goods->Attribute(names[1]),
                           goods->Attribute(names[2])};
  for (const char* c : counts) {
    if (!hasText(c)) return;
  }
  const int types[3] = {kBallTypeGoodsMascot, kBallTypeGoodsGem, kBallTypeGoodsPlant};
  std::vector<int> numbers;
  for (int k = 0; k < 3; ++k) {
    int n = 0;
    const std::string what = std::string("goods ") + names[k] + " count";
    if (!readCount(counts[k], LevelXmlParse::kMaxGoodsPerKind, what.c_str(), refusal, n)) return;
    numbers.push_back(n);
  }
  BallBeanList list;
  for (int k = 0; k < 3; ++k) {
    for (int i = 0; i < numbers[k]; ++i) list.push_back(adopt(new BallBean(0, 0, types[k], kColorNone)));
  }
  level->setCollectGoodsCount(std::move(numbers));
  level->setCollectGoods(std::move(list));
}

void applyProperty(LevelBean* level, const XMLElement* p, const std::string& fileName, Refusal& refusal) {
  const std::string name = p->Name();
  const char* text = p->GetText();
  if (name == "goods") {
    applyGoods(level, p, refusal);
  } else if (name == "dropRange") {
    const char* minValue = p->Attribute("minValue");
    const char* maxValue = p->Attribute("maxValue");
    // Balls drop inside the container, never into or beside its walls.
    int low = 0, high = 0;
    if (hasText(minValue) && hasText(maxValue) &&
        readBounded(minValue, LevelXmlParse::kDropLeft, LevelXmlParse::kDropRight, "dropRange minValue",
                    refusal, low) &&
        readBounded(maxValue, LevelXmlParse::kDropLeft, LevelXmlParse::kDropRight, "dropRange maxValue",
                    refusal, high)) {
      level->setMinDropRange(low);
      level->setMaxDropRange(high);
    }
  } else if (name == "balls") {
    applyBalls(level, p, fileName, refusal);
  } else if (name == "ballsColorType") {
    std::vector<int> colors;
    for (const XMLElement* c = p->FirstChildElement(); c; c = c->NextSiblingElement()) {
      if (!hasText(c->GetText())) continue;
      int colour = 0;
      if (static_cast<int>(colors.size()) == LevelXmlParse::kMaxColourEntries) {
        refusal.set("more than " + std::to_string(LevelXmlParse::kMaxColourEntries) + " ball colours");
        return;
      }
      // A colour outside 0-5 has no ball look: such a level would drop no balls at all.
      if (!readCount(c->GetText(), kColorCount - 1, "ball colour", refusal, colour)) return;
      colors.push_back(colour);
    }
    level->setBallsColorType(std::move(colors));
  } else if (!hasText(text)) {
    // A text property without text leaves the field as it was.
  } else if (name == "levelNum") {
    // Screens add to it (the next level): a number near the int limit would overflow.
    int num = 0;
    if (readBounded(text, 1, LevelXmlParse::kMaxLevelNum, "levelNum", refusal, num)) level->setLevelNum(num);
  } else if (name == "levelMode") {
    // Any other mode would play as a goods level with no goods to bring down.
    if (!isKnownMode(text)) refusal.set("levelMode " + engine::quoteForLog(text) + " is not a known mode");
    level->setLevelMode(text);
  } else if (name == "ballsCount") {
    // 0 is a level of pre-placed balls only.
    int count = 0;
    if (readCount(text, LevelXmlParse::kMaxBallsCount, "ballsCount", refusal, count))
      level->setBallsCount(count);
  } else if (name == "levelMap") {
    if (!isKnownMap(text)) refusal.set("levelMap " + engine::quoteForLog(text) + " is not a known container");
    level->setLevelMap(text);
  } else if (name == "goodsRate") {
    level->setGoodsRate(toInt(text));
  } else if (name == "dropHeight") {
    int height = 0;
    if (readBounded(text, 1, LevelXmlParse::kDropTop, "dropHeight", refusal, height))
      level->setDropHeight(height);
  } else if (name == "scoreTargets") {
    level->setScoreTargets(toInt(text));
  } else if (name == "limitChains" || name == "limitTimes") {
    // A level of no moves or no time is lost before it starts.
    int limit = 0;
    if (readBounded(text, 1, LevelXmlParse::kMaxLimit, name.c_str(), refusal, limit)) {
      if (name == "limitChains") {
        level->setLimitChains(limit);
      } else {
        level->setLimitTimes(limit);
      }
    }
  }
}

}  // namespace

LevelDictionary LevelXmlParse::parseLevelText(const std::string& xml, const std::string& fileName) {
  LevelDictionary levels;
  engine::XmlDocument doc;
  if (!doc.parse(xml.data(), xml.size())) {
    // tinyxml2's message names the element where it failed, and a name can be huge.
    engine::logError(fileName + ": malformed level file (" + engine::quoteForLog(doc.ErrorStr(), 200) +
                     "), no levels loaded");
    return levels;
  }
  for (const XMLElement* group = doc.RootElement()->FirstChildElement(); group;
       group = group->NextSiblingElement()) {
    const char* groupName = group->Attribute("levelName");
    if (!groupName) {
      engine::logError(fileName + " line " + std::to_string(group->GetLineNum()) +
                       ": level group without levelName, skipped");
      continue;
    }
    for (const XMLElement* e = group->FirstChildElement(); e; e = e->NextSiblingElement()) {
      auto level = adopt(new LevelBean());
      level->setLevelHoroscopeName(groupName);
      Refusal refusal;
      for (const XMLElement* p = e->FirstChildElement(); p && !refusal; p = p->NextSiblingElement()) {
        applyProperty(level.get(), p, fileName, refusal);
      }
      if (!refusal && level->getBallsCount() > 0 && level->getBallsColorType().empty()) {
        refusal.set("ballsCount is " + std::to_string(level->getBallsCount()) +
                    " but no ball colour is listed");
      }
      if (refusal) {
        // Its number may come after the fault: read it for the log line.
        const XMLElement* num = e->LastChildElement("levelNum");
        const std::string which = num && hasText(num->GetText()) ? std::to_string(toInt(num->GetText()))
                                                                 : std::to_string(level->getLevelNum());
        engine::logError(fileName + ": level " + which + " line " + std::to_string(e->GetLineNum()) +
                         " refused: " + refusal.reason);
        continue;
      }
      levels[level->getLevelNum()] = level;  // a later level of the same number wins
    }
  }
  return levels;
}

LevelDictionary LevelXmlParse::parseLevelFile(const std::string& path) {
  auto* files = engine::FileUtils::getInstance();
  std::string fullPath = files->fullPathForFilename(path);
  if (fullPath.empty()) {
    engine::logError(path + ": level file not found, no levels loaded");
    return {};
  }
  return parseLevelText(files->getStringFromFile(fullPath), fullPath);
}

LevelDictionary LevelXmlParse::parseLevelXml(const std::string& name) {
  return parseLevelFile("level/" + name);
}

const LevelDictionary& LevelXmlParse::getGameLevelData() {
  if (!sLoaded) {
    _gameLevelData = parseLevelXml(kLevelFile);
    sLoaded = true;
  }
  return _gameLevelData;
}

LevelBean* LevelXmlParse::getLevel(int levelNum) {
  const LevelDictionary& levels = getGameLevelData();
  auto it = levels.find(levelNum);
  return it == levels.end() ? nullptr : it->second.get();
}

std::string LevelXmlParse::missingLevelText(int levelNum) {
  const LevelDictionary& levels = getGameLevelData();
  std::string text = "no level " + std::to_string(levelNum) + ": the level file holds ";
  if (levels.empty()) return text + "no level";
  const int first = levels.begin()->first, last = levels.rbegin()->first;
  if (first == last) return text + "only level " + std::to_string(first);
  const bool gaps = static_cast<int>(levels.size()) != last - first + 1;
  return text + (gaps ? "levels between " : "levels ") + std::to_string(first) + (gaps ? " and " : " to ") +
         std::to_string(last);
}

void LevelXmlParse::loadLevelFile(const std::string& path) {
  _gameLevelData = parseLevelFile(path);
  sLoaded = true;
}
