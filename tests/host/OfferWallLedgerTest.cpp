// The demo offer wall's book: each offer pays once, spends never go below zero, and the book
// survives a reopen and a damaged file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/LogCapture.h"
#include "engine/base/Log.h"
#include "host/OfferWallLedger.h"
#include "tests/host/HostTempDir.h"

namespace {

using host::OfferWallLedger;

// One row of the table: the call, whether it must be accepted, and the book's state after it.
struct Step {
  const char* op;  // "earn" or "spend"
  // The offer's number for "earn", the amount for "spend".
  int value;
  bool accepted;
  int64_t balance;
  int64_t position;
};

TEST(OfferWallLedgerTest, OperationsTable) {
  hosttest::TempDir dir;
  OfferWallLedger ledger;
  ASSERT_TRUE(ledger.open(dir.path()));
  EXPECT_EQ(ledger.balance(), 0);
  EXPECT_EQ(ledger.offers().size(), 3u);
  // The rows share one ledger, so each starts from the balance before it: 10, then 10 + 40 = 50,
  // then 50 - 20 = 30. A refused row repeats the previous balance and position; the position
  // counts accepted operations.
  const Step steps[] = {
      {"earn", 1, true, 10, 1},   {"earn", 1, false, 10, 1},  // each offer once
      {"earn", 3, true, 50, 2},   {"spend", 20, true, 30, 3},  {"spend", 31, false, 30, 3},  // never below 0
      {"spend", 0, false, 30, 3}, {"spend", -5, false, 30, 3}, {"earn", 99, false, 30, 3},   // no such offer
      {"spend", 30, true, 0, 4},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.op) + " " + std::to_string(s.value));
    // The op is made a std::string because == on two char pointers would compare addresses.
    const bool accepted = std::string(s.op) == "earn" ? ledger.earn(s.value) : ledger.spend(s.value);
    EXPECT_EQ(accepted, s.accepted);
    EXPECT_EQ(ledger.balance(), s.balance);
    EXPECT_EQ(ledger.position(), s.position);
  }
}

TEST(OfferWallLedgerTest, ABookKeepsItsStateAcrossAReopen) {
  hosttest::TempDir dir;
  {
    // The inner scope destroys this ledger, so the second one opens a book that is closed.
    OfferWallLedger ledger;
    ASSERT_TRUE(ledger.open(dir.path()));
    ASSERT_TRUE(ledger.earn(2));
  }
  OfferWallLedger again;
  ASSERT_TRUE(again.open(dir.path()));
  // Offer 2 pays 25. It stays marked as done, so earning it again is refused.
  EXPECT_EQ(again.balance(), 25);
  EXPECT_FALSE(again.earn(2));
  EXPECT_TRUE(again.offers()[1].completed);
}

TEST(OfferWallLedgerTest, ADamagedBookIsMovedAsideNotDeleted) {
  hosttest::TempDir dir;
  const auto file = std::filesystem::path(dir.path()) / OfferWallLedger::kFileName;
  // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
  // ledger opens the file.
  std::ofstream(file) << "this is not a database, just some bytes that are long enough to look like one";
  // Created before open, or it would miss the message about the move.
  engine::testing::LogCapture log;
  OfferWallLedger ledger;
  ASSERT_TRUE(ledger.open(dir.path()));
  EXPECT_EQ(ledger.balance(), 0);
  EXPECT_EQ(log.countContaining("moved to"), 1u);
  // Counts the files kept under the damaged name, beside the new empty book.
  int aside = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    aside += e.path().filename().string().find(".damaged-") != std::string::npos;
  EXPECT_EQ(aside, 1);
}

}  // namespace
