/*
 * Reads typed values from one node's JSON. The getters go through find, directly or by way of
 * pair, and return the caller's fallback when the key is absent or the shape is wrong, the latter
 * after a warning. Positions and sizes are also converted from shares of the parent to points.
 */
#include "engine/layout/LayoutProperties.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"

namespace engine {

// The JSON is held by reference, while the size and file name are copies.
LayoutProperties::LayoutProperties(const nlohmann::json& nodeJson, const Size& parentSize,
                                   const std::string& fileName)
    : json_(nodeJson), parentSize_(parentSize), fileName_(fileName) {}

// A key whose value is JSON null still counts as present, so the getters warn about it instead of
// silently using the fallback.
const nlohmann::json* LayoutProperties::find(const std::string& key) const {
  if (!json_.is_object()) return nullptr;
  auto it = json_.find(key);
  return it == json_.end() ? nullptr : &*it;
}

bool LayoutProperties::has(const std::string& key) const {
  return find(key) != nullptr;
}

float LayoutProperties::getFloat(const std::string& key, float fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  if (!v->is_number()) {
    warn("'" + key + "' is not a number; ignored");
    return fallback;
  }
  return v->get<float>();
}

// Fractions are cut toward zero: 2.9 gives 2, and 3000000000 gives 2147483647.
int LayoutProperties::getInt(const std::string& key, int fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  if (!v->is_number()) {
    warn("'" + key + "' is not a number; ignored");
    return fallback;
  }
  // Clamped first: a huge number in a file must not overflow the conversion.
  return static_cast<int>(std::clamp(v->get<double>(), -2147483648.0, 2147483647.0));
}

// Numbers are accepted as well: 0 is false, anything else true.
bool LayoutProperties::getBool(const std::string& key, bool fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  if (v->is_boolean()) return v->get<bool>();
  if (v->is_number()) return v->get<double>() != 0;
  warn("'" + key + "' is not true or false; ignored");
  return fallback;
}

std::string LayoutProperties::getString(const std::string& key, const std::string& fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  if (!v->is_string()) {
    warn("'" + key + "' is not a text; ignored");
    return fallback;
  }
  return v->get<std::string>();
}

// Writes a and b only when it returns true; callers pass uninitialised floats and must not read
// them otherwise.
bool LayoutProperties::pair(const std::string& key, float& a, float& b) const {
  const nlohmann::json* v = find(key);
  if (!v) return false;
  if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number()) {
    warn("'" + key + "' is not a pair of numbers; ignored");
    return false;
  }
  a = (*v)[0].get<float>();
  b = (*v)[1].get<float>();
  return true;
}

Vec2 LayoutProperties::getVec2(const std::string& key, const Vec2& fallback) const {
  float x, y;
  return pair(key, x, y) ? Vec2(x, y) : fallback;
}

// The single number is tried first, because pair would log a warning for it.
Vec2 LayoutProperties::getScale(const Vec2& fallback) const {
  const nlohmann::json* v = find("scale");
  if (v && v->is_number()) return Vec2(v->get<float>(), v->get<float>());
  return getVec2("scale", fallback);
}

Color3B LayoutProperties::getColor(const std::string& key, const Color3B& fallback) const {
  const nlohmann::json* v = find(key);
  if (!v) return fallback;
  if (!v->is_array() || v->size() != 3 ||
      !std::all_of(v->begin(), v->end(), [](const nlohmann::json& c) { return c.is_number(); })) {
    warn("'" + key + "' is not [r, g, b]; ignored");
    return fallback;
  }
  // Clamped before the cast, which cuts fractions: 300 becomes 255, -5 becomes 0 and 12.7 becomes
  // 12.
  auto channel = [](const nlohmann::json& c) {
    return static_cast<uint8_t>(std::clamp(c.get<double>(), 0.0, 255.0));
  };
  return Color3B(channel((*v)[0]), channel((*v)[1]), channel((*v)[2]));
}

// The unit is applied before the corner. In a 200 x 100 parent, [0.1, 0.2] as a share is (20, 20)
// in points; from topRight that gives (180, 80), from center (120, 70). Without a valid "position"
// the fallback is returned as it is, and unit and corner are not read.
Vec2 LayoutProperties::getPosition(const Vec2& fallback) const {
  float x, y;
  if (!pair("position", x, y)) return fallback;
  const float w = parentSize_.width, h = parentSize_.height;
  const std::string unit = getString("positionUnit", "points");
  if (unit == "share") {
    x *= w;
    y *= h;
  } else if (unit != "points") {
    warn("'positionUnit' is not points or share; taken as points");
  }
  const std::string corner = getString("corner", "bottomLeft");
  // Offsets from a right or top corner count inward, so a layout keeps its margins when the
  // parent grows.
  if (corner == "bottomLeft") return Vec2(x, y);
  if (corner == "bottomRight") return Vec2(w - x, y);
  if (corner == "topLeft") return Vec2(x, h - y);
  if (corner == "topRight") return Vec2(w - x, h - y);
  if (corner == "center") return Vec2(w / 2 + x, h / 2 + y);
  warn("'corner' " + corner + " is unknown; taken as bottomLeft");
  return Vec2(x, y);
}

// The unit key is built from the name: "dimensions" looks for "dimensionsUnit". As a share of a
// 200 x 100 parent, [0.5, 1] gives 100 x 100.
Size LayoutProperties::getSize(const std::string& key, const Size& fallback) const {
  float w, h;
  if (!pair(key, w, h)) return fallback;
  const std::string unit = getString(key + "Unit", "points");
  if (unit == "share") return Size(w * parentSize_.width, h * parentSize_.height);
  if (unit != "points") warn("'" + key + "Unit' is not points or share; taken as points");
  return Size(w, h);
}

// Uses find rather than getString: getString warns about a value that is not a string, and warn
// calls this method, so the two would recurse without end.
std::string LayoutProperties::nodeLabel() const {
  const nlohmann::json* member = find("member");
  if (member && member->is_string()) return member->get<std::string>();
  const nlohmann::json* cls = find("class");
  if (cls && cls->is_string()) return cls->get<std::string>();
  const nlohmann::json* kind = find("kind");
  if (kind && kind->is_string()) return kind->get<std::string>();
  return "Node";
}

void LayoutProperties::warn(const std::string& what) const {
  logError("layout " + fileName_ + ", node " + nodeLabel() + ": " + what);
}

}  // namespace engine
