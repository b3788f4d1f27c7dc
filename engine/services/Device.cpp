/*
 * Works out the user's language from the locale variables and maps it to a LanguageType.
 * wantedLanguages reads the environment into an ordered list of entries, knownLanguage turns an
 * entry into a language or nothing, and the two getters take the first entry that fits. An
 * override held in gOverride is looked at before the environment, which is read anew whenever it
 * is needed. When nothing matches, the answer is English or the first offered language.
 */
#include "engine/services/Device.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace engine {

namespace {

// Empty while the environment decides; both getters read it.
std::optional<LanguageType> gOverride;

// The language a locale or LANGUAGE entry names, if this platform knows it.
std::optional<LanguageType> knownLanguage(const std::string& locale) {
  std::string code;
  // Only the leading letters count, lowercased: "pt_BR.UTF-8" stops at the underscore and gives
  // "pt". "C" gives "c", which matches no code below.
  for (char c : locale) {
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  static const std::pair<const char*, LanguageType> kCodes[] = {
      {"en", LanguageType::English},  {"zh", LanguageType::Chinese},   {"fr", LanguageType::French},
      {"it", LanguageType::Italian},  {"de", LanguageType::German},    {"es", LanguageType::Spanish},
      {"nl", LanguageType::Dutch},    {"ru", LanguageType::Russian},   {"ko", LanguageType::Korean},
      {"ja", LanguageType::Japanese}, {"hu", LanguageType::Hungarian}, {"pt", LanguageType::Portuguese},
      {"ar", LanguageType::Arabic},   {"nb", LanguageType::Norwegian}, {"no", LanguageType::Norwegian},
      {"pl", LanguageType::Polish}};
  for (const auto& entry : kCodes) {
    if (code == entry.first) return entry.second;
  }
  return std::nullopt;
}

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The user's languages, most wanted first: gettext's order.
std::vector<std::string> wantedLanguages() {
  std::string locale;
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment(name);
    if (!locale.empty()) break;
  }
  std::vector<std::string> wanted;
  // gettext ignores LANGUAGE under the "C" locale, where messages stay untranslated.
  if (locale != "C" && locale != "POSIX") {
    const std::string list = environment("LANGUAGE");
    std::size_t start = 0;
    // Empty entries are skipped: "de::fr" yields "de", then "fr". With no colon left, min turns
    // npos into the list's size, so start ends one past it and the loop stops.
    while (start <= list.size()) {
      const std::size_t colon = std::min(list.find(':', start), list.size());
      if (colon > start) wanted.push_back(list.substr(start, colon - start));
      start = colon + 1;
    }
  }
  if (!locale.empty()) wanted.push_back(locale);
  return wanted;
}

}  // namespace

LanguageType Device::languageFromLocale(const std::string& locale) {
  return knownLanguage(locale).value_or(LanguageType::English);
}

LanguageType Device::getCurrentLanguage() {
  if (gOverride) return *gOverride;
  for (const std::string& entry : wantedLanguages()) {
    if (const std::optional<LanguageType> language = knownLanguage(entry)) return *language;
  }
  return LanguageType::English;
}

LanguageType Device::getPreferredLanguage(std::initializer_list<LanguageType> offered) {
  if (offered.size() == 0) return getCurrentLanguage();
  auto isOffered = [&](LanguageType language) {
    return std::find(offered.begin(), offered.end(), language) != offered.end();
  };
  if (gOverride && isOffered(*gOverride)) return *gOverride;
  // An override that is not offered still shuts out the environment: the result is then the first
  // offered language.
  if (!gOverride) {
    for (const std::string& entry : wantedLanguages()) {
      const std::optional<LanguageType> language = knownLanguage(entry);
      if (language && isOffered(*language)) return *language;
    }
  }
  return *offered.begin();
}

void Device::setLanguageOverride(LanguageType language) {
  gOverride = language;
}

void Device::clearLanguageOverride() {
  gOverride.reset();
}

}  // namespace engine
