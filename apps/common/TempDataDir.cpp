/*
 * Makes a uniquely named folder for one run's saves and deletes it in the destructor.
 */
#include "apps/common/TempDataDir.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"

TempDataDir::~TempDataDir() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

bool TempDataDir::create() {
  std::error_code ec;
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / "starveil-headless-XXXXXX").string();
  // mkdtemp writes the real name over the X's in pattern, which is why pattern becomes the path.
  if (!mkdtemp(pattern.data())) {
    engine::logError("cannot make a save folder like " + pattern);
    return false;
  }
  path_ = pattern;
  return true;
}
