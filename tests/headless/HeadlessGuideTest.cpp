// The help as a script walks it: opened by the first level on a fresh install, its page in the
// dump, its code-built and layout buttons pressed by name, closed by "close".
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "Classes/flow/SceneFlow.h"
#include "apps/headless/HeadlessDriver.h"
#include "tests/headless/HeadlessTestSupport.h"

namespace {

using Json = headless::Json;

class HeadlessGuideTest : public headless_test::LaunchedGameTest {
 protected:
  void SetUp() override {
    LaunchedGameTest::SetUp();
    SceneFlow::install();
  }
  std::vector<Json> run(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    headless::HeadlessDriver driver;
    driver.run(in, out);
    std::vector<Json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }
  static bool has(const Json& list, const std::string& name) {
    for (const Json& item : list)
      if (item == name) return true;
    return false;
  }
};

TEST_F(HeadlessGuideTest, AScriptTurnsThePagesAndClosesTheHelp) {
  std::string script = "guide on\nlevel 1\ndump\npress preGuide\n";
  for (int i = 0; i < 8; ++i) script += "press nextGuide\n";  // to page 9, a layout's buttons
  script += "dump\npress preGuide\ndump\npress close\ndump\n";
  const std::vector<Json> a = run(script);
  ASSERT_EQ(a.size(), 17u);
  ASSERT_TRUE(a[1].value("ok", false)) << a[1];
  EXPECT_TRUE(a[1]["guide"].get<bool>());
  EXPECT_EQ(a[2]["guide"]["page"], 1);
  EXPECT_TRUE(has(a[2]["dialogs"], "GuideLayer")) << a[2]["dialogs"];
  for (int i = 3; i <= 11; ++i) EXPECT_TRUE(a[i].value("ok", false)) << i << ": " << a[i];
  EXPECT_EQ(a[12]["guide"]["page"], 9);
  EXPECT_EQ(a[14]["guide"]["page"], 8);
  EXPECT_TRUE(a[15].value("ok", false)) << a[15];
  EXPECT_TRUE(a[16]["guide"].is_null());
  EXPECT_FALSE(has(a[16]["dialogs"], "GuideLayer"));
  EXPECT_FALSE(a[16]["field"]["paused"].get<bool>()) << "done gives the field back";
}

}  // namespace
