#pragma once

#include <string>
#include <vector>

namespace engine {

// Reads a whole file in one go (a size, then one read), not a byte at a time through a stream
// iterator: pictures are read at every scene open, and the per-byte path costs seconds in a
// debug build. False when the file cannot be opened or read; `out` then holds what was read.
bool readFileBytes(const std::string& path, std::string& out);
bool readFileBytes(const std::string& path, std::vector<unsigned char>& out);

}  // namespace engine
