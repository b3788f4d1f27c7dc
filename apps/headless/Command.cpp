/*
 * Splits a script line into words and reads them back as text or as checked numbers. Parsing keeps
 * the whole line and the end offset of each word, so the text after any argument can be returned
 * with its spacing. The readers throw on a bad value, so callers can use what they get without
 * checking it again.
 */
#include "apps/headless/Command.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "apps/headless/CommandError.h"
#include "engine/base/Log.h"

namespace headless {

namespace {
bool isSpace(char c) {
  return c == ' ' || c == '\t';
}

std::string formatNumber(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}
}  // namespace

Command Command::parse(const std::string& line) {
  Command c;
  c.line_ = line;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSpace(line[i])) ++i;
    if (i == line.size()) break;
    const std::size_t start = i;
    while (i < line.size() && !isSpace(line[i])) ++i;
    c.words_.push_back(line.substr(start, i - start));
    c.ends_.push_back(i);
  }
  return c;
}

const std::string& Command::name() const {
  static const std::string none;
  return words_.empty() ? none : words_.front();
}

const std::string& Command::arg(std::size_t i) const {
  static const std::string none;
  // Index 0 is the word after the name. A missing argument reads as an empty string, which the
  // number readers refuse.
  return i + 1 < words_.size() ? words_[i + 1] : none;
}

// For "press level  3 " the word ends are 5, 11 and 14. With 0 arguments skipped the result is
// "level  3", with 1 it is "3".
std::string Command::restAfter(std::size_t args) const {
  if (args + 1 > ends_.size()) return {};
  std::size_t from = ends_[args];
  std::size_t to = line_.size();
  while (from < to && isSpace(line_[from])) ++from;
  while (to > from && isSpace(line_[to - 1])) --to;
  return line_.substr(from, to - from);
}

void Command::expectArgs(std::size_t min, std::size_t max, const std::string& usage) const {
  const std::size_t n = argCount();
  if (n < min || n > max) throw CommandError("usage: " + usage);
}

long long Command::integerArg(std::size_t i, const char* what, long long min, long long max) const {
  const std::string& word = arg(i);
  // The conversion sets errno on overflow but does not clear it on success, so an old ERANGE would
  // refuse a good word.
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(word.c_str(), &end, 10);
  if (word.empty() || *end != '\0' || errno == ERANGE) {
    throw CommandError(std::string(what) + " must be a whole number, not " + engine::quoteForLog(word));
  }
  if (v < min || v > max) {
    throw CommandError(std::string(what) + " must be between " + std::to_string(min) + " and " +
                       std::to_string(max) + ", not " + engine::quoteForLog(word));
  }
  return v;
}

int Command::intArg(std::size_t i, const char* what) const {
  return static_cast<int>(integerArg(i, what, INT_MIN, INT_MAX));
}

double Command::numberArg(std::size_t i, const char* what, double min, double max) const {
  const std::string& word = arg(i);
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  // Infinity and NaN parse without a range error, and NaN would also pass the comparisons below,
  // since both are false for it.
  if (word.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) {
    throw CommandError(std::string(what) + " must be a finite number, not " + engine::quoteForLog(word));
  }
  if (v < min || v > max) {
    throw CommandError(std::string(what) + " must be between " + formatNumber(min) + " and " +
                       formatNumber(max) + ", not " + engine::quoteForLog(word));
  }
  return v;
}

}  // namespace headless
