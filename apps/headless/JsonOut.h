#pragma once

#include <nlohmann/json.hpp>

#include <string>

// The shape of the driver's answers: one JSON object per command, written as one line.
namespace headless {

// Members keep the order they were added in, so "ok" leads every answer.
using Json = nlohmann::ordered_json;

Json okAnswer();
Json errorAnswer(const std::string& message);
// One line of compact JSON. Text that is not valid UTF-8 (store values are raw bytes) is
// replaced by U+FFFD instead of failing the whole answer.
std::string toLine(const Json& answer);
// A position or size in hundredths of a point: enough to see a ball move, short enough to diff
// two dumps.
double rounded(float v);

}  // namespace headless
