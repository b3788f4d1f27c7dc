/*
 * Resolves resource names to paths and reads the files behind them. Every read goes through
 * fullPathForFilename, which tries the search paths in order, then the resource root, and
 * remembers hits in found_. Changing the root or the search paths clears that memory, since an old
 * hit may no longer be the first match.
 */
#include "engine/resources/FileUtils.h"

#include <filesystem>
#include <system_error>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"
#include "engine/resources/PlistReader.h"

namespace engine {

namespace {

FileUtils* gFileUtils = nullptr;

// An empty string stays empty; adding a slash would turn it into the absolute path "/".
std::string withSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '/') dir.push_back('/');
  return dir;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  if (!gFileUtils) gFileUtils = new FileUtils();
  return gFileUtils;
}

void FileUtils::destroyInstance() {
  delete gFileUtils;
  gFileUtils = nullptr;
}

void FileUtils::setResourceRoot(const std::string& dir) {
  root_ = withSlash(dir);
  found_.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  const std::string p = withSlash(path);
  if (front) {
    // A path put in front is tried before all the present ones, so its files override theirs.
    searchPaths_.insert(searchPaths_.begin(), p);
  } else {
    searchPaths_.push_back(p);
  }
  found_.clear();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const std::string& p : paths) searchPaths_.push_back(withSlash(p));
  found_.clear();
}

bool FileUtils::isAbsolutePath(const std::string& path) {
  return !path.empty() && path[0] == '/';
}

// Keeps the trailing slash, so a file name can be appended directly: "ui/a.png" gives "ui/", and
// "a.png" gives an empty string.
std::string FileUtils::directoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool FileUtils::isRegularFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports a missing or inaccessible path as false instead of throwing.
  return std::filesystem::is_regular_file(path, ec);
}

// Returns an empty string when nothing matches. Absolute names are only checked for existence;
// they skip the search paths and the cache.
std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return "";
  if (isAbsolutePath(name)) return isRegularFile(name) ? name : "";
  auto cached = found_.find(name);
  if (cached != found_.end()) {
    // A remembered path is checked again, because the file may have gone since. A stale entry is
    // dropped and the search starts over.
    if (isRegularFile(cached->second)) return cached->second;
    found_.erase(cached);
  }
  for (const std::string& dir : searchPaths_) {
    // With root "/data/" and search path "ui/", "a.png" is tried as "/data/ui/a.png"; an absolute
    // search path is used without the root.
    const std::string candidate = (isAbsolutePath(dir) ? dir : root_ + dir) + name;
    if (isRegularFile(candidate)) return found_[name] = candidate;
  }
  const std::string candidate = root_ + name;
  if (isRegularFile(candidate)) return found_[name] = candidate;
  // Misses are not remembered, so a file created later is found on the next call.
  return "";
}

bool FileUtils::isFileExist(const std::string& nameOrPath) const {
  return !fullPathForFilename(nameOrPath).empty();
}

bool FileUtils::readBytes(const std::string& nameOrPath, std::string& out) const {
  const std::string full = fullPathForFilename(nameOrPath);
  if (full.empty()) return false;
  return readFileBytes(full, out);
}

std::string FileUtils::getStringFromFile(const std::string& nameOrPath) const {
  std::string text;
  // A failed read and an empty file look the same to the caller; readBytes tells them apart by its
  // result.
  if (!readBytes(nameOrPath, text)) return "";
  return text;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& nameOrPath) const {
  std::string bytes;
  if (!readBytes(nameOrPath, bytes)) return {};
  return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

ValueMap FileUtils::getValueMapFromFile(const std::string& nameOrPath) const {
  const std::string full = fullPathForFilename(nameOrPath);
  if (full.empty()) {
    // Logged with the name as requested, since there is no resolved path to show; the caller gets
    // an empty map.
    logError("property list " + nameOrPath + ": file not found");
    return {};
  }
  return PlistReader::readMapFromFile(full);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& nameOrPath) const {
  const std::string full = fullPathForFilename(nameOrPath);
  if (full.empty()) {
    logError("property list " + nameOrPath + ": file not found");
    return {};
  }
  return PlistReader::readVectorFromFile(full);
}

}  // namespace engine
