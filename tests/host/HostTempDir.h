/*
 * Gives a test its own folder on disk for exactly as long as a TempDir object lives.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

namespace hosttest {

// A fresh folder for one test, removed (made writable first) when the test ends.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starveil-host-test-XXXXXX").string();
    // If no folder can be made, the path stays empty.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // Owner rights come back first, since entries can't be removed from a folder without write
    // permission.
    for (const auto& e : std::filesystem::recursive_directory_iterator(path_, ec))
      std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ec);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(path_, ec);
  }
  // A copy would delete the same folder a second time.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace hosttest
