// One player's saves, one game: while a copy runs on a data folder, a second copy of either
// program on the same folder stops at once with status 1 and says why; on another folder it runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "tests/host/HostTempDir.h"
#include "tests/programs/ProgramRun.h"

namespace programtest {
namespace {

std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

TEST(DataFolderLock, ASecondCopyOnTheSameSavesStopsAndSaysAnotherRuns) {
  hosttest::TempDir saves, scratch, elsewhere;
  Running first({STARVEIL_HEADLESS_PROGRAM, "--data-dir", saves.path()}, {}, scratch.path(), "first");
  ASSERT_TRUE(first.started());
  first.send("dump\n");
  ASSERT_TRUE(first.waitForLines(1)) << "the first copy never answered";

  const Finished headlessCopy = headless(saves.path(), "dump\n");
  EXPECT_EQ(headlessCopy.exitCode, 1);
  EXPECT_NE(lower(headlessCopy.err).find("another copy"), std::string::npos) << headlessCopy.err;
  EXPECT_EQ(headlessCopy.out, "");  // not a single command ran

  const Finished windowCopy = window(saves.path());
  EXPECT_EQ(windowCopy.exitCode, 1);
  EXPECT_NE(lower(windowCopy.err).find("another copy"), std::string::npos) << windowCopy.err;
  EXPECT_EQ(windowCopy.out.find("launch-window"), std::string::npos);  // no window was drawn

  // The first copy is untouched, and a copy on other saves runs beside it.
  first.send("dump\n");
  EXPECT_TRUE(first.waitForLines(2));
  EXPECT_EQ(headless(elsewhere.path(), "dump\n").exitCode, 0);
  EXPECT_EQ(first.finish().exitCode, 0);
  // Once it has ended the saves are free again.
  EXPECT_EQ(headless(saves.path(), "dump\n").exitCode, 0);
}

}  // namespace
}  // namespace programtest
