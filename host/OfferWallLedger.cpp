/*
 * Keeps the demo wall's points in an SQLite file with two tables: the offers with their completed
 * marks, and a ledger whose newest row holds the current balance. Opening creates the file when
 * needed and adds offers it does not have yet. Earning and spending each run in one transaction
 * that reads the balance and appends a row with the new one, so an offer's mark and its points are
 * stored together or not at all. Without an open database, reads give zero or an empty list and
 * changes are refused.
 */
#include "host/OfferWallLedger.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "host/UtcText.h"

namespace host {

namespace {

// The demo offers and their points; their titles are the wall's texts.
struct DemoOffer {
  int id;
  int points;
};
constexpr DemoOffer kDemoOffers[] = {{1, 10}, {2, 25}, {3, 40}};

const char* const kSchema =
    "CREATE TABLE IF NOT EXISTS offers (id INTEGER PRIMARY KEY, points INTEGER NOT NULL,"
    " completed INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE IF NOT EXISTS ledger (seq INTEGER PRIMARY KEY AUTOINCREMENT, operation TEXT NOT NULL,"
    " points INTEGER NOT NULL, balance INTEGER NOT NULL);";

// One statement with its bindings, finalised on every path.
class Statement {
 public:
  // A failed prepare leaves stmt_ null; step then returns SQLITE_ERROR, so callers need to check
  // only step.
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  bool ok() const { return stmt_ != nullptr; }
  void bind(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }
  void bind(int index, const char* text) { sqlite3_bind_text(stmt_, index, text, -1, SQLITE_TRANSIENT); }
  int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
  int64_t column(int i) const { return sqlite3_column_int64(stmt_, i); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace

OfferWallLedger::~OfferWallLedger() {
  close();
}

void OfferWallLedger::close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool OfferWallLedger::exec(const char* sql) const {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) == SQLITE_OK) return true;
  engine::logError(std::string("offer wall ") + path_ + ": " + (error ? error : "failed"));
  sqlite3_free(error);
  return false;
}

bool OfferWallLedger::open(const std::string& dir) {
  close();
  path_ = (std::filesystem::path(dir) / kFileName).string();
  // The second attempt runs only after a file that failed to open or to take the schema was moved
  // aside; where no file exists there is no retry.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
        SQLITE_OK) {
      sqlite3_busy_timeout(db_, 2000);
      if (exec("PRAGMA synchronous=FULL;") && exec(kSchema)) break;
    }
    // Needed after a failed open too, which can still leave a handle to free, and before the file
    // is renamed.
    close();
    std::error_code ec;
    if (attempt > 0 || !std::filesystem::exists(path_, ec)) break;
    // A damaged book is kept for a look, never deleted; a fresh one takes its place.
    const std::string aside = path_ + ".damaged-" + utcText("%Y%m%d-%H%M%S");
    std::filesystem::rename(path_, aside, ec);
    engine::logError("offer wall " + path_ + ": unreadable, moved to " + aside);
    if (ec) return false;
  }
  if (!db_) {
    engine::logError("offer wall " + path_ + ": cannot be opened; the demo wall is closed this run");
    return false;
  }
  exec("BEGIN IMMEDIATE;");
  bool ok = true;
  for (const DemoOffer& offer : kDemoOffers) {
    // An offer already in the file is left alone, so its completed mark survives, and so do its
    // old points if kDemoOffers changes.
    Statement insert(db_, "INSERT OR IGNORE INTO offers (id, points) VALUES (?, ?);");
    insert.bind(1, offer.id);
    insert.bind(2, offer.points);
    ok = ok && insert.step() == SQLITE_DONE;
  }
  if (!ok || !exec("COMMIT;")) {
    exec("ROLLBACK;");
    close();
    return false;
  }
  return true;
}

int64_t OfferWallLedger::balance() const {
  if (!db_) return 0;
  // Each row stores the balance after it, so the newest one is enough; an empty ledger reads as 0.
  Statement query(db_, "SELECT balance FROM ledger ORDER BY seq DESC LIMIT 1;");
  return query.step() == SQLITE_ROW ? query.column(0) : 0;
}

int64_t OfferWallLedger::position() const {
  if (!db_) return 0;
  // Rows are only ever appended here, so the count grows by one with each earn or spend that
  // commits.
  Statement query(db_, "SELECT COUNT(*) FROM ledger;");
  return query.step() == SQLITE_ROW ? query.column(0) : 0;
}

std::vector<OfferWallLedger::Offer> OfferWallLedger::offers() const {
  std::vector<Offer> list;
  if (!db_) return list;
  Statement query(db_, "SELECT id, points, completed FROM offers ORDER BY id;");
  while (query.step() == SQLITE_ROW) {
    list.push_back(
        Offer{static_cast<int>(query.column(0)), static_cast<int>(query.column(1)), query.column(2) != 0});
  }
  return list;
}

bool OfferWallLedger::record(const char* operation, int64_t points, int64_t newBalance) {
  Statement insert(db_, "INSERT INTO ledger (operation, points, balance) VALUES (?, ?, ?);");
  insert.bind(1, operation);
  insert.bind(2, points);
  insert.bind(3, newBalance);
  return insert.step() == SQLITE_DONE;
}

bool OfferWallLedger::earn(int id) {
  // IMMEDIATE takes the write lock before the read, so no other connection can complete the offer
  // or change the balance between the check and the insert.
  if (!db_ || !exec("BEGIN IMMEDIATE;")) return false;
  Statement find(db_, "SELECT points, completed FROM offers WHERE id = ?;");
  find.bind(1, id);
  // An unknown id gives no row and a completed offer has 1 in this column; both are refused.
  bool ok = find.step() == SQLITE_ROW && find.column(1) == 0;
  if (ok) {
    const int64_t points = find.column(0);
    Statement mark(db_, "UPDATE offers SET completed = 1 WHERE id = ?;");
    mark.bind(1, id);
    // With 35 points held, offer 1 appends 10 points and a balance of 45.
    ok = mark.step() == SQLITE_DONE && record("earn", points, balance() + points);
  }
  if (ok && exec("COMMIT;")) return true;
  exec("ROLLBACK;");
  return false;
}

bool OfferWallLedger::spend(int64_t points) {
  if (!db_ || points <= 0 || !exec("BEGIN IMMEDIATE;")) return false;
  const int64_t held = balance();
  // With 35 held, spending 20 appends -20 and a balance of 15; asking for 40 writes no row.
  const bool ok = held >= points && record("spend", -points, held - points);
  if (ok && exec("COMMIT;")) return true;
  exec("ROLLBACK;");
  return false;
}

}  // namespace host
