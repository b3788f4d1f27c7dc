/*
 * Checks how BundledFonts turns a family and a style into a font file. Loading reads the manifest
 * of one directory, and lookups then answer from it with a path and a face index. The fixture
 * fills a temporary directory for each test; the second test loads from directories of its own,
 * each with a broken manifest or none.
 */
#include "engine/backend/BundledFonts.h"

#include <gtest/gtest.h>

#include "engine/resources/ResourceTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

class BundledFontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The files hold the word "font" and no font data, so load and find have to work without
    // parsing them. The manifest below also lists Gone.ttf, which is never written.
    for (const char* file : {"Sans.ttf", "Sans-Bold.ttf", "Round-Bold.ttf", "Cjk.ttc"})
      dir.write(file, "font");
    dir.write(BundledFonts::kManifest, R"({"fonts": [
      {"family": "Test Sans", "style": "Bold", "file": "Sans-Bold.ttf"},
      {"family": "Test Sans", "style": "Book", "file": "Sans.ttf"},
      {"family": "Round", "style": "Bold", "file": "Round-Bold.ttf"},
      {"family": "Test CJK", "file": "Cjk.ttc", "face": 2},
      {"family": "Gone", "file": "Gone.ttf"}]})");
  }
  TempDir dir;
  BundledFonts fonts;
};

TEST_F(BundledFontsTest, FindsFamiliesAndStylesAsFontconfigWould) {
  ASSERT_TRUE(fonts.load(dir.path()));
  const struct {
    const char *family, *style, *file;
    int face;
  } cases[] = {
      {"Test Sans", "", "Sans.ttf", 0},           // no style: the regular face, not the first listed
      {"test sans", "bold", "Sans-Bold.ttf", 0},  // neither family nor style minds case
      {"Test Sans", "Italic", "Sans.ttf", 0},     // a style the family lacks: its regular face
      {"Round", "", "Round-Bold.ttf", 0},         // only a bold face: that one
      {"Test CJK", "", "Cjk.ttc", 2},
      {"Gone", "", "", 0},  // listed, but the file is not there
      {"Nowhere", "", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.family) + "/" + c.style);
    const FontFace face = fonts.find(c.family, c.style);
    // An empty file name in the table expects an empty path, not the bare directory.
    EXPECT_EQ(face.path, *c.file ? dir.path() + "/" + c.file : std::string());
    EXPECT_EQ(face.faceIndex, c.face);
  }
}

TEST_F(BundledFontsTest, AMissingOrMalformedListFindsNothingAndSaysWhich) {
  const struct {
    const char* manifest;  // null: no list at all
  } cases[] = {{nullptr},
               {"{ not json"},
               {R"({"fonts": {}})"},
               {R"({"fonts": [{"family": "A"}]})"},
               {R"({"fonts": [{"family": "A", "file": "../outside.ttf"}]})"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.manifest ? c.manifest : "(none)");
    TempDir other;
    if (c.manifest) other.write(BundledFonts::kManifest, c.manifest);
    // Made inside the loop and before load: the constructor clears the captured lines, so the
    // count of 1 below belongs to this case alone.
    LogCapture log;
    EXPECT_FALSE(fonts.load(other.path()));
    EXPECT_FALSE(fonts.isLoaded());
    EXPECT_EQ(log.countContaining(other.path() + "/" + BundledFonts::kManifest), 1u);
    EXPECT_FALSE(fonts.find("A", "").valid());
  }
}

}  // namespace
}  // namespace engine
