#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace headless {

// One script line split into words (spaces and tabs), with readers for its arguments that
// throw CommandError naming the bad word, so a handler never sees a half-valid command.
class Command {
 public:
  static Command parse(const std::string& line);

  // The first word, "" for an empty line.
  const std::string& name() const;
  // Words after the name.
  std::size_t argCount() const { return words_.empty() ? 0 : words_.size() - 1; }
  const std::string& arg(std::size_t i) const;
  // The text after the name and the first `args` arguments, inner spacing kept, outer spacing
  // cut ("" when nothing follows).
  std::string restAfter(std::size_t args) const;

  // Throws CommandError(usage) unless the command has min..max arguments.
  void expectArgs(std::size_t min, std::size_t max, const std::string& usage) const;
  // A whole word as a number: "12x", "", "1e999" and values outside the range are refused.
  long long integerArg(std::size_t i, const char* what, long long min, long long max) const;
  int intArg(std::size_t i, const char* what) const;
  // A finite number within min..max ("nan", "inf" and huge values are refused: the physics
  // asserts on them).
  double numberArg(std::size_t i, const char* what, double min, double max) const;

 private:
  std::string line_;
  std::vector<std::string> words_;
  std::vector<std::size_t> ends_;  // offset just past each word in line_
};

}  // namespace headless
