#pragma once

#include <initializer_list>
#include <string>

namespace engine {

enum class LanguageType {
  English,
  Chinese,
  French,
  Italian,
  German,
  Spanish,
  Dutch,
  Russian,
  Korean,
  Japanese,
  Hungarian,
  Portuguese,
  Arabic,
  Norwegian,
  Polish
};

// What the platform says about the device; on the desktop the language comes from the locale
// environment read as gettext reads it: the list in LANGUAGE first (unless the locale is "C" or
// "POSIX"), then LC_ALL, LC_MESSAGES, LANG, the first one set; or from --lang.
class Device {
 public:
  // The user's first language that this platform knows.
  static LanguageType getCurrentLanguage();
  // The user's first language among those offered (the game's own texts); the first offered
  // when none of the user's is.
  static LanguageType getPreferredLanguage(std::initializer_list<LanguageType> offered);
  // Wins over the environment from now on (the --lang option).
  static void setLanguageOverride(LanguageType language);
  static void clearLanguageOverride();
  // "zh_CN.UTF-8", "zh_TW", "zh" -> Chinese; "C", "POSIX", "" and unknown codes -> English.
  static LanguageType languageFromLocale(const std::string& locale);
};

}  // namespace engine
