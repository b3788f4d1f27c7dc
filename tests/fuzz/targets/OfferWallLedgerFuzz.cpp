// The offer wall's ledger opened from any bytes as its file: a damaged book is set aside and a
// fresh one starts, a foreign or hostile one never crashes the wall, and the balance never goes
// below zero through the wall's own operations.
#include <cstdlib>
#include <filesystem>

#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "host/OfferWallLedger.h"

STARVEIL_FUZZ_TARGET(offerwall_ledger) {
  fuzz::quietLog();
  const std::string dir = fuzz::scratchDir() + "/ledger";
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  fuzz::writeScratchFile(std::string("ledger/") + host::OfferWallLedger::kFileName,
                         fuzz::asString(data, size));
  host::OfferWallLedger ledger;
  if (!ledger.open(dir)) return 0;
  const int64_t before = ledger.balance();
  (void)ledger.position();
  for (const host::OfferWallLedger::Offer& offer : ledger.offers()) ledger.earn(offer.id);
  const int64_t earned = ledger.balance();
  if (ledger.spend(earned + 1)) std::abort();  // never more than the balance
  if (earned >= 0 && before >= 0 && ledger.spend(1) && ledger.balance() < 0) std::abort();
  return 0;
}
