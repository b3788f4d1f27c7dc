#pragma once

#include <string>
#include <vector>

// Where the game's resources are, and every place that was tried on the way.
struct ResourceSearch {
  std::string root;                // empty when no place held them
  std::vector<std::string> tried;  // in the order they were tried
  // "no resources found; looked in: A, B, C" for the error a player or packager reads.
  std::string failureMessage() const;
};

// Finds the resources folder, in this order: $STARVEIL_RESOURCES, share/starveil beside an
// installed binary (<prefix>/games/starveil -> <prefix>/share/starveil), then, in a developer
// build only (STARVEIL_BUILD_TREE_RESOURCES), a build tree's resources/ folder (the one the
// binary sits in, then the one this build was configured with).
ResourceSearch findResources(const char* argv0);

// For --help: the places in that order, and which one this binary would use.
std::string resourceSearchOrderText(const char* argv0 = nullptr);
