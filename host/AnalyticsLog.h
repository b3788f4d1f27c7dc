#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace host {

// The analytics kit of the desktop: every event, item flow and lifecycle call becomes one JSON
// line in the data folder's analytics.jsonl, and only with a valid application key. What comes
// before start (the daily award is paid while the first scene is built) is held, up to
// kMaxHeldLines, and written after the start line once start has a valid key; without one it
// is dropped. Lines wait for the kit's per-frame main loop (or a pause or the end) to be
// written; past kMaxBytes the file becomes analytics.jsonl.1, replacing the old one. Nothing
// leaves the machine, and the key itself is never written or logged.
class AnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
  static constexpr std::size_t kMaxHeldLines = 64;

  explicit AnalyticsLog(std::string dataDir = {}) : dataDir_(std::move(dataDir)) {}
  ~AnalyticsLog() { flush(); }
  void setDataDir(const std::string& dir) { dataDir_ = dir; }

  // A key of 24 hexadecimal characters starts recording; any other leaves it off (one log line
  // that does not show the key).
  void start(const std::string& appKey);
  bool isRecording() const { return recording_; }
  // One line with `kind` and the fields given; held before start, dropped after a start
  // without a valid key.
  void record(const std::string& kind, nlohmann::json fields = nlohmann::json::object());
  void flush();
  // The lines recorded since start, oldest first (written or waiting).
  const std::vector<std::string>& lines() const { return lines_; }
  std::string path() const;

 private:
  void keep(std::string line);

  std::string dataDir_;
  bool started_ = false;
  bool recording_ = false;
  std::vector<std::string> held_;
  std::vector<std::string> lines_;
  std::vector<std::string> waiting_;
};

}  // namespace host
