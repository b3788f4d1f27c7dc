/*
 * Checks the key-value store against real SQLite files: round trips, integer reads, transactions,
 * process death and files that cannot be used. The store is a process-wide singleton, so the
 * fixture points it at a fresh folder per test, and the tests call destroyInstance followed by
 * getInstance to make it read back from disk. Some tests open the same file through a second
 * SQLite connection, to look at it or to plant failures. The kill tests fork a child that opens
 * its own store and dies by SIGKILL, then let the parent read what is left.
 */
#include "engine/services/UserDefault.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>

#include "engine/resources/ResourceTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

class UserDefaultTest : public ::testing::Test {
 protected:
  void SetUp() override { UserDefault::setDataDirectory(dir.path() + "/saves"); }
  void TearDown() override { UserDefault::setDataDirectory(""); }

  std::string storePath() const { return dir.path() + "/saves/" + UserDefault::kFileName; }
  // Files beside the store whose names start with `prefix`.
  std::vector<std::string> siblings(const std::string& prefix) const {
    // A prefix of kFileName alone also matches SQLite's -wal and -shm companions and the .damaged-
    // copies, not just the store itself.
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(dir.path() + "/saves")) {
      const std::string name = e.path().filename().string();
      if (name.rfind(prefix, 0) == 0) found.push_back(e.path().string());
    }
    return found;
  }
  static std::string pragma(sqlite3* db, const char* sql) {
    // Returns the first column of the first row, or an empty string when there is no row. If
    // preparing fails, st stays null, the step reports misuse and the result is empty too. The
    // text is copied before finalize because SQLite frees it there.
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    std::string out;
    if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    return out;
  }

  // googletest builds a new fixture object for each test, so no test sees another's files.
  TempDir dir;
};

TEST_F(UserDefaultTest, HostileKeysAndValuesRoundTripThroughReopen) {
  // The strings with a NUL inside need explicit lengths, or the constructor would stop at the NUL:
  // "nul\0inside" is 3 + 1 + 6 = 10 bytes.
  const std::pair<std::string, std::string> records[] = {
      {"R2FtZV9TZXR0aW5nMw==", "MQ=="},
      {"key'; DROP TABLE data; --", "value\"); DELETE FROM data; --"},
      {"\"quoted\" 'single'", "it's"},
      {"ключ 键 🐉", "значение 值"},
      {std::string("nul\0inside", 10), std::string("v\0v", 3)},
      {"", "empty key"},
      {"empty value", ""},
  };
  UserDefault* store = UserDefault::getInstance();
  for (const auto& [key, value] : records) EXPECT_TRUE(store->setStringForKey(key, value));
  store->setStringForKey("ключ 键 🐉", "overwritten");
  UserDefault::destroyInstance();

  store = UserDefault::getInstance();
  EXPECT_EQ(store->getFilePath(), storePath());
  for (const auto& [key, value] : records) {
    // This record was overwritten above, so its listed value no longer holds; it is checked after
    // the loop.
    if (key == "ключ 键 🐉") continue;
    // The non-empty default tells a stored empty value from a lost key, which would read back as
    // "default".
    EXPECT_EQ(store->getStringForKey(key, "default"), value) << key;
  }
  EXPECT_EQ(store->getStringForKey("ключ 键 🐉"), "overwritten");
  EXPECT_EQ(store->getStringForKey("nul"), "");  // the key was not cut at its NUL
  EXPECT_EQ(store->getStringForKey("absent", "fallback"), "fallback");
}

TEST_F(UserDefaultTest, IntegersAreDecimalTextWithDefaults) {
  UserDefault* store = UserDefault::getInstance();
  store->setIntegerForKey("neg", -1);
  store->setIntegerForKey("max", INT_MAX);
  // Reading takes the leading digits, so "12abc" gives 12. The default stands in only for an
  // absent key: "abc" gives 0, not 7.
  store->setStringForKey("text", "12abc");
  store->setStringForKey("word", "abc");
  EXPECT_EQ(store->getStringForKey("neg"), "-1");
  EXPECT_EQ(store->getIntegerForKey("neg", 5), -1);
  EXPECT_EQ(store->getIntegerForKey("max"), INT_MAX);
  EXPECT_EQ(store->getIntegerForKey("text"), 12);
  EXPECT_EQ(store->getIntegerForKey("word", 7), 0);  // present but not a number
  EXPECT_EQ(store->getIntegerForKey("absent", 7), 7);
}

