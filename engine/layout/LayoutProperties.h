#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

// The properties of one node of a layout file, read tolerantly: a missing key gives the default,
// a value of the wrong shape gives the default and one log line naming the file, node and key.
class LayoutProperties {
 public:
  // `nodeJson` must outlive this object; `parentSize` is what shares of the parent refer to.
  LayoutProperties(const nlohmann::json& nodeJson, const Size& parentSize, const std::string& fileName);

  bool has(const std::string& key) const;
  float getFloat(const std::string& key, float fallback) const;
  int getInt(const std::string& key, int fallback) const;
  bool getBool(const std::string& key, bool fallback) const;
  std::string getString(const std::string& key, const std::string& fallback = "") const;
  // [x, y]
  Vec2 getVec2(const std::string& key, const Vec2& fallback) const;
  // "scale": one number for both axes, or [sx, sy].
  Vec2 getScale(const Vec2& fallback) const;
  // [r, g, b], each 0..255
  Color3B getColor(const std::string& key, const Color3B& fallback) const;
  // "position" with "positionUnit" (points | share) and "corner" (bottomLeft | bottomRight |
  // topLeft | topRight | center), resolved against the parent's size.
  Vec2 getPosition(const Vec2& fallback) const;
  // `key` as [w, h] with `key`+"Unit" (points | share of the parent).
  Size getSize(const std::string& key, const Size& fallback) const;

  // The node's name in log lines: its member name, else its kind.
  std::string nodeLabel() const;
  // Logs one line naming the file and this node.
  void warn(const std::string& what) const;

  const nlohmann::json& raw() const { return json_; }
  const Size& parentSize() const { return parentSize_; }
  const std::string& fileName() const { return fileName_; }

 private:
  const nlohmann::json* find(const std::string& key) const;
  bool pair(const std::string& key, float& a, float& b) const;

  const nlohmann::json& json_;
  Size parentSize_;
  std::string fileName_;
};

}  // namespace engine
