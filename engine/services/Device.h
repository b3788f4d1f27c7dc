#pragma once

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
// environment (LC_ALL, LC_MESSAGES, LANG, LANGUAGE, first one set), or from --lang.
class Device {
 public:
  static LanguageType getCurrentLanguage();
  // Wins over the environment from now on (the --lang option).
  static void setLanguageOverride(LanguageType language);
  static void clearLanguageOverride();
  // "zh_CN.UTF-8", "zh_TW", "zh" -> Chinese; "C", "POSIX", "" and unknown codes -> English.
  static LanguageType languageFromLocale(const std::string& locale);
};

}  // namespace engine