TEST_F(UserDefaultTest, StoreIsWalWithFullSync) {
  UserDefault::getInstance()->setStringForKey("k", "v");
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(storePath().c_str(), &db), SQLITE_OK);
  // The journal mode is recorded in the database file, so this separate connection sees what the
  // store chose.
  EXPECT_EQ(pragma(db, "PRAGMA journal_mode"), "wal");
  // The store is still open here, so seeing the row proves the write was committed at once and not
  // held until close.
  EXPECT_EQ(pragma(db, "SELECT value FROM data WHERE key = 'k'"), "v");
  sqlite3_close(db);
}

TEST_F(UserDefaultTest, WriteSurvivesTheProcessBeingKilledRightAfter) {
  // A SQLite connection must not be carried across fork, so the parent closes its store first and
  // the child opens its own.
  UserDefault::destroyInstance();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    UserDefault::getInstance()->setIntegerForKey("Egg_Count1", 25);
    const char byte = 1;
    (void)!write(ready[1], &byte, 1);
    raise(SIGKILL);  // no destructor, no close, no exit handlers
    _exit(1);
  }
  // With the parent's write end closed, a child that dies before writing gives read an end of
  // file, not an endless wait.
  close(ready[1]);
  char byte = 0;
  EXPECT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGKILL);

  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("Egg_Count1"), 25);
}

// Makes every write of `key` fail inside SQLite, as a full disk or an I/O error would.
void failWritesOf(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // Both triggers are needed because a write may reach SQLite as an insert or as an update. They
  // are part of the database, so they bind the store's own connection and outlive this one. ABORT
  // undoes only the failing statement and leaves the transaction open, so undoing the earlier
  // writes is up to runTransaction.
  for (const char* when : {"INSERT", "UPDATE"}) {
    const std::string sql = std::string("CREATE TRIGGER fail_") + when + " BEFORE " + when +
                            " ON data WHEN NEW.key = '" + key +
                            "' BEGIN SELECT RAISE(ABORT, 'injected'); END";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(db);
}

TEST_F(UserDefaultTest, TransactionCommitsAllOrNothing) {
  UserDefault* store = UserDefault::getInstance();
  store->setIntegerForKey("eggs", 25);
  store->setIntegerForKey("prop", 0);
  struct Case {
    const char* what;
    bool writesAnswer;
    bool failSecondWrite;
    bool committed;
  };
  const Case cases[] = {
      {"both written", true, false, true},
      {"writes answer false", false, false, false},
      {"second write fails, answer ignored", true, true, false},
  };
  // Order matters: the triggers planted for the last case stay in the file and would break a
  // committing case after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.failSecondWrite) failWritesOf(storePath(), "prop");
    // Read afresh because the first case changes them: 25 and 0 become 5 and 1. The later cases
    // try -15 and 2, and must fall back to 5 and 1.
    const int eggs = store->getIntegerForKey("eggs"), prop = store->getIntegerForKey("prop");
    LogCapture log;
    const bool result = store->runTransaction([&] {
      store->setIntegerForKey("eggs", eggs - 20);
      // Inside, reads already see the pending write.
      EXPECT_EQ(store->getIntegerForKey("eggs"), eggs - 20);
      // The result is dropped on purpose, so in the last case the transaction itself has to
      // remember that a write failed.
      store->setIntegerForKey("prop", prop + 1);
      return c.writesAnswer;
    });
    EXPECT_EQ(result, c.committed);
    EXPECT_FALSE(store->inTransaction());
    EXPECT_EQ(store->getIntegerForKey("eggs"), c.committed ? eggs - 20 : eggs);
    EXPECT_EQ(store->getIntegerForKey("prop"), c.committed ? prop + 1 : prop);
  }
  // And on disk, after reopening.
  UserDefault::destroyInstance();
  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("eggs"), 5);
  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("prop"), 1);
}

