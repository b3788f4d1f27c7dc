/*
 * Events become JSON strings on arrival and then wait in lists: held_ until start() has judged the
 * key, then waiting_ until flush() appends them to the file. lines_ keeps a copy of what was
 * accepted, so it can still be read after waiting_ is emptied. record() is the way in and start()
 * uses it too, so the start line takes the same path as an event.
 */
#include "host/AnalyticsLog.h"

#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "host/UtcText.h"

namespace fs = std::filesystem;

namespace host {

namespace {

// The loop variable is unsigned because isxdigit is undefined for a negative char, which a
// non-ASCII byte can be.
bool isAppKey(const std::string& key) {
  if (key.size() != 24) return false;
  for (unsigned char c : key) {
    if (!std::isxdigit(c)) return false;
  }
  return true;
}

}  // namespace

std::string AnalyticsLog::path() const {
  return (fs::path(dataDir_) / kFileName).string();
}

void AnalyticsLog::start(const std::string& appKey) {
  started_ = true;
  recording_ = isAppKey(appKey);
  // The held lines are taken out first so that the start line goes ahead of them. They were
  // serialized on arrival and keep their earlier times.
  std::vector<std::string> held = std::move(held_);
  held_.clear();
  if (!recording_) {
    engine::logInfo(appKey.empty() ? "analytics: no application key set; nothing is recorded"
                                   : "analytics: the application key is not 24 hexadecimal characters; "
                                     "nothing is recorded");
    return;
  }
  record("start");
  for (std::string& line : held) keep(std::move(line));
}

void AnalyticsLog::record(const std::string& kind, nlohmann::json fields) {
  if (started_ && !recording_) return;
  // With 64 lines held, later ones are dropped and the earliest stay.
  if (!started_ && held_.size() >= kMaxHeldLines) return;
  // An array or a number here would make the access by name below throw.
  if (!fields.is_object()) fields = nlohmann::json::object();
  fields["kind"] = kind;
  fields["time"] = utcText("%Y-%m-%dT%H:%M:%SZ");
  // Texts from the game that are not valid UTF-8 are written with replacement characters.
  std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  if (!started_) {
    held_.push_back(std::move(line));
    return;
  }
  keep(std::move(line));
}

void AnalyticsLog::keep(std::string line) {
  lines_.push_back(line);
  waiting_.push_back(std::move(line));
}

void AnalyticsLog::flush() {
  if (waiting_.empty()) return;
  std::error_code ec;
  fs::create_directories(dataDir_.empty() ? fs::path(".") : fs::path(dataDir_), ec);
  const std::string file = path();
  std::uintmax_t size = fs::exists(file, ec) ? fs::file_size(file, ec) : 0;
  std::ofstream out;
  for (const std::string& line : waiting_) {
    // With 1,048,500 bytes in the file, a 100-byte line would make 1,048,601, over the 1,048,576
    // limit, so the file is renamed first. An empty file takes a line of whatever length.
    if (size > 0 && size + line.size() + 1 > kMaxBytes) {
      if (out.is_open()) out.close();
      fs::rename(file, file + ".1", ec);
      size = 0;
    }
    if (!out.is_open()) out.open(file, std::ios::app | std::ios::binary);
    out << line << '\n';
    size += line.size() + 1;
  }
  out.flush();
  if (!out) engine::logError("analytics: cannot write " + file);
  waiting_.clear();
}

}  // namespace host
