/*
 * Reads small JSON records without throwing on bad text. parse() keeps the tree behind a shared
 * pointer to const, so copies of a document share one tree. The getters all go through member(),
 * which turns a failed parse, a non-object root and an absent name into the same null.
 */
#include "engine/services/Json.h"

#include <climits>

#include <nlohmann/json.hpp>

namespace engine {

JsonDocument JsonDocument::parse(const std::string& text) {
  JsonDocument doc;
  nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // Bad text comes back as a discarded value, not an exception; root_ then stays null.
  if (!parsed.is_discarded()) doc.root_ = std::make_shared<const nlohmann::json>(std::move(parsed));
  return doc;
}

bool JsonDocument::isObject() const {
  return root_ && root_->is_object();
}

const nlohmann::json* JsonDocument::member(const std::string& name) const {
  if (!isObject()) return nullptr;
  auto it = root_->find(name);
  return it == root_->end() ? nullptr : &*it;
}

bool JsonDocument::hasMember(const std::string& name) const {
  return member(name) != nullptr;
}

int JsonDocument::getInt(const std::string& name, int defaultValue) const {
  const nlohmann::json* m = member(name);
  if (!m) return defaultValue;
  // Tested first because is_number_integer() is also true for unsigned values:
  // 18446744073709551615 read as long long would become -1, while here it clamps to 2147483647.
  if (m->is_number_unsigned()) {
    const auto v = m->get<unsigned long long>();
    return v > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(v);
  }
  if (m->is_number_integer()) {
    const auto v = m->get<long long>();
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
  }
  return defaultValue;
}

std::string JsonDocument::getString(const std::string& name, const std::string& defaultValue) const {
  const nlohmann::json* m = member(name);
  return m && m->is_string() ? m->get<std::string>() : defaultValue;
}

}  // namespace engine
