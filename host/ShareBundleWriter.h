#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

// Writes what a share would send into the data folder's shares/: one folder per share, named by
// the host ("share-0001", then the next number after the highest in the folder), holding the
// picture and share.json with everything the share carried and nothing it did not. Written
// under a temporary name and renamed when complete, so a bundle is either whole or absent.
class ShareBundleWriter {
 public:
  struct Share {
    std::string service;       // "wechat" or "wall"
    std::string text;          // the message
    std::string picturePath;   // a file to copy in; empty: none
    std::optional<int> level;  // only a result share carries the level and the score
    std::optional<int> score;
    bool toTimeline = false;
    // A wall post's other fields; empty ones are not written.
    std::string title;
    std::string caption;
    std::string description;
    std::string link;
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
