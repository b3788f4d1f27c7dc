#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

namespace baker {

// Where one bake writes and what it records. Every output path is relative to the resources
// root (for example "image/ball_all.png"); the baker makes the folders.
class BakeContext {
 public:
  explicit BakeContext(std::string outputRoot);

  const std::string& outputRoot() const { return root_; }
  std::string fullPath(const std::string& relativePath) const;

  // Writes the bytes and records the file with who uses it (one line in docs/assets.md).
  bool writeFile(const std::string& relativePath, const std::vector<uint8_t>& bytes,
                 const std::string& usedBy);
  bool writeText(const std::string& relativePath, const std::string& text, const std::string& usedBy);
  // Writes a Cairo image surface as PNG.
  bool writePng(const std::string& relativePath, cairo_surface_t* surface, const std::string& usedBy);

  struct Record {
    std::string path;
    std::string usedBy;
  };
  const std::vector<Record>& records() const { return records_; }
  // Adds another context's records after this one's, as if its files had been written here.
  void takeRecords(const BakeContext& other);

 private:
  void addRecord(const std::string& relativePath, const std::string& usedBy);

  std::string root_;
  std::vector<Record> records_;
};

// One group of assets; each bake unit is a free function registered in BakeUnits.cpp.
using BakeUnit = void (*)(BakeContext& context);

}  // namespace baker
