#pragma once

#include <string>

#include "apps/replay/Replay.h"

namespace replay {

// The replay file's text (docs/replay-format.md): one record a line, the header first, then
// every input with its step, then the end.
std::string formatReplay(const Replay& replay);
// Reads the text; false with `error` saying what is wrong and on which line.
bool parseReplay(const std::string& text, Replay& out, std::string& error);

// The same for files, every message naming the file. Writing goes through a temporary file
// renamed into place, so a crash never leaves half a replay under the name.
bool readReplayFile(const std::string& path, Replay& out, std::string& error);
bool writeReplayFile(const std::string& path, const Replay& replay, std::string& error);

// The largest replay file read (a long play is a few hundred kilobytes).
constexpr std::size_t kMaxReplayBytes = 32u << 20;

}  // namespace replay
