#pragma once

#include <string>
#include <vector>

// The command line with every "--name=value" split into "--name" "value", so each parser reads
// both spellings the same way; argv() stays valid as long as the list lives.
class ArgumentList {
 public:
  ArgumentList(int argc, char** argv);
  int argc() const { return static_cast<int>(pointers_.size()) - 1; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> words_;
  std::vector<char*> pointers_;  // into words_, ending in nullptr as argv does
};
