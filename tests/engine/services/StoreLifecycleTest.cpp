// The store across the ends of a run: closed or checkpointed it leaves everything in its one
// file; read-only it shows the progress and keeps this run's changes in memory; a full disk
// fails a write cleanly; one data directory takes one game.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/resources/ResourceTestSupport.h"
#include "engine/services/DataDirectoryLock.h"
#include "engine/services/UserDefault.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;
namespace fs = std::filesystem;

class StoreLifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { UserDefault::setDataDirectory(saves()); }
  void TearDown() override {
    UserDefault::setWriteFailureHandler(nullptr);
    UserDefault::setDataDirectory("");
  }

  std::string saves() const { return dir.path() + "/saves"; }
  std::string storePath() const { return saves() + "/" + UserDefault::kFileName; }

  // The value under `key` in the SQLite file at `path` opened on its own, "" when absent.
  static std::string valueInFile(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    std::string out;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* st = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT value FROM data WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
      }
      sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
  }
  // The main file copied alone (no -wal, no -shm), as a player backing up "the save file" would.
  std::string copyOfMainFileAlone() const {
    const std::string copy = dir.path() + "/backup.sqlite";
    fs::remove(copy);
    fs::copy_file(storePath(), copy);
    return copy;
  }
  // Runs `body` in a child process (as an unprivileged user when we are root, so permissions
  // bite) and returns its exit code; the body reports failures by its own exit code.
  static int inChild(const std::function<int()>& body, bool dropRoot) {
    const pid_t child = fork();
    if (child == 0) {
      if (dropRoot && geteuid() == 0) {
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(90);
      }
      _exit(body());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
  }

  TempDir dir;
};

TEST_F(StoreLifecycleTest, ClosedOrCheckpointedTheMainFileAloneHoldsEveryRecord) {
  UserDefault* store = UserDefault::getInstance();
  ASSERT_TRUE(store->setStringForKey("Egg_Count1", "25"));
  // While running, a checkpoint (the game going to the background) moves the log into the file.
  ASSERT_TRUE(store->checkpoint());
  EXPECT_EQ(valueInFile(copyOfMainFileAlone(), "Egg_Count1"), "25");

  ASSERT_TRUE(store->setStringForKey("Egg_Count1", "26"));
  UserDefault::destroyInstance();  // quit
  EXPECT_FALSE(fs::exists(storePath() + "-wal") && fs::file_size(storePath() + "-wal") > 0);
  EXPECT_EQ(valueInFile(copyOfMainFileAlone(), "Egg_Count1"), "26");
}

// A store that cannot be written, for each reason: its progress shows, this run's changes live
// in memory, the file is left as it was, and the store says why (the player's notice names it).
TEST_F(StoreLifecycleTest, AStoreThatCannotBeWrittenShowsItsProgressAndSaysWhy) {
  ASSERT_TRUE(UserDefault::getInstance()->setStringForKey("Egg_Count1", "40"));
  UserDefault::destroyInstance();
  const std::string before = testing::readFile(storePath());
  const std::string wal = storePath() + "-wal", shm = storePath() + "-shm";
  using Limit = UserDefault::Limit;
  const struct {
    const char* what;
    mode_t fileMode, dirMode;
    std::function<void()> make;  // run as root, before the child
    long fileSizeLimit;          // for the child, 0: none
    Limit limit;
    std::string limitFile;
  } cases[] = {
      {"read-only file", 0444, 0755, [] {}, 0, Limit::ReadOnly, storePath()},
      {"read-only folder", 0644, 0555, [] {}, 0, Limit::ReadOnly, storePath()},
      {"a folder in place of the -wal", 0666, 0777, [&] { fs::create_directory(wal); }, 0,
       Limit::DamagedCompanion, wal},
      {"a -shm left read-only by another user", 0666, 0777,
       [&] {
         dir.write("saves/" + std::string(UserDefault::kFileName) + "-shm", "");
         chmod(shm.c_str(), 0444);
       },
       0, Limit::DamagedCompanion, shm},
      // The -shm index grows to 32 KB as the store opens: no room for it is a full disk.
      {"a full disk", 0666, 0777, [] {}, 16 * 1024, Limit::NoSpace, storePath()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    chmod(storePath().c_str(), c.fileMode);
    chmod(saves().c_str(), c.dirMode);
    chmod(dir.path().c_str(), 0755);
    const int code = inChild(
        [&c] {
          if (c.fileSizeLimit > 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{static_cast<rlim_t>(c.fileSizeLimit), static_cast<rlim_t>(c.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
          }
          UserDefault* store = UserDefault::getInstance();
          if (store->isPersistent()) return 1;
          if (store->getStringForKey("Egg_Count1") != "40") return 2;
          if (!store->setStringForKey("Egg_Count1", "45") || store->getStringForKey("Egg_Count1") != "45")
            return 3;
          if (store->getLimit() != c.limit) return 4;
          if (store->getLimitFile() != c.limitFile) return 5;
          UserDefault::destroyInstance();
          return 0;
        },
        true);
    EXPECT_EQ(code, 0);
    chmod(saves().c_str(), 0755);
    chmod(storePath().c_str(), 0644);
    for (const std::string& side : {wal, shm}) fs::remove_all(side);
    EXPECT_TRUE(testing::readFile(storePath()) == before);
  }
  UserDefault* store = UserDefault::getInstance();
  EXPECT_TRUE(store->isPersistent());
  EXPECT_EQ(store->getLimit(), Limit::None);
  EXPECT_EQ(store->getStringForKey("Egg_Count1"), "40");
}

TEST_F(StoreLifecycleTest, AFullDiskFailsTheWriteWithALineAndLeavesTheRecordAsItWas) {
  ASSERT_TRUE(UserDefault::getInstance()->setStringForKey("Egg_Count1", "7"));
  UserDefault::destroyInstance();
  const int code = inChild(
      [this] {
        signal(SIGXFSZ, SIG_IGN);  // the write sees EFBIG instead of the process dying
        // Room for the journal files the store opens with (the -shm is 32 KB), not for a big record.
        const auto room = static_cast<rlim_t>(fs::file_size(storePath()) + 128 * 1024);
        const rlimit limit{room, room};
        setrlimit(RLIMIT_FSIZE, &limit);
        int failures = 0;
        UserDefault::setWriteFailureHandler([&failures](const std::string&) { ++failures; });
        LogCapture log;
        UserDefault* store = UserDefault::getInstance();
        if (store->getStringForKey("Egg_Count1") != "7") return 1;
        if (store->setStringForKey("Egg_Count1", std::string(1 << 20, 'x'))) return 2;
        if (failures != 1 || log.countContaining("write of a record failed") != 1) return 3;
        if (store->getStringForKey("Egg_Count1") != "7") return 4;
        return 0;
      },
      false);
  EXPECT_EQ(code, 0);
  UserDefault* store = UserDefault::getInstance();
  EXPECT_EQ(store->getStringForKey("Egg_Count1"), "7");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(storePath().c_str(), &db), SQLITE_OK);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
  ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), "ok");
  sqlite3_finalize(st);
  sqlite3_close(db);
}

