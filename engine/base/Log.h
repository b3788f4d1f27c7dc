#pragma once

#include <string>

namespace engine {

// One line to standard error, prefixed with the level. Maintainers read these; players never see them.
void logInfo(const std::string& message);
void logError(const std::string& message);

// Tests capture lines instead of printing them.
using LogSink = void (*)(bool isError, const std::string& message);
void setLogSink(LogSink sink);  // nullptr restores standard error

}  // namespace engine
