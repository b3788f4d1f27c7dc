#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace web {

// A zip archive of files stored as they are (no compression: the pictures are compressed
// already), as every system's file manager opens it. Names use '/' between folders.
class StoredZip {
 public:
  void add(const std::string& name, const std::string& bytes);
  // The whole archive; false when a file or the archive is too large for the plain zip format.
  bool finish(std::string& out) const;

  static uint32_t crc32(const std::string& bytes);

 private:
  struct Entry {
    std::string name;
    std::string bytes;
  };
  std::vector<Entry> entries_;
};

}  // namespace web
