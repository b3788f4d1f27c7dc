/*
 * Saves each share as a numbered folder holding share.json and, when there is one, the picture.
 * write() picks the number by scanning the shares folder, fills a hidden temporary folder and
 * renames it as the last step. The number comes from the disk and not from a counter, so numbering
 * carries on across runs.
 */
#include "host/ShareBundleWriter.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace host {

namespace {

// Numbers stay below this, so a name never wraps; 12 digits is more shares than anyone makes.
constexpr uint64_t kLastNumber = 999'999'999'999ULL;

// The number a folder's name holds ("share-0042", or ".share-0042.tmp" left half-written), 0
// when none; a longer number reads as past the last.
uint64_t numberOf(std::string name) {
  if (!name.empty() && name[0] == '.') name = name.substr(1);
  if (name.rfind("share-", 0) != 0) return 0;
  uint64_t n = 0;
  // Starts after the 6 characters of "share-" and stops at the first non-digit, so
  // ".share-0042.tmp" gives 42.
  for (std::size_t i = 6; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
    n = n * 10 + static_cast<uint64_t>(name[i] - '0');
    // Stopping here also keeps a very long run of digits from overflowing n.
    if (n > kLastNumber) return kLastNumber + 1;
  }
  return n;
}

// The next number after every bundle (whole or left half-written) in the folder; when the
// highest is the last, the lowest number not in use.
uint64_t nextNumber(const fs::path& folder) {
  std::set<uint64_t> used;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (const uint64_t n = numberOf(entry.path().filename().string())) used.insert(n);
  }
  // Gaps are left alone: 1, 2 and 5 give 6. A folder that cannot be opened for listing counts as
  // empty and gives 1.
  if (used.empty() || *used.rbegin() < kLastNumber) return used.empty() ? 1 : *used.rbegin() + 1;
  uint64_t free = 1;
  // Relies on the set's ascending order: with 1, 2 and the last number in use, the walk stops at
  // 3.
  for (uint64_t n : used) {
    if (n != free) break;
    ++free;
  }
  return free;
}

bool writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Pushes buffered bytes out so that a failed write shows in the state returned; a file that did
  // not open fails here too.
  out.flush();
  return static_cast<bool>(out);
}

bool readFile(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool ShareBundleWriter::write(const Share& share) {
  const fs::path folder = fs::path(dataDir_) / kFolder;
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec) {
    engine::logError("share: cannot make " + folder.string() + " (" + ec.message() + ")");
    return false;
  }
  char name[32];
  std::snprintf(name, sizeof name, "share-%04llu", static_cast<unsigned long long>(nextNumber(folder)));
  const fs::path temporary = folder / ("." + std::string(name) + ".tmp");
  const fs::path final = folder / name;

  nlohmann::json info = {{"service", share.service}, {"text", share.text}, {"timeline", share.toTimeline}};
  // Tests presence, not value, so a level or score of 0 is still written.
  if (share.level) info["level"] = *share.level;
  if (share.score) info["score"] = *share.score;
  for (const auto& [key, value] : {std::pair<const char*, const std::string&>{"title", share.title},
                                   {"caption", share.caption},
                                   {"description", share.description},
                                   {"link", share.link}}) {
    if (!value.empty()) info[key] = value;
  }
  std::string picture;
  if (!share.picturePath.empty()) {
    // Read before any folder is made, so an unreadable picture leaves no temporary behind.
    if (!readFile(share.picturePath, picture)) {
      engine::logError("share: cannot read the picture " + share.picturePath);
      return false;
    }
    info["picture"] = "picture" + fs::path(share.picturePath).extension().string();
  }
  fs::create_directory(temporary, ec);
  bool ok = !ec;
  if (ok && !picture.empty()) ok = writeFile(temporary / info["picture"].get<std::string>(), picture);
  // Invalid UTF-8 in a text is replaced; the default handler would throw out of write().
  if (ok)
    ok = writeFile(temporary / "share.json",
                   info.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  if (ok) {
    // Both names lie in the same folder, so this is a plain rename and no copy that could stop
    // halfway.
    fs::rename(temporary, final, ec);
    ok = !ec;
  }
  if (!ok) {
    // ec holds a reason only when a filesystem call failed; a failed file write leaves it clear.
    engine::logError("share: cannot write the bundle into " + folder.string() +
                     (ec ? " (" + ec.message() + ")" : std::string()));
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    return false;
  }
  written_.push_back(name);
  return true;
}

}  // namespace host
