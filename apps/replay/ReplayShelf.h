#pragma once

#include <string>
#include <vector>

#include "apps/replay/Replay.h"

namespace replay {

// The data folder's replays/: the last play of each level as level-N.replay, only the newest
// kShelfSize kept (older ones deleted; nothing else in the folder is touched).
constexpr std::size_t kShelfSize = 10;

// The shelf inside a data folder.
std::string shelfDirIn(const std::string& dataDir);
// Writes the play as its level's file, then drops the oldest beyond kShelfSize.
bool shelveReplay(const std::string& dir, const Replay& replay, std::string& error);
// The replays on the shelf, newest first.
std::vector<std::string> shelvedReplays(const std::string& dir);
// The file name a level's replay has on the shelf (and in the bot's --record-dir).
std::string replayFileName(int level);

}  // namespace replay
