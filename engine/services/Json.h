#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A parsed JSON object for reading small records: getters take a member name and a default,
// which they return when the text did not parse, the member is missing or has another type.
class JsonDocument {
 public:
  // Never throws; ok() tells whether the text was valid JSON.
  static JsonDocument parse(const std::string& text);

  bool ok() const { return root_ != nullptr; }
  bool isObject() const;
  bool hasMember(const std::string& member) const;
  // Integer members only (a number in quotes is a string); out-of-range values clamp to int.
  int getInt(const std::string& member, int defaultValue) const;
  // String members only.
  std::string getString(const std::string& member, const std::string& defaultValue) const;

 private:
  const nlohmann::json* member(const std::string& name) const;

  std::shared_ptr<const nlohmann::json> root_;  // null when the text did not parse
};

}  // namespace engine
