/*
 * Turns names, slots and values into Base64 text for the engine's user-default store, and back
 * again. The typed savers meet in saveDataByKeyValue and the typed readers in getDataForKey, so
 * both sides build the same encoded key through logicalKey. Numbers travel as decimal text and
 * come back through toInt. The two records are written as small JSON texts by the format functions
 * and read by the parse functions, which must agree on member names and on whether a number stands
 * in quotes.
 */
#include "Classes/shell/MyCCUserDefault.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "engine/services/Json.h"
#include "engine/services/UserDefault.h"

namespace {

// A character's position is its sextet value, so the order here and the ranges in sextet() must
// stay each other's inverse.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The sextet of a Base64 character, or -1 for "=" and anything outside the alphabet.
int sextet(char c) {
  // The offsets follow kAlphabet: capitals from 0, small letters from 26, digits from 52, so 'b'
  // gives 27 and '1' gives 53.
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string saveData(const unsigned char* bytes, size_t length) {
  std::string out;
  if (!bytes || length == 0) return out;
  // Rounds up to whole groups of three: 4 bytes give 6 / 3 * 4 = 8 characters, padding included.
  out.reserve((length + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= length; i += 3) {
    // Three bytes make 24 bits, cut into four sextets from the top: "Man" gives 19, 22, 5, 46,
    // which is "TWFu".
    unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  size_t rest = length - i;
  if (rest > 0) {
    // One or two bytes are left; the missing low bits stay zero and "=" fills the group up to
    // four. "M" gives "TQ==" and "Ma" gives "TWE=".
    unsigned v = bytes[i] << 16;
    if (rest == 2) v |= bytes[i + 1] << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string saveData(const std::string& bytes) {
  return saveData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::string parseData(const std::string& text) {
  std::string out;
  // Three bytes for each full group, plus two at most from a partial one.
  out.reserve(text.size() / 4 * 3 + 2);
  unsigned group = 0;
  int count = 0;
  for (char c : text) {
    int s = sextet(c);
    if (s < 0) break;
    group = (group << 6) | static_cast<unsigned>(s);
    if (++count == 4) {
      out += static_cast<char>((group >> 16) & 0xff);
      out += static_cast<char>((group >> 8) & 0xff);
      out += static_cast<char>(group & 0xff);
      group = 0;
      count = 0;
    }
  }
  // A partial group: two characters carry one byte, three carry two; one carries nothing.
  if (count == 2) {
    // Two characters hold 12 bits, the low 4 being filler: "TQ" is 1232, and 1232 >> 4 is 77, "M".
    out += static_cast<char>((group >> 4) & 0xff);
  } else if (count == 3) {
    // Three characters hold 18 bits, the low 2 being filler, so the bytes start at bits 10 and 2.
    out += static_cast<char>((group >> 10) & 0xff);
    out += static_cast<char>((group >> 2) & 0xff);
  }
  return out;
}

std::string MyCCUserDefault::logicalKey(const std::string& name, int slot) {
  return (name.empty() ? std::string(kDefaultName) : name) + std::to_string(slot);
}

int MyCCUserDefault::toInt(const std::string& text) {
  // strtol stops at the first character that is no digit and pins overflow to the range of long.
  // Where long is wider than int, the checks below do the rest: "3000000000" becomes INT_MAX.
  long v = std::strtol(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool MyCCUserDefault::saveDataByKeyValue(const std::string& name, int slot, const std::string& value) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  // The key is encoded as well as the value, so a record can only be found again by encoding the
  // same logical key.
  const bool written = store->setStringForKey(saveData(logicalKey(name, slot)), saveData(value));
  store->flush();
  return written;
}

bool MyCCUserDefault::writeTogether(const std::function<bool()>& writes) {
  // The savers here write to this same store instance, which is why calls made inside `writes`
  // fall under its transaction.
  return engine::UserDefault::getInstance()->runTransaction(writes);
}

std::string MyCCUserDefault::getDataForKey(const std::string& name, int slot) {
  // An absent key gives the empty default, which decodes to empty text; the int readers then
  // return 0.
  return parseData(engine::UserDefault::getInstance()->getStringForKey(saveData(logicalKey(name, slot)), ""));
}

bool MyCCUserDefault::saveStringForKey(int slot, const std::string& value) {
  return saveDataByKeyValue("", slot, value);
}
std::string MyCCUserDefault::getStringForKey(int slot) {
  return getDataForKey("", slot);
}
bool MyCCUserDefault::saveIntForKey(int slot, int value) {
  return saveDataByKeyValue("", slot, std::to_string(value));
}
int MyCCUserDefault::getIntForKey(int slot) {
  return toInt(getDataForKey("", slot));
}

bool MyCCUserDefault::saveIntForKey(const std::string& name, int slot, int value) {
  return saveDataByKeyValue(name, slot, std::to_string(value));
}
int MyCCUserDefault::getIntForKey(const std::string& name, int slot) {
  return toInt(getDataForKey(name, slot));
}

bool MyCCUserDefault::saveForStringKey(const std::string& name, const std::string& value) {
  return saveDataByKeyValue(name, kStringKeySlot, value);
}
std::string MyCCUserDefault::getForStringKey(const std::string& name) {
  return getDataForKey(name, kStringKeySlot);
}
bool MyCCUserDefault::saveIntForStringKey(const std::string& name, int value) {
  return saveDataByKeyValue(name, kStringKeySlot, std::to_string(value));
}
int MyCCUserDefault::getIntForStringKey(const std::string& name) {
  return toInt(getForStringKey(name));
}

std::string MyCCUserDefault::formatLevelRecord(const LevelRecord& r) {
  // Three ints of at most 11 characters each bring the text to 74 characters, so it is not cut. A
  // new member needs this sum done again.
  char buf[128];
  std::snprintf(buf, sizeof buf, "{\"levelLock\":%d,\"levelScore\":%d,\"levelStar\":%d}", r.levelLock,
                r.levelScore, r.levelStar);
  return buf;
}

MyCCUserDefault::LevelRecord MyCCUserDefault::getLevelRecord(int level) {
  return parseLevelRecord(getDataForKey(kGameLevel, level));
}

MyCCUserDefault::LevelRecord MyCCUserDefault::parseLevelRecord(const std::string& text) {
  LevelRecord r;
  // A level with no record keeps the defaults: locked, no score, no stars.
  if (text.empty()) return r;
  engine::JsonDocument doc = engine::JsonDocument::parse(text);
  r.levelLock = doc.getInt("levelLock", 0);
  // A lock the game never writes is damage: read as locked everywhere, not grey on the map but
  // open to a tap.
  if (r.levelLock < 0 || r.levelLock > 2) r.levelLock = 0;
  r.levelScore = doc.getInt("levelScore", 0);
  r.levelStar = doc.getInt("levelStar", 0);
  return r;
}

bool MyCCUserDefault::saveLevelRecord(int level, const LevelRecord& record) {
  return saveDataByKeyValue(kGameLevel, level, formatLevelRecord(record));
}

std::string MyCCUserDefault::formatCurrentLevelData(const CurrentLevelData& d) {
  // Eight ints at their longest still fit; a cut text would no longer be whole JSON.
  char buf[384];
  std::snprintf(
      buf, sizeof buf,
      "{\"levelNum\":\"%d\",\"levelScore\":\"%d\",\"levelIceBall\":\"%d\",\"levelMascots\":\"%d\","
      "\"levelGems\":\"%d\",\"levelPlants\":\"%d\",\"levelStar\":\"%d\",\"levelRewardEggs\":\"%d\"}",
      d.levelNum, d.levelScore, d.levelIceBall, d.levelMascots, d.levelGems, d.levelPlants, d.levelStar,
      d.levelRewardEggs);
  return buf;
}

MyCCUserDefault::CurrentLevelData MyCCUserDefault::getCurrentLevelData() {
  return parseCurrentLevelData(getForStringKey(kKeyCurrentLevelData));
}

MyCCUserDefault::CurrentLevelData MyCCUserDefault::parseCurrentLevelData(const std::string& text) {
  CurrentLevelData d;
  if (text.empty()) return d;
  engine::JsonDocument doc = engine::JsonDocument::parse(text);
  // Every member is a number in quotes: read as text, then by the leading-number rule.
  auto member = [&doc](const char* name) { return toInt(doc.getString(name, "0")); };
  d.levelNum = member("levelNum");
  d.levelScore = member("levelScore");
  d.levelIceBall = member("levelIceBall");
  d.levelMascots = member("levelMascots");
  d.levelGems = member("levelGems");
  d.levelPlants = member("levelPlants");
  d.levelStar = member("levelStar");
  d.levelRewardEggs = member("levelRewardEggs");
  return d;
}

bool MyCCUserDefault::saveCurrentLevelData(const CurrentLevelData& data) {
  return saveForStringKey(kKeyCurrentLevelData, formatCurrentLevelData(data));
}
