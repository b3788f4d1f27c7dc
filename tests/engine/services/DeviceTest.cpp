/*
 * Checks how Device turns locale names and the process's locale variables into a LanguageType. One
 * test hands names straight to languageFromLocale; the other two set variables and read the answer
 * back, so each first builds a LocaleEnvironment to start with none of the four set. Their steps
 * build on one another, since a variable stays in force until a later line overwrites it.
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
    for (const char* name : kNames) {
      const char* v = std::getenv(name);
      // The value is copied because getenv's pointer may not survive the unsetenv below; nullopt
      // marks a variable that was not set, so the destructor removes it instead of leaving it
      // empty.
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
    Device::clearLanguageOverride();
  }
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(DeviceTest, LocaleNamesMapToLanguages) {
  // Case is ignored (ZH_hk), but the language code must match whole: zhx is not zh and falls to
  // English like xx_YY.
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

TEST(DeviceTest, LanguageListComesFirstAsGettextReadsItAndOverrideWins) {
  LocaleEnvironment env;
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
  setenv("LANG", "en_GB.UTF-8", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
  setenv("LC_MESSAGES", "zh_CN.UTF-8", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese);
  // LC_ALL outranks LC_MESSAGES, which outranks LANG: all three are set here and German wins.
  setenv("LC_ALL", "de_DE", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::German);
  // LANGUAGE is a list read before the locale, its first entry this platform knows winning.
  setenv("LANGUAGE", "xx:zh_CN:en", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese);
  // ...but it means nothing under the C locale, as for gettext.
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
  // LANGUAGE still holds xx:zh_CN:en, and C.UTF-8 lets it count again, so xx is skipped and zh_CN
  // gives Chinese.
  setenv("LC_ALL", "C.UTF-8", 1);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese);

  Device::setLanguageOverride(LanguageType::English);
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::English);
  Device::clearLanguageOverride();
  EXPECT_EQ(Device::getCurrentLanguage(), LanguageType::Chinese);
}

TEST(DeviceTest, PreferredLanguageIsTheFirstListedThatIsOffered) {
  LocaleEnvironment env;
  const auto game = {LanguageType::English, LanguageType::Chinese};
  const std::pair<const char*, LanguageType> cases[] = {
      {"zh_CN:en", LanguageType::Chinese},
      {"fr:zh_TW:en", LanguageType::Chinese},
      {"en_GB:zh", LanguageType::English},
      {"fr:de", LanguageType::English},
  };
  // French is not in game, so for fr:de neither list nor locale matches and English is expected.
  setenv("LANG", "fr_FR.UTF-8", 1);
  for (const auto& [list, language] : cases) {
    setenv("LANGUAGE", list, 1);
    EXPECT_EQ(Device::getPreferredLanguage(game), language) << list;
  }
  // A locale the game has decides when the list offers nothing it has.
  setenv("LANG", "zh_CN.UTF-8", 1);
  setenv("LANGUAGE", "fr:de", 1);
  EXPECT_EQ(Device::getPreferredLanguage(game), LanguageType::Chinese);
}

}  // namespace
}  // namespace engine
