/*
 * Keeps a bounded folder of replays with one file per level, so a new play of a level replaces its
 * older one. The folder itself is the only state: each shelving writes its file, lists the folder
 * again by modification time and deletes what falls past the limit.
 */
#include "apps/replay/ReplayShelf.h"

#include <algorithm>
#include <filesystem>
#include <regex>

#include "apps/replay/ReplayFormat.h"

namespace replay {

namespace fs = std::filesystem;

std::string shelfDirIn(const std::string& dataDir) {
  return (fs::path(dataDir) / "replays").string();
}

std::string replayFileName(int level) {
  return "level-" + std::to_string(level) + ".replay";
}

std::vector<std::string> shelvedReplays(const std::string& dir) {
  static const std::regex ours("level-[0-9]+\\.replay");
  struct Entry {
    fs::file_time_type time;
    std::string path;
  };
  std::vector<Entry> found;
  std::error_code ec;
  // A folder that is missing or cannot be read ends the loop without an error to the caller,
  // giving an empty or shorter list.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    std::error_code typeError;
    // Only our own regular files: a link or a folder of the same name is left alone.
    if (!entry.is_regular_file(typeError) || entry.is_symlink(typeError)) continue;
    if (!std::regex_match(entry.path().filename().string(), ours)) continue;
    std::error_code timeError;
    const fs::file_time_type time = entry.last_write_time(timeError);
    if (!timeError) found.push_back({time, entry.path().string()});
  }
  std::sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
    // Equal times fall back to the path, compared as text, so level-10.replay comes before
    // level-2.replay.
    return a.time != b.time ? a.time > b.time : a.path < b.path;
  });
  std::vector<std::string> paths;
  for (const Entry& e : found) paths.push_back(e.path);
  return paths;
}

bool shelveReplay(const std::string& dir, const Replay& replay, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = "the replays folder " + dir + " could not be made: " + ec.message();
    return false;
  }
  const std::string path = (fs::path(dir) / replayFileName(replay.level)).string();
  if (!writeReplayFile(path, replay, error)) return false;
  const std::vector<std::string> kept = shelvedReplays(dir);
  // With 12 files, indexes 10 and 11 are deleted. A failed delete does not fail the call, since
  // the play itself is already written.
  for (std::size_t i = kShelfSize; i < kept.size(); ++i) {
    // The play just written is never the one to go, even on a clock that went backwards.
    if (kept[i] != path) fs::remove(kept[i], ec);
  }
  return true;
}

}  // namespace replay
