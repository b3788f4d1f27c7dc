/*
 * Picks the interface language: an override wins, otherwise the first locale variable that is set
 * and not empty is reduced to its language code and looked up in a table. Whatever finds no match
 * becomes English.
 */
#include "engine/services/Device.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

namespace engine {

namespace {

// Empty means no override, which differs from an override to English.
std::optional<LanguageType> gOverride;

}  // namespace

LanguageType Device::languageFromLocale(const std::string& locale) {
  // LANGUAGE may hold a list ("zh_CN:en"); the first entry is the preferred one.
  std::string code;
  // Takes the leading letters in lower case: "pt_BR.UTF-8" gives "pt", "C" gives "c", which
  // matches nothing. The cast matters because std::isalpha is undefined for negative char values.
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  static const std::pair<const char*, LanguageType> kCodes[] = {
      {"zh", LanguageType::Chinese},   {"fr", LanguageType::French},     {"it", LanguageType::Italian},
      {"de", LanguageType::German},    {"es", LanguageType::Spanish},    {"nl", LanguageType::Dutch},
      {"ru", LanguageType::Russian},   {"ko", LanguageType::Korean},     {"ja", LanguageType::Japanese},
      {"hu", LanguageType::Hungarian}, {"pt", LanguageType::Portuguese}, {"ar", LanguageType::Arabic},
      {"nb", LanguageType::Norwegian}, {"no", LanguageType::Norwegian},  {"pl", LanguageType::Polish}};
  for (const auto& entry : kCodes) {
    if (code == entry.first) return entry.second;
  }
  return LanguageType::English;
}

LanguageType Device::getCurrentLanguage() {
  if (gOverride) return *gOverride;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides, even with an unknown code: LC_ALL=C gives English
    // although LANG may say fr_FR.
    if (value && value[0]) return languageFromLocale(value);
  }
  return LanguageType::English;
}

void Device::setLanguageOverride(LanguageType language) {
  gOverride = language;
}

void Device::clearLanguageOverride() {
  gOverride.reset();
}

}  // namespace engine
