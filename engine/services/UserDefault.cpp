#include "engine/services/UserDefault.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/base/HomeDirectory.h"
#include "engine/base/Log.h"
#include "engine/services/Today.h"

namespace engine {

namespace {

UserDefault* gUserDefault = nullptr;
std::string gDataDirectory;
UserDefault::WriteFailureHandler gWriteFailureHandler;

// SQLite keeps the primary code in the low byte of an extended one: SQLITE_CORRUPT_VTAB is 267,
// and 267 & 0xff gives 11, SQLITE_CORRUPT.
bool isDamageCode(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string timestamp() {
  std::tm local{};
  if (!Today::localTime(local)) return "unknown-time";
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

bool exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

bool isBusy(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A store we may read but not write: its file, or the folder its journal files go in.
bool isReadOnlyPlace(const std::string& dir, const std::string& path) {
  std::error_code ec;
  // A missing file is not read-only: a first run has to go on to the normal open, which creates
  // it.
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  return access(path.c_str(), W_OK) != 0 || access(dir.c_str(), W_OK) != 0;
}

// A journal file beside the store that SQLite could not use: there but not a regular file we
// may write (a folder, or left read-only by another user's run). "" when both are usable.
std::string unusableCompanion(const std::string& path) {
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string side = path + suffix;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(side, ec);
    if (ec || !std::filesystem::exists(status)) continue;
    if (!std::filesystem::is_regular_file(status) || access(side.c_str(), W_OK) != 0) return side;
  }
  return "";
}

// Why a store that exists could not be opened for writing, from the system's error.
UserDefault::Limit limitFor(int error) {
  if (error == ENOSPC || error == EDQUOT || error == EFBIG) return UserDefault::Limit::NoSpace;
  if (error == EACCES || error == EROFS || error == EPERM) return UserDefault::Limit::ReadOnly;
  return UserDefault::Limit::Unwritable;
}

const char* limitText(UserDefault::Limit limit) {
  switch (limit) {
    case UserDefault::Limit::ReadOnly:
      return "is read-only";
    case UserDefault::Limit::NoSpace:
      return "cannot be written: the disk is full";
    case UserDefault::Limit::DamagedCompanion:
      return "cannot be written: a journal file beside it cannot be used";
    default:
      return "cannot be written";
  }
}

// A file name as a SQLite URI path: the characters a URI gives a meaning are escaped.
std::string uriPath(const std::string& path) {
  std::string out;
  for (char c : path) {
    // '%' is escaped too, or a folder literally named "a%41" would be looked up as "aA"; "a?b"
    // becomes "a%3Fb" instead of starting the URI's query part.
    if (c == '%' || c == '?' || c == '#') {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
  if (!gUserDefault) {
    gUserDefault = new UserDefault();
    gUserDefault->open();
  }
  return gUserDefault;
}

// Pointers obtained from getInstance() before this call dangle after it, so callers should fetch
// the instance anew rather than keep it. setDataDirectory() ends here as well.
void UserDefault::destroyInstance() {
  delete gUserDefault;
  gUserDefault = nullptr;
}

void UserDefault::setWriteFailureHandler(WriteFailureHandler handler) {
  gWriteFailureHandler = std::move(handler);
}

void UserDefault::setDataDirectory(const std::string& dir) {
  gDataDirectory = dir;
  destroyInstance();
}

std::string UserDefault::getDataDirectory() {
  if (!gDataDirectory.empty()) return gDataDirectory;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/starveil";
  const std::string home = homeDirectory();
  return home.empty() ? std::string() : home + "/.local/share/starveil";
}

UserDefault::~UserDefault() {
  close();
}

// Statements go before the connection, because sqlite3_close refuses to close while any is
// unfinalized. Finalizing null does nothing and the pointers are cleared, so this also works on a
// half-opened store and when called twice.
void UserDefault::close() {
  sqlite3_finalize(select_);
  sqlite3_finalize(upsert_);
  select_ = upsert_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void UserDefault::open() {
  const std::string dir = getDataDirectory();
  if (dir.empty()) {
    // No home folder: nothing is written anywhere a player would not look for it.
    logError("store: no home folder to keep the saves in; progress of this session will not be saved");
    std::string why;
    if (openAt(":memory:", why) != OpenResult::Ok) close();
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  const std::string path = dir + "/" + kFileName;

  std::string why;
  persistent_ = false;
  limit_ = Limit::None;
  limitFile_.clear();
  movedAside_.clear();
  const bool onDisk = std::filesystem::is_regular_file(path, ec);
  const std::string companion = onDisk ? unusableCompanion(path) : "";
  if (isReadOnlyPlace(dir, path) && openLimited(path, Limit::ReadOnly, path)) return;
  if (!companion.empty() && openLimited(path, Limit::DamagedCompanion, companion)) return;
  OpenResult result = openAt(path, why);
  if (result == OpenResult::Damaged) {
    close();
    moveAside(path, why);
    result = openAt(path, why);
  }
  if (result == OpenResult::Ok) {
    path_ = path;
    persistent_ = true;
    return;
  }
  // The game still runs; nothing it writes this session can be kept. What the file holds still
  // shows (a full disk is no reason to hide the player's progress).
  const Limit limit = limitFor(openErrno_);
  close();
  if (onDisk && std::filesystem::is_regular_file(path, ec) && openLimited(path, limit, path, why)) return;
  logError("store " + path + ": cannot be opened (" + why + "); progress of this session will not be saved");
  path_.clear();
  limit_ = limit;
  limitFile_ = path;
  if (openAt(":memory:", why) != OpenResult::Ok) {
    close();
    logError("store: no in-memory store either (" + why + ")");
  }
}

// The store read into memory because it cannot be written, for the reason given.
bool UserDefault::openLimited(const std::string& path, Limit limit, const std::string& file,
                              const std::string& detail) {
  std::string why;
  if (!openReadOnlyCopy(path, why)) {
    close();
    logError("store " + path + ": cannot be read either (" + why + ")");
    return false;
  }
  path_ = path;
  limit_ = limit;
  limitFile_ = file;
  logError("store " + path + " " + limitText(limit) + (file == path ? "" : " (" + file + ")") +
           (detail.empty() ? "" : " (" + detail + ")") +
           ": its progress is shown, but nothing this session changes can be saved");
  return true;
}

UserDefault::OpenResult UserDefault::openAt(const std::string& path, std::string& why) {
  openErrno_ = 0;
  int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    openErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
    return OpenResult::Failed;
  }
  sqlite3_busy_timeout(db_, 2000);

  auto failure = [this, &why](int code) {
    why = sqlite3_errmsg(db_);
    openErrno_ = sqlite3_system_errno(db_);
    return isDamageCode(code) ? OpenResult::Damaged : OpenResult::Failed;
  };
  // Read-only checks first, so a file that turns out not to be ours is set aside unchanged.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
  if (rc != SQLITE_OK) return failure(rc);
  rc = sqlite3_step(check);
  if (rc != SQLITE_ROW) {
    sqlite3_finalize(check);
    return failure(rc);
  }
  const auto* verdictText = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  const std::string verdict = verdictText ? verdictText : "";
  sqlite3_finalize(check);
  if (verdict != "ok") {
    why = "integrity check: " + verdict;
    return OpenResult::Damaged;
  }
  sqlite3_stmt* probe = nullptr;
  rc = sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'data'", -1,
                          &probe, nullptr);
  if (rc != SQLITE_OK) return failure(rc);
  const bool hasTable = sqlite3_step(probe) == SQLITE_ROW;
  sqlite3_finalize(probe);
  if (hasTable) {
    rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM data LIMIT 0", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) {
      why = std::string("not a store of this game (") + sqlite3_errmsg(db_) + ")";
      return OpenResult::Damaged;
    }
  }

  // WAL with a full sync on every commit: a write that returned survives a crash or power cut.
  rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return failure(rc);
  rc = prepareStatements(why);
  if (rc != SQLITE_OK) return failure(rc);
  return OpenResult::Ok;
}

int UserDefault::prepareStatements(std::string& why) {
  // The table has to exist before the two statements are compiled, since SQLite resolves table and
  // column names at prepare time.
  int rc = sqlite3_exec(
      db_, "CREATE TABLE IF NOT EXISTS data (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)", nullptr,
      nullptr, nullptr);
  // Keys and values only ever travel as bound parameters.
  if (rc == SQLITE_OK)
    rc = sqlite3_prepare_v2(db_, "SELECT value FROM data WHERE key = ?1", -1, &select_, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_prepare_v2(db_,
                            "INSERT INTO data (key, value) VALUES (?1, ?2) "
                            "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                            -1, &upsert_, nullptr);
  }
  if (rc != SQLITE_OK) why = sqlite3_errmsg(db_);
  return rc;
}

// The file opened read-only and copied whole into an in-memory store, which takes this run's
// writes. A store left in WAL mode whose journal files cannot be made is read as it stands.
bool UserDefault::openReadOnlyCopy(const std::string& path, std::string& why) {
  sqlite3* disk = nullptr;
  int rc = SQLITE_ERROR;
  for (const std::string& name :
       {"file:" + uriPath(path) + "?mode=ro", "file:" + uriPath(path) + "?immutable=1"}) {
    // Drops the connection of the first attempt before the second one. After a double failure the
    // last connection stays open just long enough to supply the message.
    if (disk) sqlite3_close(disk);
    disk = nullptr;
    rc = sqlite3_open_v2(name.c_str(), &disk, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    if (rc != SQLITE_OK) continue;
    // Opening does not yet read the file, so a real query is needed to learn whether this mode can
    // reach the records.
    rc = sqlite3_exec(disk, "SELECT count(*) FROM data", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) break;
  }
  if (rc != SQLITE_OK) {
    why = disk ? sqlite3_errmsg(disk) : sqlite3_errstr(rc);
    if (disk) sqlite3_close(disk);
    return false;
  }
  rc = sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc == SQLITE_OK) {
    sqlite3_backup* copy = sqlite3_backup_init(db_, "main", disk, "main");
    // -1 copies all remaining pages in one step; the success code is then SQLITE_DONE, which is
    // turned into SQLITE_OK for the shared check below.
    rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(db_);
    sqlite3_backup_finish(copy);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
  sqlite3_close(disk);
  // The copy no longer needs the disk file, so its connection is already closed; the statements
  // are compiled against the in-memory database, after the backup has replaced its contents.
  return rc == SQLITE_OK && prepareStatements(why) == SQLITE_OK;
}

bool UserDefault::checkpoint() {
  if (!db_ || !persistent_) return true;
  // TRUNCATE copies the whole log into the database file and then cuts the log to zero bytes. It
  // waits for other users of the file up to the busy timeout and fails if they do not finish.
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    logError("store " + path_ + ": checkpoint failed (" + sqlite3_errmsg(db_) + ")");
    return false;
  }
  return true;
}

int UserDefault::stepWithRetry(sqlite3_stmt* statement) {
  int rc = sqlite3_step(statement);
  // The pauses are 20, 40, 60, 80 and 100 ms, 300 ms in total, besides the up to 2000 ms that
  // SQLite may wait within each step. The reset readies the statement to run again and keeps its
  // bindings, so the same record is retried.
  for (int attempt = 1; attempt <= kBusyRetries && isBusy(rc); ++attempt) {
    sqlite3_reset(statement);
    std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    rc = sqlite3_step(statement);
  }
  return rc;
}

void UserDefault::reportWriteFailure(const std::string& why) {
  logError("store " + path_ + ": write of a record failed (" + why + ")");
  if (gWriteFailureHandler) gWriteFailureHandler(why);
}

void UserDefault::moveAside(const std::string& path, const std::string& why) {
  std::string target = path + ".damaged-" + timestamp();
  for (int n = 2; exists(target); ++n) target = path + ".damaged-" + timestamp() + "-" + std::to_string(n);
  std::error_code ec;
  std::filesystem::rename(path, target, ec);
  // The journal files belong to the damaged database; left in place they would be replayed
  // into the fresh one.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string side = path + suffix;
    std::error_code sideEc;
    if (exists(side)) std::filesystem::rename(side, target + suffix, sideEc);
  }
  if (ec) {
    logError("store " + path + " is damaged (" + why + ") and could not be moved aside (" + ec.message() +
             ")");
  } else {
    movedAside_ = target;
    logError("store " + path + " is damaged (" + why + "); moved aside to " + target +
             ", starting a fresh store");
  }
}

// False means either no such key or a failed read; only the latter is logged, and the getters
// return their default for both.
bool UserDefault::lookup(const std::string& key, std::string& value) {
  if (!select_) return false;
  sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  const int rc = sqlite3_step(select_);
  bool found = false;
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    // The byte count, not a terminating zero, sets the length, so text with embedded zeros comes
    // back whole.
    value.assign(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
    found = true;
  } else if (rc != SQLITE_DONE) {
    logError("store " + path_ + ": read failed (" + sqlite3_errmsg(db_) + ")");
  }
  // Without the reset the statement would stay active after its row and hold its read transaction
  // open, which gets in the way of checkpoints.
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return found;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
  std::string value;
  return lookup(key, value) ? value : defaultValue;
}

bool UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  if (!upsert_) {
    reportWriteFailure("no store is open");
    return false;
  }
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
  // Autocommit: this one statement is its own transaction, synced before step returns.
  const int rc = stepWithRetry(upsert_);
  // Copied now, because later calls on the connection may replace the message.
  const std::string why = rc == SQLITE_DONE ? std::string() : sqlite3_errmsg(db_);
  sqlite3_reset(upsert_);
  sqlite3_clear_bindings(upsert_);
  if (rc != SQLITE_DONE) {
    reportWriteFailure(why);
    // The records written with it must not land without it.
    if (depth_ > 0) doomed_ = true;
    return false;
  }
  return true;
}

// Logs but does not call the write failure handler; runTransaction() does that itself, with
// wording fit for the step that failed.
bool UserDefault::exec(const char* sql) {
  const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    logError(std::string("store ") + path_ + ": " + sql + " failed (" + sqlite3_errmsg(db_) + ")");
    return false;
  }
  return true;
}

bool UserDefault::runTransaction(const std::function<bool()>& writes) {
  if (!db_ || !writes) return false;
  // Joins the open transaction instead of issuing BEGIN, which SQLite refuses inside another. If
  // the inner call's writes return false and the outer function ignores that and returns true,
  // doomed_ still makes the outer call roll back.
  if (depth_ > 0) {
    ++depth_;
    bool ok = false;
    try {
      ok = writes();
    } catch (...) {
      --depth_;
      // Set before rethrowing, so the transaction cannot commit even if the outer function catches
      // the exception.
      doomed_ = true;
      throw;
    }
    --depth_;
    if (!ok) doomed_ = true;
    return ok && !doomed_;
  }
  // IMMEDIATE takes the write lock now, so the commit cannot lose a race with another process.
  if (!exec("BEGIN IMMEDIATE")) {
    if (gWriteFailureHandler) gWriteFailureHandler("the store is busy or cannot be written");
    return false;
  }
  depth_ = 1;
  doomed_ = false;
  bool ok = false;
  try {
    ok = writes();
  } catch (...) {
    // The counters are reset before the rollback and the rethrow; a leftover depth_ would make the
    // next call join a transaction that no longer exists.
    depth_ = 0;
    doomed_ = false;
    exec("ROLLBACK");
    throw;
  }
  depth_ = 0;
  // doomed_ counts as well as the return value: a setStringForKey() that failed has set it, even
  // if `writes` ignored the result and returned true.
  const bool commit = ok && !doomed_;
  doomed_ = false;
  if (commit && exec("COMMIT")) return true;
  if (commit && gWriteFailureHandler) gWriteFailureHandler("the records could not be committed");
  // A failed COMMIT may leave the transaction open; a transaction already ended makes this a no-op.
  if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
  return false;
}

// The default applies only when lookup() finds nothing: a stored "12abc" reads as 12 and "abc" as
// 0. strtoll saturates at the long long limits, so even longer numbers end at INT_MAX or INT_MIN
// after the clamp.
int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
  std::string text;
  if (!lookup(key, text)) return defaultValue;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

bool UserDefault::setIntegerForKey(const std::string& key, int value) {
  return setStringForKey(key, std::to_string(value));
}

}  // namespace engine
