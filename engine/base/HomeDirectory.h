#pragma once

#include <string>

namespace engine {

// The user's home folder: $HOME when it is an absolute path, else the one the password database
// gives the user; "" when neither does, so no caller ever falls back to the working directory.
std::string homeDirectory();

}  // namespace engine
