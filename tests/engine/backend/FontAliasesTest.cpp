/*
 * Resolves font names through the repository's alias table and checks which installed font file
 * comes back. The tests share the process-wide FontAliases instance: SetUp loads the table into it
 * and TearDown resets it, so a table loaded inside one test does not reach the next. Results are
 * matched by part of the path, which keeps the tests independent of the folder the fonts are
 * installed in.
 */
#include <gtest/gtest.h>

#include "TextTestSupport.h"
#include "engine/backend/FontAliases.h"

namespace engine {
namespace {

using testing::LogCapture;

const std::string kTable = std::string(STARVEIL_SOURCE_DIR) + "/resources/fonts/aliases.json";

class FontAliasesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(aliases.loadFile(kTable)); }
  void TearDown() override { aliases.reset(); }
  FontAliases& aliases = FontAliases::instance();
};

TEST_F(FontAliasesTest, MapsTheGameFontsToInstalledFaces) {
  const struct {
    const char* name;
    // Searched for as a substring of the resolved path; "obster" without its first letter matches
    // either capitalisation.
    const char* fileContains;
  } cases[] = {
      {"fonts/Marker Felt.ttf", "Comfortaa"},
      {"fonts/WhoaNellyNF Medium.ttf", "obster"},
      {"fonts/HelveticaNeueLTStd-Roman.ttf", "DejaVuSans"},
      // Found through the search paths, the name arrives as a full path.
      {"/opt/game/resources/fonts/Marker Felt.ttf", "Comfortaa"},
  };
  for (const auto& c : cases) {
    const FontFace face = aliases.resolve(c.name);
    EXPECT_NE(face.path.find(c.fileContains), std::string::npos) << c.name << " -> " << face.path;
  }
  const FontFace cjk = aliases.cjkFace();
  EXPECT_NE(cjk.path.find("wqy-microhei"), std::string::npos) << cjk.path;
  EXPECT_EQ(cjk.faceIndex, 0);
}

TEST_F(FontAliasesTest, UnknownNamesUseTheDefaultWithOneLogLine) {
  LogCapture log;
  const FontFace a = aliases.resolve("fonts/Nowhere.ttf");
  const FontFace b = aliases.resolve("fonts/Nowhere.ttf");
  EXPECT_NE(a.path.find("DejaVuSans"), std::string::npos) << a.path;
  EXPECT_EQ(a.path, b.path);
  // Two lookups of the same unknown name leave one line between them.
  EXPECT_EQ(log.countContaining("fonts/Nowhere.ttf"), 1u);
}

TEST_F(FontAliasesTest, AbsentFamiliesFallThroughToTheNextOne) {
  ASSERT_TRUE(aliases.loadFromString(
      R"({"aliases": {"x.ttf": {"families": ["No Such Family Qzx", "DejaVu Sans"]}}})", "inline"));
  EXPECT_NE(aliases.resolve("x.ttf").path.find("DejaVuSans"), std::string::npos);
}

TEST_F(FontAliasesTest, ABrokenTableIsRefusedAndTheOldOneKept) {
  LogCapture log;
  EXPECT_FALSE(aliases.loadFromString("{ not json", "broken.json"));
  // Valid JSON of the wrong shape: families has to be a list, so a bare string is refused as well.
  EXPECT_FALSE(aliases.loadFromString(R"({"aliases": {"a": {"families": "Comfortaa"}}})", "typed.json"));
  EXPECT_FALSE(aliases.loadFile("/nonexistent/aliases.json"));
  EXPECT_EQ(log.countContaining("broken.json"), 1u);
  EXPECT_EQ(log.countContaining("typed.json"), 1u);
  EXPECT_EQ(log.countContaining("/nonexistent/aliases.json"), 1u);
  // This name comes from the table of SetUp, so the three refused loads left that table in place.
  EXPECT_NE(aliases.resolve("fonts/Marker Felt.ttf").path.find("Comfortaa"), std::string::npos);
}

}  // namespace
}  // namespace engine
