#pragma once

#include <string>

// A fresh private save folder for one run, removed with everything in it when this goes: a
// script, a bot or a replay must never touch the player's own saves unless told to with --data-dir.
class TempDataDir {
 public:
  TempDataDir() = default;
  ~TempDataDir();
  TempDataDir(const TempDataDir&) = delete;
  TempDataDir& operator=(const TempDataDir&) = delete;

  // Makes the folder under the system's temporary folder; false (and one log line) on failure.
  bool create();
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