TEST_F(StoreLifecycleTest, OneDataDirectoryTakesOneGameAndTheLockGoesWithItsProcess) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    std::string error;
    const char ok = DataDirectoryLock::acquire(saves(), error) ? 1 : 0;
    (void)!write(ready[1], &ok, 1);
    pause();  // holds the lock until killed
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 1);

  std::string error;
  EXPECT_FALSE(DataDirectoryLock::acquire(saves(), error));
  EXPECT_NE(error.find(saves()), std::string::npos) << error;
  EXPECT_NE(error.find("process " + std::to_string(holder)), std::string::npos) << error;

  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  error.clear();
  EXPECT_TRUE(DataDirectoryLock::acquire(saves(), error)) << error;
  DataDirectoryLock::release();
  close(ready[0]);
  close(ready[1]);
}

// Whatever stands at the lock file's name, the lock is never followed, never writes into a
// file that is not ours alone, and never lets a second copy start on the folder.
TEST_F(StoreLifecycleTest, TheLockFileIsNeverFollowedNorTruncatedAndAlwaysTaken) {
  const std::string lock = saves() + "/" + DataDirectoryLock::kFileName;
  const std::string victim = dir.path() + "/victim";
  const struct {
    const char* what;
    std::function<void()> make;
    bool taken;
    const char* message;  // a part of the refusal
  } cases[] = {
      {"a link to another file", [&] { fs::create_symlink(victim, lock); }, false, "symbolic link"},
      {"a link to nowhere", [&] { fs::create_symlink(dir.path() + "/none", lock); }, false, "symbolic link"},
      {"a folder", [&] { fs::create_directory(lock); }, false, "not a regular file"},
      {"a FIFO", [&] { mkfifo(lock.c_str(), 0644); }, false, "not a regular file"},
      {"a second name of another file", [&] { fs::create_hard_link(victim, lock); }, true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(saves());
    fs::create_directories(saves());
    dir.write("victim", "precious\n");
    c.make();
    std::string error;
    EXPECT_EQ(DataDirectoryLock::acquire(saves(), error), c.taken) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    if (!c.taken) EXPECT_NE(error.find(lock), std::string::npos) << error;
    DataDirectoryLock::release();
    EXPECT_EQ(testing::readFile(victim), "precious\n");
  }

  // A lock file left read-only (as another user would find it) still locks: a holder keeps a
  // second copy out, and once it is gone the next copy takes the lock.
  fs::remove_all(saves());
  fs::create_directories(saves());
  chmod(dir.path().c_str(), 0755);
  chmod(saves().c_str(), 0777);
  dir.write(std::string("saves/") + DataDirectoryLock::kFileName, "");
  chmod(lock.c_str(), 0444);
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const passwd* nobody = getpwnam("nobody");
    if (geteuid() == 0 && (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)) _exit(90);
    std::string error;
    const char ok = DataDirectoryLock::acquire(saves(), error) ? 1 : 0;
    (void)!write(ready[1], &ok, 1);
    pause();
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  EXPECT_EQ(ok, 1);
  const auto secondCopy = [this] {
    return inChild(
        [this] {
          std::string error;
          if (DataDirectoryLock::acquire(saves(), error)) return 1;
          return error.find("another copy") == std::string::npos ? 2 : 0;
        },
        true);
  };
  EXPECT_EQ(secondCopy(), 0);
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_EQ(inChild(
                [this] {
                  std::string error;
                  return DataDirectoryLock::acquire(saves(), error) ? 0 : 1;
                },
                true),
            0);
  close(ready[0]);
  close(ready[1]);
}

}  // namespace
}  // namespace engine
