#pragma once

#include <functional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's key-value store: one SQLite file (WAL, synchronous=FULL, one transaction per
// write), so a write that returned is on disk. A damaged file is renamed aside, never deleted,
// and a fresh store starts. A store that cannot be written (its file or folder read-only, a full
// disk, a journal file beside it that cannot be used) is read into memory: the player's progress
// shows, and this run's changes live until the game ends; getLimit() says why.
// Closing the store (destroyInstance, at quit) and checkpoint() (when the game goes to the
// background) leave every record in the one file. Main thread only.
class UserDefault {
 public:
  static constexpr const char* kFileName = "userdefault.sqlite";

  static UserDefault* getInstance();
  // Closes the store (tests, shutdown); the next getInstance() opens it again.
  static void destroyInstance();
  // Where the file lives; call before first use (a later call closes the open store so the next
  // use opens the new place). Empty means the default: $XDG_DATA_HOME/starveil, else
  // ~/.local/share/starveil (the home folder from the password database when $HOME is unset);
  // getDataDirectory() is "" when there is no home folder at all.
  static void setDataDirectory(const std::string& dir);
  static std::string getDataDirectory();

  std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");
  // False (with one log line) when the write could not be committed.
  bool setStringForKey(const std::string& key, const std::string& value);
  // Stored as decimal text; a value that is not a number reads by the leading-number rule.
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  bool setIntegerForKey(const std::string& key, int value);
  // Every write is already committed; kept for callers that flush after writing.
  void flush() {}

  // Runs `writes` as one store transaction: the writes inside it reach the file together or not
  // at all, and until then only this store sees them (reads inside `writes` see them too). It
  // rolls back when `writes` returns false, when any write inside it fails, or when the commit
  // fails; true only when committed. A call made inside another joins it: the outermost call
  // commits, and a failure anywhere inside rolls all of it back (the inner call then answers
  // false; its true only means "joined"). A crash before the commit leaves the file as it was.
  bool runTransaction(const std::function<bool()>& writes);
  bool inTransaction() const { return depth_ > 0; }

  // The database file, or "" when the store could not be opened on disk and lives in memory.
  const std::string& getFilePath() const { return path_; }
  // False when nothing written this run can reach the disk (a read-only store, or none at all).
  bool isPersistent() const { return persistent_; }
  // Why a store is not persistent: its file or folder is read-only, the disk is full, one of
  // its journal files (-wal, -shm) cannot be used, or it cannot be written for another reason.
  enum class Limit { None, ReadOnly, NoSpace, DamagedCompanion, Unwritable };
  Limit getLimit() const { return limit_; }
  // The file the limit is about: the journal file for DamagedCompanion, else the store's file.
  const std::string& getLimitFile() const { return limitFile_; }
  // Where this run's open moved a damaged store aside ("" when it did not): the player's old
  // progress lies there.
  const std::string& getMovedAsidePath() const { return movedAside_; }
  // Moves what the write-ahead log holds into the file itself; false (with a log line) when it
  // could not. Nothing to do for a store that is not persistent.
  bool checkpoint();

  // Called once for every write that finally failed (after the busy retries), with the reason,
  // so the player can be told. Empty: only the log line.
  using WriteFailureHandler = std::function<void(const std::string& why)>;
  static void setWriteFailureHandler(WriteFailureHandler handler);

  // A write that meets the store busy (another process, a checkpoint) is tried again this many
  // times, waiting a little longer each time, on top of SQLite's own busy timeout.
  static constexpr int kBusyRetries = 5;

  UserDefault(const UserDefault&) = delete;
  UserDefault& operator=(const UserDefault&) = delete;

 private:
  UserDefault() = default;
  ~UserDefault();

  enum class OpenResult { Ok, Damaged, Failed };
  void open();
  OpenResult openAt(const std::string& path, std::string& why);
  void close();
  void moveAside(const std::string& path, const std::string& why);
  bool openReadOnlyCopy(const std::string& path, std::string& why);
  bool openLimited(const std::string& path, Limit limit, const std::string& file,
                   const std::string& detail = "");
  int prepareStatements(std::string& why);
  int stepWithRetry(sqlite3_stmt* statement);
  void reportWriteFailure(const std::string& why);
  bool lookup(const std::string& key, std::string& value);
  bool exec(const char* sql);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  std::string path_;
  bool persistent_ = false;
  Limit limit_ = Limit::None;
  std::string limitFile_;
  std::string movedAside_;
  int openErrno_ = 0;    // the system's reason for the last failed open step
  int depth_ = 0;        // nesting of runTransaction calls
  bool doomed_ = false;  // something inside the open transaction failed: it rolls back
};

}  // namespace engine
