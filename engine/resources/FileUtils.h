#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

// Finds resource files by name: the search paths in order (relative ones under the resource
// root), then the root itself; and reads them as text, bytes or property lists. Main thread only.
class FileUtils {
 public:
  static FileUtils* getInstance();
  // Drops the instance (tests); the next getInstance() starts with no root and no search paths.
  static void destroyInstance();

  void setResourceRoot(const std::string& dir);
  const std::string& getResourceRoot() const { return root_; }
  // Relative paths are taken under the resource root; absolute ones as they stand.
  void addSearchPath(const std::string& path, bool front = false);
  void setSearchPaths(const std::vector<std::string>& paths);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // The full path of the first existing file of that name, or "" when there is none. An
  // absolute path that exists is returned as is.
  std::string fullPathForFilename(const std::string& name) const;
  // A name found through the search paths, or an existing absolute path.
  bool isFileExist(const std::string& nameOrPath) const;
  static bool isAbsolutePath(const std::string& path);
  // The folder part of a path, with its trailing '/' ("" for a bare name).
  static std::string directoryOf(const std::string& path);

  // Contents of a file found as fullPathForFilename() finds it; empty when missing or unreadable.
  std::string getStringFromFile(const std::string& nameOrPath) const;
  std::vector<unsigned char> getDataFromFile(const std::string& nameOrPath) const;
  // Property lists; empty (and one log line naming the file) when missing or malformed.
  ValueMap getValueMapFromFile(const std::string& nameOrPath) const;
  ValueVector getValueVectorFromFile(const std::string& nameOrPath) const;

  // Forgets remembered look-ups (after files were added or removed under the search paths).
  void purgeCachedEntries() { found_.clear(); }

 private:
  FileUtils() = default;
  static bool isRegularFile(const std::string& path);
  bool readBytes(const std::string& nameOrPath, std::string& out) const;

  std::string root_;
  std::vector<std::string> searchPaths_;
  // Name -> full path of successful look-ups; sprites ask for the same names every frame.
  mutable std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
