#pragma once

#include <string>

// The title screen's award of 5 eggs once per calendar day. The stored date (slot 10) is the
// award's guard: it is written in the same store transaction as the eggs, so a failed or
// interrupted write pays nothing and a paid award is never paid again the same day.
class DailyAward {
 public:
  static constexpr int kEggs = 5;

  // Whether an award is due: `today` ("YYYYMMDD", "" when the clock gave no date) compares
  // greater, byte by byte, than the stored date. A stored text that is not eight ASCII digits
  // (a damaged record) counts as never paid; a stored date after today (the clock went back)
  // pays nothing until it is passed again.
  static bool isDue(const std::string& today, const std::string& stored);

  // Pays today's award if it is due: eggs and date together, then the message box, the
  // analytics event and the coin sound. True when it paid.
  static bool payIfDue();
};
