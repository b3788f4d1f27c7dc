#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StoreNotices.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/scene/MessageBox.h"
#include "engine/services/UserDefault.h"
#include "game/support/GameTestSupport.h"

namespace {

class StoreNoticesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::MessageBox::clearShown();
    StoreNotices::resetForTests();
  }
  void TearDown() override {
    // The failure handler is process-wide, so it is removed before the clean-up below touches the
    // store.
    engine::UserDefault::setWriteFailureHandler(nullptr);
    engine::MessageBox::clearShown();
    // A box shown before any scene runs waits for one; the pool still holds it.
    engine::AutoreleasePool::instance().clear();
    GameTestSupport::clearStore();
  }
};

TEST_F(StoreNoticesTest, AStoreThatCannotKeepThisRunIsToldOnceAtLaunch) {
  GameTestSupport::clearStore();
  StoreNotices::install();
  EXPECT_TRUE(engine::MessageBox::shown().empty());  // a store on disk says nothing

  // A data directory that cannot exist (its parent is a file): the store lives in memory.
  const std::string blocker =
      std::filesystem::temp_directory_path() / ("starveil-blocker-" + std::to_string(getpid()));
  // The temporary stream closes at the end of this statement, so the file exists before the store
  // tries to use it as a folder.
  std::ofstream(blocker) << "x";
  engine::UserDefault::setDataDirectory(blocker + "/saves");
  GameTestSupport::LogCapture log;
  StoreNotices::install();
  ASSERT_EQ(engine::MessageBox::shown().size(), 1u);
  EXPECT_NE(engine::MessageBox::shown()[0].message.find("lost when the game closes"), std::string::npos);
  EXPECT_TRUE(MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, 1, 5));  // this run still plays
  std::filesystem::remove(blocker);
}

// What the store found at launch, told in one box each: a damaged store moved aside (and where
// it lies), a store kept read-only because of a damaged file beside it (named).
TEST_F(StoreNoticesTest, ADamagedStoreOrAFileBesideItIsToldNamingTheFile) {
  const struct {
    const char* what;
    const char* title;
    const char* named;  // in the message
  } cases[] = {
      {"a damaged store", "Progress reset", "userdefault.sqlite.damaged-"},
      {"a folder in place of the -wal", "Progress not saved", "(userdefault.sqlite-wal)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    GameTestSupport::clearStore();
    engine::MessageBox::clearShown();
    ASSERT_TRUE(MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, 1, 5));
    const std::string path = engine::UserDefault::getInstance()->getFilePath();
    engine::UserDefault::destroyInstance();
    if (c.title == std::string("Progress reset")) {
      std::ofstream(path, std::ios::binary) << std::string(5000, 'x');
    } else {
      std::filesystem::create_directory(path + "-wal");
    }
    GameTestSupport::LogCapture log;
    StoreNotices::install();
    const auto& boxes = engine::MessageBox::shown();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, c.title);
    EXPECT_NE(boxes[0].message.find(c.named), std::string::npos) << boxes[0].message;
    if (c.title == std::string("Progress reset")) {
      // The folder the old file lies in is named too.
      const std::string folder = std::filesystem::path(path).parent_path().string();
      EXPECT_NE(boxes[0].message.find(folder), std::string::npos) << boxes[0].message;
    } else {
      EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, 1), 5);  // progress shows
      std::filesystem::remove(path + "-wal");
    }
  }
}

TEST_F(StoreNoticesTest, WritesThatFailAreToldOnceARun) {
  GameTestSupport::clearStore();
  ASSERT_TRUE(MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, 1, 5));
  const std::string path = engine::UserDefault::getInstance()->getFilePath();
  // The path is read first, then the instance is dropped, so the child opens its own store instead
  // of inheriting an open one.
  engine::UserDefault::destroyInstance();
  const pid_t child = fork();
  if (child == 0) {
    // Passing the size limit raises this signal, which would end the child. Ignored, it turns into
    // an ordinary write error that the store can report.
    signal(SIGXFSZ, SIG_IGN);
    // The limit leaves 131072 bytes of growth, while the record has 1048576 characters and grows
    // by a third in Base64, so it cannot fit.
    const auto room = static_cast<rlim_t>(std::filesystem::file_size(path) + 128 * 1024);
    const rlimit limit{room, room};
    setrlimit(RLIMIT_FSIZE, &limit);
    GameTestSupport::LogCapture log;
    StoreNotices::install();
    const std::string big(1 << 20, '1');
    const bool first = MyCCUserDefault::saveForStringKey("Big_Record", big);
    const bool second = MyCCUserDefault::saveForStringKey("Big_Record", big);
    const auto& boxes = engine::MessageBox::shown();
    // The verdict travels as the exit code, because test assertions made in the child would not
    // reach the parent. _exit also skips exit handlers and static destructors inherited from the
    // parent.
    _exit(!first && !second && boxes.size() == 1 &&
                  boxes[0].message.find("could not be saved") != std::string::npos
              ? 0
              : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The record saved before the fork must survive the child's failed writes.
  EXPECT_EQ(MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, 1), 5);
}

}  // namespace
