#pragma once

#include <string>

namespace engine {

// One line to standard error, prefixed with the level. Maintainers read these; players never see them.
void logInfo(const std::string& message);
void logError(const std::string& message);

// Also appends every line to the file (flushed per line, so a crash keeps what led to it); an
// empty path stops. False when the file cannot be opened: then lines go to standard error only.
bool setLogFile(const std::string& path);

// Tests capture lines instead of printing them.
using LogSink = void (*)(bool isError, const std::string& message);
void setLogSink(LogSink sink);  // nullptr restores standard error

}  // namespace engine
