/*
 * Gives the current local date as text, from a fixed date if one is set and otherwise from a
 * replaceable clock source. Both are kept in function-local statics, created at first use. A date
 * from either way in has to pass isValidDate, so the text is a real calendar day or empty.
 */
#include "engine/services/Today.h"

#include <cstdio>
#include <utility>

namespace engine {

namespace {

std::string& setDate() {
  static std::string date;
  return date;
}

bool systemLocalTime(std::tm& out) {
  const std::time_t now = std::time(nullptr);
  if (now == static_cast<std::time_t>(-1)) return false;
  return localtime_r(&now, &out) != nullptr;
}

Today::LocalTimeSource& source() {
  static Today::LocalTimeSource fn = systemLocalTime;
  return fn;
}

bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

std::string Today::text() {
  if (!setDate().empty()) return setDate();
  std::tm local{};
  if (!source()(local)) return "";
  // strftime's "%Y%m%d", written out so that a year outside 1-9999 (or a damaged tm) cannot
  // give a text of another length.
  const int year = local.tm_year + 1900;
  if (year < 1 || year > 9999 || local.tm_mon < 0 || local.tm_mon > 11 || local.tm_mday < 1 ||
      local.tm_mday > 31)
    return "";
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d%02d%02d", year, local.tm_mon + 1, local.tm_mday);
  // The ranges above let 31 February through; this check turns it into an empty text.
  return isValidDate(buffer) ? buffer : "";
}

bool Today::set(const std::string& yyyymmdd) {
  if (!isValidDate(yyyymmdd)) return false;
  setDate() = yyyymmdd;
  return true;
}

void Today::clear() {
  setDate().clear();
}

bool Today::isValidDate(const std::string& d) {
  if (d.size() != 8) return false;
  for (char c : d) {
    if (c < '0' || c > '9') return false;
  }
  const int year = std::stoi(d.substr(0, 4));
  const int month = std::stoi(d.substr(4, 2));
  const int day = std::stoi(d.substr(6, 2));
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  // For 20240229 this is 28 + 1 = 29, so the day stands; for 20230229 it is 28 and the day is
  // refused.
  const int days = kDays[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
  return day <= days;
}

void Today::setLocalTimeSource(LocalTimeSource fn) {
  // Calling an empty std::function throws, so the real clock is stored in its place.
  source() = fn ? std::move(fn) : LocalTimeSource(systemLocalTime);
}

bool Today::localTime(std::tm& out) {
  // A date given to set has no effect here.
  return source()(out);
}

}  // namespace engine
