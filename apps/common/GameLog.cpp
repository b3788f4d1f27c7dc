/*
 * Picks the state folder and opens this run's log there, first moving the previous log aside.
 */
#include "apps/common/GameLog.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/HomeDirectory.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

std::string gameStateDirectory() {
  // The base directory rules: only an absolute $XDG_STATE_HOME counts.
  const char* xdg = std::getenv("XDG_STATE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/starveil";
  const std::string home = engine::homeDirectory();
  return home.empty() ? std::string() : home + "/.local/state/starveil";
}

bool openGameLog() {
  const std::string dir = gameStateDirectory();
  if (dir.empty()) return false;
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path log = fs::path(dir) / "starveil.log";
  // On a first run there is nothing to rename; the error stays in ec, unread, and the log is
  // opened all the same.
  fs::rename(log, fs::path(dir) / "starveil.log.old", ec);
  return engine::setLogFile(log.string());
}
