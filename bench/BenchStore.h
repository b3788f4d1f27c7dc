#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/services/UserDefault.h"

// The store lives in a private folder for the run: a benchmark must never write the player's saves.
class BenchStore {
 public:
  BenchStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starveil-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) dir_ = pattern;
  }
  ~BenchStore() {
    engine::UserDefault::destroyInstance();
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  const std::string& dir() const { return dir_; }
  // Points the store at the folder; false when it could not be made.
  bool use() const {
    if (dir_.empty()) return false;
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setDataDirectory(dir_);
    return true;
  }

 private:
  std::string dir_;
};
