// A second bake gives byte-identical files: the baker uses no clock and no unseeded randomness,
// and its units, baked on several threads at once, share nothing whose order could show. The
// same bake writes the inventory page, which must be the one committed in docs/.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/FileBytes.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
  std::string bytes;
  EXPECT_TRUE(engine::readFileBytes(path.string(), bytes)) << path;
  return bytes;
}

TEST(BakeDeterminism, ASecondBakeGivesIdenticalBytes) {
#ifndef STARVEIL_BAKER_PATH
  GTEST_SKIP() << "the baker is not part of this build";
#else
  const fs::path out = fs::temp_directory_path() / ("starveil-rebake-" + std::to_string(::getpid()));
  const fs::path doc = out.string() + "-assets.md";
  fs::remove_all(out);
  // The paths come from the build configuration, not from outside input.
  const std::string command = std::string("\"") + STARVEIL_BAKER_PATH + "\" \"" + out.string() +
                              "\" --doc \"" + doc.string() + "\" 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  int compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(out)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), out);
    const fs::path baked = fs::path(STARVEIL_RESOURCE_DIR) / relative;
    ASSERT_TRUE(fs::exists(baked)) << relative;
    EXPECT_TRUE(bytesOf(entry.path()) == bytesOf(baked)) << relative << " differs between two bakes";
    ++compared;
  }
  EXPECT_GT(compared, 50);
  EXPECT_TRUE(bytesOf(doc) == bytesOf(fs::path(STARVEIL_SOURCE_DIR) / "docs/assets.md"))
      << "docs/assets.md is stale: rewrite it with starveil-baker DIR --doc docs/assets.md";
  fs::remove_all(out);
  fs::remove(doc);
#endif
}

}  // namespace
