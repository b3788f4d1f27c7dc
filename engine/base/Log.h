#pragma once

#include <cstddef>
#include <string>

namespace engine {

// One line to standard error, prefixed with the level. Maintainers read these; players never see them.
void logInfo(const std::string& message);
void logError(const std::string& message);

// A value from outside (a file, a script) as log lines quote it: in single quotes, control bytes
// shown as '?', and cut to its first `limit` bytes with its full length when longer, so a huge
// bad value costs a short line.
std::string quoteForLog(const std::string& value, std::size_t limit = 48);

// Also appends every line to the file (flushed per line, so a crash keeps what led to it); an
// empty path stops. False when the file cannot be opened: then lines go to standard error only.
bool setLogFile(const std::string& path);

// Tests capture lines instead of printing them.
using LogSink = void (*)(bool isError, const std::string& message);
void setLogSink(LogSink sink);  // nullptr restores standard error

}  // namespace engine
