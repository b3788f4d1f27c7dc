/*
 * Checks how locale names map to languages and which environment variable decides the device's
 * language. The first test is a plain table; the second sets variables from the weakest to the
 * strongest, so each new one must take over from those before it, and an explicit override beats
 * them all.
 */
#include "engine/services/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnvironment {
 public:
  LocaleEnvironment() {
    // Each value is copied before its variable is unset, so the locale of the machine cannot
    // affect the test. The optional keeps an unset variable apart from an empty one.
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
      unsetenv(name);
    }
  }
  ~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
    // Done here as well, so an override cannot outlive the test even if it ends early.
    Device::clearLanguageOverride();
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(DeviceTest, LocaleNamesMapToLanguages) {
  // The language part is matched whole and without regard to case: ZH_hk is Chinese, zhx is not.
  // In a colon list the first entry counts, and unknown names fall back to English.
  const std::pair<const char*, LanguageType> cases[] = {
      {"zh_CN.UTF-8", LanguageType::Chinese}, {"zh_TW", LanguageType::Chinese},
      {"zh", LanguageType::Chinese},          {"ZH_hk", LanguageType::Chinese},
      {"zh_CN:en_US", LanguageType::Chinese}, {"en_US.UTF-8", LanguageType::English},
      {"fr_FR", LanguageType::French},        {"C", LanguageType::English},
      {"POSIX", LanguageType::English},       {"", LanguageType::English},
      {"xx_YY", LanguageType::English},       {"zhx", LanguageType::English},
  };
  for (const auto& [locale, language] : cases)
    EXPECT_EQ(Device::languageFromLocale(locale), language) << locale;
}

TEST(DeviceTest, FirstSetVariableDecidesAndOverrideWins) {
  LocaleEnvironment env;
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
  setenv("LANGUAGE", "zh_CN", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese);
  // LANG outranks LANGUAGE, which is still set to Chinese. The full order is that of kNames,
  // strongest first, and the environment is read anew on each call.
  setenv("LANG", "en_GB.UTF-8", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
  setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese);
  setenv("LC_ALL", "de_DE", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::German);

  Device::setLanguageOverride(LanguageType::Chinese);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese);
  Device::clearLanguageOverride();
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::German);
}

}  // namespace
}  // namespace engine
