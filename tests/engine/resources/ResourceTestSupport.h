#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backend/Image.h"
#include "tests/engine/LogCapture.h"

namespace engine::testing {

// A fresh folder under the system temp dir, removed with its contents at the end.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "starveil-test-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // The full path of `relative`, creating its folders.
  std::string file(const std::string& relative) const {
    const std::filesystem::path full = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(full.parent_path());
    return full.string();
  }
  std::string write(const std::string& relative, const std::string& contents) const {
    const std::string full = file(relative);
    std::ofstream(full, std::ios::binary) << contents;
    return full;
  }
  // A small PNG of one colour, drawn at run time.
  std::string png(const std::string& relative, int w, int h, Color4B color = {255, 0, 0, 255}) const {
    Image image;
    image.initWithColor(w, h, color);
    const std::string full = file(relative);
    image.savePng(full);
    return full;
  }

 private:
  std::string path_;
};

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace engine::testing
