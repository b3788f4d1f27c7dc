#include "engine/base/FileBytes.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Whole files come back byte for byte (zero bytes and all), an empty file as nothing, and a
// missing path or a folder as a failure.
TEST(FileBytesTest, ReadsWholeFilesAndRefusesWhatIsNoFile) {
  const fs::path dir = fs::temp_directory_path() / ("starveil-filebytes-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string big(300000, '\0');
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  const std::pair<const char*, std::string> files[] = {
      {"empty", ""}, {"nul", std::string("a\0b\n", 4)}, {"big", big}};
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    std::ofstream(dir / name, std::ios::binary) << bytes;
    std::string text = "left over";
    EXPECT_TRUE(readFileBytes((dir / name).string(), text));
    EXPECT_EQ(text, bytes);
    std::vector<unsigned char> raw(3, 1);
    EXPECT_TRUE(readFileBytes((dir / name).string(), raw));
    EXPECT_EQ(std::string(raw.begin(), raw.end()), bytes);
  }
  std::string out;
  EXPECT_FALSE(readFileBytes((dir / "missing").string(), out));
  EXPECT_FALSE(readFileBytes(dir.string(), out));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
