#include "game/support/GameTestSupport.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>

#include "Classes/shell/StoreNotices.h"
#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"
#include "engine/services/UserDefault.h"

namespace GameTestSupport {

namespace {

std::vector<std::string> gLines;

void sink(bool, const std::string& message) {
  gLines.push_back(message);
}

// Private store folders of this run, removed when the tests end.
std::vector<std::string> gTempDirs;

std::string makeTempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "starveil-game-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  gTempDirs.push_back(pattern);
  return pattern;
}

// Every test binary runs on a private, empty store, never the player's own.
class PrivateStore : public ::testing::Environment {
 public:
  void SetUp() override { clearStore(); }
  void TearDown() override {
    engine::UserDefault::destroyInstance();
    std::error_code ec;
    for (const auto& d : gTempDirs) std::filesystem::remove_all(d, ec);
    gTempDirs.clear();
  }
};
::testing::Environment* const gPrivateStore = ::testing::AddGlobalTestEnvironment(new PrivateStore);

}  // namespace

LogCapture::LogCapture() {
  gLines.clear();
  engine::setLogSink(sink);
}

LogCapture::~LogCapture() {
  engine::setLogSink(nullptr);
}

int LogCapture::count(const std::string& text) const {
  int n = 0;
  for (const auto& line : gLines) n += line.find(text) != std::string::npos;
  return n;
}

const std::vector<std::string>& LogCapture::lines() const {
  return gLines;
}

std::string testDataDir() {
  return STARVEIL_TEST_DATA_DIR;
}

std::string resourceDir() {
  return STARVEIL_RESOURCE_DIR;
}

bool hasBakedFile(const std::string& relativePath) {
  return std::filesystem::is_regular_file(resourceDir() + "/" + relativePath);
}

void useResourceRoot(const std::string& dir) {
  engine::FileUtils* files = engine::FileUtils::getInstance();
  files->setResourceRoot(dir);
  files->setSearchPaths({});
  files->purgeCachedEntries();
}

void clearStore() {
  engine::UserDefault::destroyInstance();
  engine::UserDefault::setDataDirectory(makeTempDir());
  // A launch earlier in the process installed the game's store notices; a fresh install has
  // none until its own launch does.
  engine::UserDefault::setWriteFailureHandler(nullptr);
  StoreNotices::resetForTests();
}

}  // namespace GameTestSupport
