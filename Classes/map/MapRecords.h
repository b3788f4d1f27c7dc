#pragma once

#include <cstdint>
#include <string>

// The map's changes to the player's records, each all or nothing: an interruption never loses
// an unlock and never pays a once-only reward twice or without its guard.
class MapRecords {
 public:
  static constexpr int kNewUserBonusProps[4] = {2, 3, 1, 4};

  // Level `next` open (record 1, 0, 0), the marker on it, the pending request cleared.
  static bool unlockNext(int next);
  // The new-user bonus, once: one more of each prop and the guard set. False when it was paid
  // already or the store could not commit it (then nothing changed).
  static bool payNewUserBonus();

  // A level number as the map reads it from "KEY_CURRENT_LEVEL" or the marker slot: at most the
  // highest level the level file defines; a damaged number (below 1, or above that level) reads
  // as level 1, as if nothing were stored.
  static int storedLevel(int stored);

  // The rating prompt's rule: a rating is offered when the last visit was stored (not 0) and
  // lies more than one (as "%Y%m%d" numbers) before today. 64 bits: a damaged date is huge.
  static bool isRatingDue(const std::string& lastVisit, const std::string& today);
  // The leading decimal number of a stored date, 0 when there is none; saturates.
  static int64_t dateNumber(const std::string& text);
};
