#include "engine/base/FileBytes.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

template <typename Buffer>
bool readInto(const std::string& path, Buffer& out) {
  out.clear();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Only a regular file has a size to trust; anything else is read as a stream.
  const std::uintmax_t size =
      std::filesystem::is_regular_file(path, error) ? std::filesystem::file_size(path, error) : 0;
  if (!error && size > 0) {
    out.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size));
    out.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return false;
    in.clear();
  }
  // Whatever is left: the rest of a file that grew since its size was read, or a whole stream.
  out.insert(out.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

bool readFileBytes(const std::string& path, std::string& out) {
  return readInto(path, out);
}

bool readFileBytes(const std::string& path, std::vector<unsigned char>& out) {
  return readInto(path, out);
}

}  // namespace engine
