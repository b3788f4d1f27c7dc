#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct sqlite3;

namespace host {

// The demo offer wall's book: a few demo offers, each completed once for its points, and a
// ledger of every operation with the balance after it. One SQLite file of its own; each
// operation is one transaction, so a crash leaves it whole. A damaged file is moved aside.
class OfferWallLedger {
 public:
  struct Offer {
    int id;
    int points;
    bool completed;
  };
  static constexpr const char* kFileName = "offerwall.sqlite";

  OfferWallLedger() = default;
  ~OfferWallLedger();
  OfferWallLedger(const OfferWallLedger&) = delete;
  OfferWallLedger& operator=(const OfferWallLedger&) = delete;

  // Opens (or creates) the book in `dir`; false with a log line when it cannot.
  bool open(const std::string& dir);
  void close();
  bool isOpen() const { return db_ != nullptr; }

  // The points held now (0 for a new book).
  int64_t balance() const;
  // The number of operations recorded.
  int64_t position() const;
  std::vector<Offer> offers() const;

  // Completes demo offer `id` for its points; false when there is no such offer, it was
  // completed before, or the book could not commit.
  bool earn(int id);
  // Takes `points` off the balance; false when the balance holds fewer or the book could not commit.
  bool spend(int64_t points);

 private:
  bool exec(const char* sql) const;
  bool record(const char* operation, int64_t points, int64_t newBalance);

  sqlite3* db_ = nullptr;
  std::string path_;
};

}  // namespace host
