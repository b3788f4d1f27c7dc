#pragma once

#include <string>

// Finds the baked resources folder: $STARVEIL_RESOURCES, else resources/ beside the build tree
// the binary lives in, else the folder this build was configured with. Empty when none exists.
std::string findResourceRoot(const char* argv0);
