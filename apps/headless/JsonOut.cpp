/*
 * Builds the answers and turns them into text; numbers are widened to double before rounding, so
 * 0.1f prints as 0.1 without float noise.
 */
#include "apps/headless/JsonOut.h"

#include <cmath>

namespace headless {

Json okAnswer() {
  return Json{{"ok", true}};
}

Json errorAnswer(const std::string& message) {
  return Json{{"ok", false}, {"error", message}};
}

std::string toLine(const Json& answer) {
  return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

double rounded(float v) {
  return std::round(static_cast<double>(v) * 100.0) / 100.0;
}

}  // namespace headless
