/*
 * Checks that the home directory comes from the password database when HOME is unset, empty or
 * relative, and that the default save directory is built under it, while an absolute HOME is used
 * as given.
 */
#include "engine/base/HomeDirectory.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/services/UserDefault.h"

namespace engine {
namespace {

// Sets HOME and XDG_DATA_HOME for one test and puts them back.
class HomeEnvironment {
 public:
  HomeEnvironment() {
    for (auto& [name, value] : saved_) {
      // Only records the values; the test must set or unset both variables itself.
      const char* v = std::getenv(name);
      if (v) value = v;
    }
  }
  ~HomeEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name, value->c_str(), 1);
      } else {
        unsetenv(name);
      }
    }
  }

 private:
  std::pair<const char*, std::optional<std::string>> saved_[2] = {{"HOME", {}}, {"XDG_DATA_HOME", {}}};
};

TEST(HomeDirectoryTest, WithoutHomeTheSavesGoToThePasswordDatabasesHomeNeverHere) {
  HomeEnvironment env;
  UserDefault::setDataDirectory("");
  const passwd* entry = getpwuid(getuid());
  ASSERT_NE(entry, nullptr);
  // Copied because a later getpwuid call may overwrite the entry.
  const std::string databaseHome = entry->pw_dir;
  unsetenv("XDG_DATA_HOME");
  // The cast gives the list one element type, as a bare nullptr would not deduce alongside the
  // strings.
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/place"}) {
    if (home) {
      setenv("HOME", home, 1);
    } else {
      unsetenv("HOME");
    }
    EXPECT_EQ(homeDirectory(), databaseHome) << (home ? home : "(unset)");
    EXPECT_EQ(UserDefault::getDataDirectory(), databaseHome + "/.local/share/starveil");
  }
  setenv("HOME", "/somewhere/else", 1);
  EXPECT_EQ(UserDefault::getDataDirectory(), "/somewhere/else/.local/share/starveil");
}

}  // namespace
}  // namespace engine
