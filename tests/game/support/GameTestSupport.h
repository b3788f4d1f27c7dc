#pragma once

#include <string>
#include <vector>

// Helpers shared by the game's tests: log capture, resource roots and a private store.
namespace GameTestSupport {

// Captures engine log lines while alive.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // Lines that contain the text.
  int count(const std::string& text) const;
  bool contains(const std::string& text) const { return count(text) > 0; }
  const std::vector<std::string>& lines() const;
};

std::string testDataDir();  // tests/data
std::string resourceDir();  // the build tree's baked resources/
bool hasBakedFile(const std::string& relativePath);
// Points the file look-ups at a folder, with no search paths.
void useResourceRoot(const std::string& dir);
// Every record of the store gone, and no store notice installed: a fresh install.
void clearStore();

}  // namespace GameTestSupport
