/*
 * Puts baked bytes on disk below one output root and remembers which path was written for whom.
 * Text and PNG output are first turned into byte vectors and then share writeFile, which makes the
 * folder, leaves the disk alone when the content is already equal, and records the path. Merging
 * another context goes through the same duplicate check as a direct write.
 */
#include "tools/baker/BakeContext.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

namespace baker {

namespace {

// Cairo hands over the encoded PNG in chunks, so the bytes are appended; closure is the vector
// that writePng passes in.
cairo_status_t appendToVector(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

// Leaves an identical file untouched, so a re-bake keeps the time stamps of unchanged assets.
bool sameContent(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::error_code error;
  // A missing file sets error, so a new file and one of another length both end here without being
  // read.
  if (std::filesystem::file_size(path, error) != bytes.size() || error) return false;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return old == bytes;
}

}  // namespace

BakeContext::BakeContext(std::string outputRoot) : root_(std::move(outputRoot)) {}

std::string BakeContext::fullPath(const std::string& relativePath) const {
  return (std::filesystem::path(root_) / relativePath).string();
}

bool BakeContext::writeFile(const std::string& relativePath, const std::vector<uint8_t>& bytes,
                            const std::string& usedBy) {
  const std::string path = fullPath(relativePath);
  std::error_code error;
  // A folder that cannot be made is not reported here; opening the file then fails and the check
  // on the stream reports it.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  if (!sameContent(path, bytes)) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      std::cerr << "starveil-baker: cannot write " << path << "\n";
      return false;
    }
  }
  // Reached for an unchanged file too, so the records do not depend on what was already on disk.
  addRecord(relativePath, usedBy);
  return true;
}

void BakeContext::addRecord(const std::string& relativePath, const std::string& usedBy) {
  for (Record& record : records_) {
    if (record.path == relativePath) {
      // Two units writing one path means one of them loses its asset: say so loudly.
      if (record.usedBy != usedBy)
        std::cerr << "starveil-baker: " << relativePath << " written twice (\"" << record.usedBy
                  << "\", then \"" << usedBy << "\")\n";
      // The last user text wins, while the entry keeps its first place in the list.
      record.usedBy = usedBy;
      return;
    }
  }
  records_.push_back({relativePath, usedBy});
}

void BakeContext::takeRecords(const BakeContext& other) {
  for (const Record& r : other.records()) addRecord(r.path, r.usedBy);
}

bool BakeContext::writeText(const std::string& relativePath, const std::string& text,
                            const std::string& usedBy) {
  return writeFile(relativePath, std::vector<uint8_t>(text.begin(), text.end()), usedBy);
}

bool BakeContext::writePng(const std::string& relativePath, cairo_surface_t* surface,
                           const std::string& usedBy) {
  std::vector<uint8_t> bytes;
  cairo_surface_flush(surface);
  if (cairo_surface_write_to_png_stream(surface, appendToVector, &bytes) != CAIRO_STATUS_SUCCESS) {
    std::cerr << "starveil-baker: cannot encode " << relativePath << "\n";
    return false;
  }
  return writeFile(relativePath, bytes, usedBy);
}

}  // namespace baker
