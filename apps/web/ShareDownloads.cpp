/*
 * Packs each newly written share bundle into a zip archive and passes it to the caller's offer
 * callback. The offered_ index persists between polls and marks how far into the list earlier
 * calls got, so the list must only grow at its end.
 */
#include "apps/web/ShareDownloads.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "apps/web/StoredZip.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;

namespace web {

namespace {

bool readFile(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// The bundle's files under its own folder name, in name order so the archive is reproducible.
bool archiveBundle(const fs::path& folder, const std::string& name, std::string& archive) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec)) files.push_back(entry.path());
  // An empty folder counts as a failure, so no empty archive is offered.
  if (ec || files.empty()) return false;
  std::sort(files.begin(), files.end());
  StoredZip zip;
  for (const fs::path& file : files) {
    std::string bytes;
    // One unreadable file fails the whole bundle; a partial archive is not offered.
    if (!readFile(file, bytes)) return false;
    zip.add(name + "/" + file.filename().string(), bytes);
  }
  return zip.finish(archive);
}

}  // namespace

void ShareDownloads::poll(const std::vector<std::string>& written, const std::string& sharesFolder,
                          const Offer& offer) {
  for (; offered_ < written.size(); ++offered_) {
    const std::string& name = written[offered_];
    std::string archive;
    if (!archiveBundle(fs::path(sharesFolder) / name, name, archive)) {
      engine::logError("share: the bundle " + sharesFolder + "/" + name +
                       " could not be packed for download");
      // The loop still advances offered_, so a failed bundle is logged once and not tried again.
      continue;
    }
    offer("starveil-" + name + ".zip", archive);
  }
}

}  // namespace web
