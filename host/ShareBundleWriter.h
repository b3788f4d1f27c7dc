#pragma once

#include <string>
#include <vector>

namespace host {

// Writes what a share would send into the data folder's shares/: one folder per share, named by
// the host, holding the picture and share.json (service, text, level, score). Written under a
// temporary name and renamed when complete, so a bundle is either whole or absent.
class ShareBundleWriter {
 public:
  struct Share {
    std::string service;  // "wechat" or "wall"
    std::string text;
    std::string picturePath;  // a file to copy in; empty: none
    int level = 0;
    int score = 0;
    bool toTimeline = false;
  };
  static constexpr const char* kFolder = "shares";

  explicit ShareBundleWriter(std::string dataDir = {}) : dataDir_(std::move(dataDir)) {}
  void setDataDir(const std::string& dir) { dataDir_ = dir; }

  // True only when the whole bundle is on disk; otherwise one log line says why.
  bool write(const Share& share);
  // The bundles this writer completed, oldest first (their folder names).
  const std::vector<std::string>& written() const { return written_; }

 private:
  std::string dataDir_;
  std::vector<std::string> written_;
};

}  // namespace host
