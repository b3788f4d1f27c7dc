/*
 * Turns one share into a numbered folder holding share.json and, if given, a picture. write()
 * picks the number, reads the picture into memory, fills a hidden temporary folder and renames it
 * to the final name as its last step. A failure on the way is logged, the temporary folder is
 * removed and the name is not added to the written list.
 */
#include "host/ShareBundleWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace host {

namespace {

// The next free number after every bundle (whole or left half-written) in the folder.
int nextNumber(const fs::path& folder) {
  int highest = 0;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    std::string name = entry.path().filename().string();
    // Dropping the dot lets leftovers count as well: with "share-0007" and ".share-0009.tmp"
    // present, atoi stops at ".tmp", the highest is 9 and the result is 10.
    if (!name.empty() && name[0] == '.') name = name.substr(1);
    if (name.rfind("share-", 0) != 0) continue;
    highest = std::max(highest, std::atoi(name.c_str() + 6));
  }
  return highest + 1;
}

bool writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushed before the state is tested, so a failure to write buffered bytes shows up in the
  // result.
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
  std::snprintf(name, sizeof name, "share-%04d", nextNumber(folder));
  const fs::path temporary = folder / ("." + std::string(name) + ".tmp");
  const fs::path final = folder / name;

  nlohmann::json info = {{"service", share.service},
                         {"text", share.text},
                         {"level", share.level},
                         {"score", share.score},
                         {"timeline", share.toTimeline}};
  std::string picture;
  // Read before any folder is made, so an unreadable picture leaves nothing to clean up.
  if (!share.picturePath.empty()) {
    if (!readFile(share.picturePath, picture)) {
      engine::logError("share: cannot read the picture " + share.picturePath);
      return false;
    }
    // Only the extension survives: "shots/a.png" is stored as "picture.png".
    info["picture"] = "picture" + fs::path(share.picturePath).extension().string();
  }
  fs::create_directory(temporary, ec);
  bool ok = !ec;
  if (ok && !picture.empty()) ok = writeFile(temporary / info["picture"].get<std::string>(), picture);
  // The replace handler swaps invalid UTF-8 in the texts for a substitute character, where the
  // default would throw.
  if (ok)
    ok = writeFile(temporary / "share.json",
                   info.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
  if (ok) {
    fs::rename(temporary, final, ec);
    ok = !ec;
  }
  if (!ok) {
    engine::logError("share: cannot write the bundle into " + folder.string() +
                     (ec ? " (" + ec.message() + ")" : std::string()));
    // A separate code, since cleanup is best effort; a folder that stays behind still has its
    // number skipped by nextNumber().
    std::error_code ignored;
    fs::remove_all(temporary, ignored);
    return false;
  }
  written_.push_back(name);
  return true;
}

}  // namespace host
