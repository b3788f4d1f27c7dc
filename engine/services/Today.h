#pragma once

#include <ctime>
#include <functional>
#include <string>

namespace engine {

// The local calendar date the game calls "today" (daily award, rating prompt), as the eight
// digits YYYYMMDD. It comes from the system clock in local time unless a date was set (the
// headless driver's `date`, tests), so a script sees the same day every run. Main thread only.
class Today {
 public:
  // Today as "YYYYMMDD", or "" when the clock gives no local date (localtime failed).
  static std::string text();
  // From now on today is this date; false (and nothing changes) unless it is eight ASCII
  // digits naming a real calendar day.
  static bool set(const std::string& yyyymmdd);
  // Back to the system clock.
  static void clear();
  // Eight ASCII digits naming a real day (year 1-9999, leap years counted).
  static bool isValidDate(const std::string& yyyymmdd);

  // How the system clock becomes a local date: false when it cannot (tests replace it to try a
  // failing localtime). An empty source restores the real one.
  using LocalTimeSource = std::function<bool(std::tm& out)>;
  static void setLocalTimeSource(LocalTimeSource source);
  // The local time from that source (file names stamped with the time read it too).
  static bool localTime(std::tm& out);
};

}  // namespace engine
