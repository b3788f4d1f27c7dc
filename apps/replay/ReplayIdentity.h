#pragma once

#include <string>

#include "apps/replay/Replay.h"

namespace replay {

// This game's version, as replays record it.
std::string gameVersion();

// The level file the run plays: the resources' own unless a run loads another (headless
// --levels). Path as LevelXmlParse takes it.
void setLevelFile(const std::string& path);
const std::string& levelFile();
// "fnv1a64:" and the 16 hex digits of the level file's bytes (cached per path); empty when the
// file cannot be read.
std::string levelFileHash();
std::string hashText(const std::string& bytes);

// Why this game must not play the replay read from `path` (another game version, another level
// file, a level the file does not hold), naming the file; empty when it may.
std::string refusalOf(const Replay& replay, const std::string& path);

}  // namespace replay
