/*
 * Decides whether a replay fits the running game: refusalOf compares the version, the level file's
 * hash and the level number in turn and explains the first that does not fit. The level file's
 * path is one shared setting, read anew at each call, so setLevelFile must come before any hash
 * meant for that file.
 */
#include "apps/replay/ReplayIdentity.h"

#include <cstdint>
#include <cstdio>
#include <map>

#include "Classes/levels/LevelXmlParse.h"
#include "engine/resources/FileUtils.h"

#ifndef STARVEIL_VERSION
#define STARVEIL_VERSION "unknown"
#endif

namespace replay {

namespace {
std::string& levelFilePath() {
  static std::string path = std::string("level/") + LevelXmlParse::kLevelFile;
  return path;
}
}  // namespace

std::string gameVersion() {
  return STARVEIL_VERSION;
}

void setLevelFile(const std::string& path) {
  levelFilePath() = path;
}

const std::string& levelFile() {
  return levelFilePath();
}

std::string hashText(const std::string& bytes) {
  // FNV-1a: only tells one level file from another, it guards nothing.
  uint64_t hash = 14695981039346656037ull;
  // Read as unsigned, since a negative char would be sign-extended and change the upper bits of
  // the hash.
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char text[32];
  std::snprintf(text, sizeof text, "fnv1a64:%016llx", static_cast<unsigned long long>(hash));
  return text;
}

std::string levelFileHash() {
  static std::map<std::string, std::string> known;
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string full = files->fullPathForFilename(levelFile());
  if (full.empty()) return "";
  auto it = known.find(full);
  if (it != known.end()) return it->second;
  const std::string bytes = files->getStringFromFile(full);
  // A file that is empty or cannot be read is not cached, so a later call tries again.
  if (bytes.empty()) return "";
  return known[full] = hashText(bytes);
}

std::string refusalOf(const Replay& replay, const std::string& path) {
  if (replay.gameVersion != gameVersion()) {
    return "the replay " + path + " was recorded by Starveil " + replay.gameVersion +
           ", and this is Starveil " + gameVersion() +
           ": it is not played, since another version plays it differently";
  }
  const std::string hash = levelFileHash();
  if (replay.levelFileHash != hash) {
    return "the replay " + path + " was recorded on another level file (" + replay.levelFileHash + ", and " +
           levelFile() + " is " + (hash.empty() ? std::string("unreadable") : hash) + "): it is not played";
  }
  // Comes after the hash test, as a level number only means the same level within the same file.
  if (!LevelXmlParse::getLevel(replay.level)) {
    return "the replay " + path + " plays level " + std::to_string(replay.level) + ", and " +
           LevelXmlParse::missingLevelText(replay.level);
  }
  return "";
}

}  // namespace replay