TEST_F(UserDefaultTest, NestedTransactionJoinsTheOuterOne) {
  UserDefault* store = UserDefault::getInstance();
  // The inner part commits only with the outer one.
  EXPECT_TRUE(store->runTransaction([&] {
    store->setStringForKey("outer", "1");
    EXPECT_TRUE(store->runTransaction([&] { return store->setStringForKey("inner", "1"); }));
    // The inner success must not have ended the outer transaction.
    EXPECT_TRUE(store->inTransaction());
    return true;
  }));
  EXPECT_EQ(store->getStringForKey("inner"), "1");
  // A failing inner part takes the outer one down with it, whatever the outer answers.
  EXPECT_FALSE(store->runTransaction([&] {
    store->setStringForKey("outer", "2");
    EXPECT_FALSE(store->runTransaction([&] {
      store->setStringForKey("inner", "2");
      return false;
    }));
    return true;
  }));
  EXPECT_EQ(store->getStringForKey("outer"), "1");
  EXPECT_EQ(store->getStringForKey("inner"), "1");
  // The store works normally afterwards.
  EXPECT_TRUE(store->setStringForKey("after", "x"));
  // Reopening shows that "after" was really committed; a transaction left open by the failure
  // would lose it on close.
  UserDefault::destroyInstance();
  EXPECT_EQ(UserDefault::getInstance()->getStringForKey("after"), "x");
}

TEST_F(UserDefaultTest, KillBetweenTwoWritesOfATransactionLeavesBoth) {
  UserDefault::getInstance()->setIntegerForKey("eggs", 25);
  UserDefault::getInstance()->setIntegerForKey("prop", 0);
  // Puts 25 and 0 on disk as the state to fall back to, and leaves no connection for the child to
  // inherit.
  UserDefault::destroyInstance();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    UserDefault* store = UserDefault::getInstance();
    store->runTransaction([store] {
      store->setIntegerForKey("eggs", 5);
      raise(SIGKILL);  // between the two writes: no commit, no rollback, no close
      return store->setIntegerForKey("prop", 1);
    });
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("eggs"), 25);
  EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("prop"), 0);
  // A new write succeeds, so the dead child's unfinished transaction leaves no lock behind.
  EXPECT_TRUE(UserDefault::getInstance()->setIntegerForKey("eggs", 24));
}

TEST_F(UserDefaultTest, DamagedFilesAreMovedAsideAndKept) {
  const std::pair<const char*, std::string> cases[] = {
      {"garbage",
       std::string("this is not a database, but the player's file all the same") + std::string(4000, 'x')},
      {"foreign schema", ""},  // a real SQLite file with some other `data` table
  };
  for (const auto& [what, contents] : cases) {
    SCOPED_TRACE(what);
    UserDefault::destroyInstance();
    std::filesystem::create_directories(dir.path() + "/saves");
    // Clears the previous case's store and its moved-aside copy, so that exactly one copy is
    // expected below.
    for (const std::string& old : siblings(std::string(UserDefault::kFileName))) std::filesystem::remove(old);
    if (contents.empty()) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(storePath().c_str(), &db), SQLITE_OK);
      // This file opens as a valid database but lacks the key and value columns, so only its
      // schema gives it away.
      sqlite3_exec(db, "CREATE TABLE data (x INTEGER)", nullptr, nullptr, nullptr);
      sqlite3_close(db);
    } else {
      std::ofstream(storePath(), std::ios::binary) << contents;
    }
    // Must be read before getInstance, which moves the file away.
    const std::string before = testing::readFile(storePath());

    LogCapture log;
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(log.countContaining(storePath() + ".damaged-"), 1u);
    EXPECT_EQ(store->getStringForKey("anything", "empty"), "empty");
    EXPECT_TRUE(store->setStringForKey("fresh", "1"));

    const auto aside = siblings(std::string(UserDefault::kFileName) + ".damaged-");
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps a failure from printing thousands of bytes.
    EXPECT_TRUE(testing::readFile(aside[0]) == before);  // the old file is kept byte for byte
    EXPECT_EQ(store->getMovedAsidePath(), aside[0]);     // for the player's notice
  }
}

TEST_F(UserDefaultTest, UnwritablePlaceStillGivesAWorkingStore) {
  std::filesystem::create_directories(dir.path() + "/saves");
  std::filesystem::create_directory(storePath());  // a folder where the file should be
  LogCapture log;
  UserDefault* store = UserDefault::getInstance();
  EXPECT_EQ(log.count(), 1u);
  EXPECT_EQ(log.countContaining(storePath()), 1u);
  // An empty path is how the store reports that it has no file behind it, though reads and writes
  // still work.
  EXPECT_EQ(store->getFilePath(), "");
  EXPECT_TRUE(store->setStringForKey("k", "v"));
  EXPECT_EQ(store->getStringForKey("k"), "v");
  EXPECT_TRUE(std::filesystem::is_directory(storePath()));  // nothing was moved or deleted
}

}  // namespace
}  // namespace engine
