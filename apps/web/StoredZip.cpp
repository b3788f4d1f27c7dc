/*
 * Builds a zip archive in memory without compressing anything. Entries are held by add() and
 * turned into bytes only in finish(), which walks them once and writes two strings side by side:
 * the archive itself (a local header, name and data for each file) and the central directory that
 * describes the same files. The directory is then appended, followed by the end record that tells
 * readers where it starts.
 */
#include "apps/web/StoredZip.h"

#include <array>
#include <limits>

namespace web {

namespace {

// Low byte first, as zip wants whatever the machine's own order: 0x0314 goes out as 14 03. Bits
// above the low 16 are dropped.
void put16(std::string& out, uint32_t v) {
  out.push_back(static_cast<char>(v & 0xff));
  out.push_back(static_cast<char>((v >> 8) & 0xff));
}

void put32(std::string& out, uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// 1980-01-01 00:00 in MS-DOS form: the archive is the same for the same files.
constexpr uint32_t kDosTime = 0;
// Day in bits 0-4, month in bits 5-8, years since 1980 above them: (1 << 5) | 1 = 33 is month 1,
// day 1, year 0.
constexpr uint32_t kDosDate = (1 << 5) | 1;
constexpr uint32_t kUtf8Names = 1 << 11;

}  // namespace

uint32_t StoredZip::crc32(const std::string& bytes) {
  // Built once, on the first call: entry i is the effect of eight single-bit steps on the byte i,
  // so the loop below takes a whole byte at a time.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xffffffffu;
  // The byte must be unsigned here, or values from 0x80 up would be sign-extended. Empty input
  // skips the loop and gives 0.
  for (unsigned char b : bytes) crc = table[(crc ^ b) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffu;
}

void StoredZip::add(const std::string& name, const std::string& bytes) {
  entries_.push_back({name, bytes});
}

// On false, `out` may already hold part of an archive, so the caller must not use it.
bool StoredZip::finish(std::string& out) const {
  constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
  out.clear();
  std::string directory;
  for (const Entry& e : entries_) {
    // Checked before the casts below, which would otherwise cut the sizes and the offset to 32
    // bits silently.
    if (e.bytes.size() >= kMax || e.name.size() > 0xffff || out.size() >= kMax) return false;
    const uint32_t crc = crc32(e.bytes);
    const auto size = static_cast<uint32_t>(e.bytes.size());
    const auto offset = static_cast<uint32_t>(out.size());
    // Local header, then the file as it is.
    put32(out, 0x04034b50);
    put16(out, 10);  // version needed: 1.0
    put16(out, kUtf8Names);
    put16(out, 0);  // stored
    put16(out, kDosTime);
    put16(out, kDosDate);
    put32(out, crc);
    put32(out, size);
    put32(out, size);
    put16(out, static_cast<uint32_t>(e.name.size()));
    put16(out, 0);
    out += e.name;
    out += e.bytes;
    // Its entry in the central directory.
    put32(directory, 0x02014b50);
    put16(directory, 0x0314);  // made by: version 2.0, Unix
    put16(directory, 10);
    put16(directory, kUtf8Names);
    put16(directory, 0);
    put16(directory, kDosTime);
    put16(directory, kDosDate);
    put32(directory, crc);
    put32(directory, size);
    put32(directory, size);
    put16(directory, static_cast<uint32_t>(e.name.size()));
    put16(directory, 0);               // extra
    put16(directory, 0);               // comment
    put16(directory, 0);               // disk
    put16(directory, 0);               // internal attributes
    // The Unix mode sits in the upper half of this field; readers look for it there because "made
    // by" above says Unix.
    put32(directory, 0100644u << 16);  // a regular file, rw-r--r--
    put32(directory, offset);
    directory += e.name;
  }
  // The last file is only measured here, along with the directory; the entry count has a 16-bit
  // field.
  if (out.size() + directory.size() >= kMax || entries_.size() > 0xffff) return false;
  const auto directoryOffset = static_cast<uint32_t>(out.size());
  out += directory;
  put32(out, 0x06054b50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(entries_.size()));
  put16(out, static_cast<uint32_t>(entries_.size()));
  put32(out, static_cast<uint32_t>(directory.size()));
  put32(out, directoryOffset);
  put16(out, 0);
  return true;
}

}  // namespace web
