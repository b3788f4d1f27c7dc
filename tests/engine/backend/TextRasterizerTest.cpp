/*
 * Turns short texts into pictures and checks size, placement, colours, shadow and stroke by
 * inspecting the pixels. A fixture holds one style that the tests change step by step before each
 * draw, so a setting stays in force until it is changed again. The font name in it resolves
 * through the process-wide alias table, which SetUp loads again before each test. Checks use
 * bounds of the ink or margins of some pixels where the exact shape depends on the font.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TextTestSupport.h"
#include "engine/backend/FontAliases.h"
#include "engine/backend/TextRasterizer.h"

namespace engine {
namespace {

using testing::inkBounds;
using testing::LogCapture;

class TextRasterizerTest : public ::testing::Test {
 protected:
  // Style changes end with their test because the framework builds a new fixture each time, but
  // the alias table outlives it. Loading it here undoes the replacement made in the last test.
  void SetUp() override {
    ASSERT_TRUE(
        FontAliases::instance().loadFile(std::string(STARVEIL_SOURCE_DIR) + "/resources/fonts/aliases.json"));
    style.fontName = "fonts/Marker Felt.ttf";
    style.fontSize = 30;
  }
  Image draw(const std::string& text) {
    Image out;
    EXPECT_TRUE(TextRasterizer::instance().rasterize(text, style, out)) << text;
    return out;
  }
  static bool samePixels(const Image& a, const Image& b) {
    // Sizes are compared first, since memcmp reads as many bytes from b as a holds.
    return a.width() == b.width() && a.height() == b.height() &&
           std::memcmp(a.data(), b.data(), a.dataLength()) == 0;
  }
  TextStyle style;
};

TEST_F(TextRasterizerTest, FitsThePictureToTheTextInTheFillColour) {
  style.fillColor = Color3B(255, 255, 0);
  const Image shortText = draw("Go!");
  const Image longText = draw("Ready! Go!");
  EXPECT_GT(longText.width(), shortText.width());
  // Height follows the font's line and not the letters, so one-line texts in the same style are
  // equally high.
  EXPECT_EQ(longText.height(), shortText.height());
  EXPECT_GE(shortText.height(), 30);
  EXPECT_LE(shortText.height(), 45);
  EXPECT_TRUE(samePixels(shortText, draw("Go!"))) << "the same text draws the same pixels";
  bool sawInk = false;
  for (int y = 0; y < shortText.height(); ++y)
    for (int x = 0; x < shortText.width(); ++x) {
      const Color4B p = shortText.pixelAt(x, y);
      // Smoothed edge pixels are partly transparent and are skipped. sawInk then makes sure that
      // some solid pixels were compared at all.
      if (p.a < 250) continue;
      sawInk = true;
      ASSERT_EQ(p.r, 255);
      ASSERT_EQ(p.g, 255);
      ASSERT_EQ(p.b, 0);
    }
  EXPECT_TRUE(sawInk);
}

TEST_F(TextRasterizerTest, AlignsInsideAFixedBox) {
  style.dimensions = Size(300, 120);
  const struct {
    TextHAlignment h;
    TextVAlignment v;
    // A value of -1 skips the centre check; those cases test the distance of the ink from the box
    // edges instead.
    int centreX, centreY;  // where the ink's centre should fall, within 12 pixels
  } cases[] = {
      {TextHAlignment::Left, TextVAlignment::Top, -1, -1},
      {TextHAlignment::Center, TextVAlignment::Center, 150, 60},
      {TextHAlignment::Right, TextVAlignment::Bottom, -1, -1},
  };
  for (const auto& c : cases) {
    style.hAlignment = c.h;
    style.vAlignment = c.v;
    const Image image = draw("Mid");
    ASSERT_EQ(image.width(), 300);
    ASSERT_EQ(image.height(), 120);
    const auto ink = inkBounds(image);
    ASSERT_FALSE(ink.empty());
    if (c.h == TextHAlignment::Left) {
      EXPECT_LT(ink.x0, 6);
    }
    if (c.h == TextHAlignment::Right) {
      EXPECT_GT(ink.x1, 292);
    }
    if (c.v == TextVAlignment::Top) {
      EXPECT_LT(ink.y0, 15);
    }
    if (c.v == TextVAlignment::Bottom) {
      EXPECT_GT(ink.y1, 105);
    }
    if (c.centreX >= 0) {
      EXPECT_NEAR((ink.x0 + ink.x1) / 2, c.centreX, 12);
    }
    if (c.centreY >= 0) {
      EXPECT_NEAR((ink.y0 + ink.y1) / 2, c.centreY, 12);
    }
  }
}

TEST_F(TextRasterizerTest, WrapsWordsAndLongCjkRunsIntoTheBoxWidth) {
  // A height of 0 leaves the height open: the width stays at 200 and the picture grows with the
  // number of lines.
  style.dimensions = Size(200, 0);
  const Image one = draw("Go");
  const Image words = draw("The quick brown fox jumps over the lazy dog");
  EXPECT_EQ(words.width(), 200);
  // The 10 pixels of slack allow for line spacing that is not exactly the height of a one-line
  // picture.
  EXPECT_GE(words.height(), 3 * one.height() - 10) << "at least three lines";
  const Image cjk = draw("没有可以消除的星珠没有可以消除的星珠");
  EXPECT_EQ(cjk.width(), 200);
  EXPECT_GT(cjk.height(), one.height() + 20) << "a run without spaces breaks between characters";
  const Image word = draw("Supercalifragilisticexpialidocious");
  EXPECT_GT(word.height(), one.height() + 20) << "a word wider than the box breaks";
  EXPECT_LE(inkBounds(word).x1, 199);
  // Explicit line breaks count in a fitted picture too.
  style.dimensions = Size();
  EXPECT_GT(draw("Target Score:\n120").height(), one.height() + 20);
}

TEST_F(TextRasterizerTest, CjkTextGetsTheCjkFace) {
  // Missing glyphs all draw the same box, so two different characters would look alike.
  style.fontName = "fonts/HelveticaNeueLTStd-Roman.ttf";
  EXPECT_FALSE(samePixels(draw("准备"), draw("备准")));
  // Chinese characters mixed with Latin letters are enough to make the answer true.
  EXPECT_TRUE(TextRasterizer::containsCjk("没有可以消除的starbead!"));
  EXPECT_FALSE(TextRasterizer::containsCjk("No more crush starbead!"));
}

// Alpha of the shadow's own pixels (black, partly transparent) and how many there are.
void shadowStats(const Image& image, int& maxAlpha, int& count) {
  maxAlpha = count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const Color4B p = image.pixelAt(x, y);
      // Pure black is required, so glyph pixels of a lighter fill, and edges where it mixes with
      // the shadow, are left out.
      if (p.r == 0 && p.g == 0 && p.b == 0 && p.a > 0) {
        ++count;
        maxAlpha = std::max<int>(maxAlpha, p.a);
      }
    }
}

TEST_F(TextRasterizerTest, ShadowFallsAtItsOffsetWithItsOpacityAndBlur) {
  const Image plain = draw("H");
  style.shadow = true;
  // The offset has y pointing up, so -3 moves the shadow down.
  style.shadowOffset = Size(3, -3);
  style.shadowOpacity = 125;
  style.shadowBlur = 0;
  const Image sharp = draw("H");
  // Right of and below the glyph by the offset: the picture grows on those sides only.
  EXPECT_EQ(sharp.width(), plain.width() + 3);
  EXPECT_EQ(sharp.height(), plain.height() + 3);
  int sharpMax, sharpCount;
  shadowStats(sharp, sharpMax, sharpCount);
  EXPECT_NEAR(sharpMax, 125, 1) << "opacity is on the 0-255 scale";
  // The threshold of 200 lies above the shadow's alpha of 125, so these bounds enclose the glyph
  // alone.
  const auto glyph = inkBounds(sharp, 200);
  // Two pixels beyond the glyph's lower right corner is still within the offset of 3, where the
  // shadow of the H's right leg shows by itself.
  EXPECT_EQ(sharp.pixelAt(glyph.x1 + 2, glyph.y1 + 2).a, 125) << "shadow corner below right";
  EXPECT_GE(sharp.pixelAt(glyph.x0 + 1, (glyph.y0 + glyph.y1) / 2).a, 250) << "text stays over its shadow";

  style.shadowBlur = 5;
  const Image soft = draw("H");
  // Blur 5 reaches 6 pixels (two passes of radius 3): 3 + 6 on the far sides, 6 - 3 on the near.
  EXPECT_EQ(soft.width(), plain.width() + 3 + 6 + 3);
  EXPECT_EQ(soft.height(), plain.height() + 3 + 6 + 3);
  int softMax, softCount;
  shadowStats(soft, softMax, softCount);
  EXPECT_GT(softCount, sharpCount) << "the blur spreads the shadow";
  // Blurring averages the thin strokes with the empty space around them, so the peak drops below
  // the sharp shadow's 125.
  EXPECT_LT(softMax, sharpMax);
  EXPECT_GT(softMax, 10);
}

TEST_F(TextRasterizerTest, StrokeOutlinesTheGlyphsInItsColour) {
  style.fillColor = Color3B(255, 255, 0);
  const Image plain = draw("O");
  style.stroke = true;
  style.strokeColor = Color3B(255, 0, 0);
  style.strokeWidth = 2;
  const Image stroked = draw("O");
  // A stroke of 2 adds two pixels on each side, hence 4 in both directions.
  EXPECT_EQ(stroked.width(), plain.width() + 4);
  EXPECT_EQ(stroked.height(), plain.height() + 4);
  int red = 0, yellow = 0;
  for (int y = 0; y < stroked.height(); ++y)
    for (int x = 0; x < stroked.width(); ++x) {
      const Color4B p = stroked.pixelAt(x, y);
      if (p.a < 250) continue;
      // Red counts the outline and yellow the fill; both must be present, so the stroke may not
      // cover the letter.
      red += p.r > 240 && p.g < 20;
      yellow += p.r > 240 && p.g > 240;
    }
  EXPECT_GT(red, 40);
  EXPECT_GT(yellow, 40);
}

TEST_F(TextRasterizerTest, EmptyTextsAndBadFontsFailSafely) {
  Image out;
  // Empty text is a success with an empty picture; with fixed dimensions, as below, it gives a
  // blank picture of that size.
  EXPECT_TRUE(TextRasterizer::instance().rasterize("", style, out));
  EXPECT_TRUE(out.empty());
  style.dimensions = Size(40, 20);
  EXPECT_TRUE(TextRasterizer::instance().rasterize("", style, out));
  EXPECT_EQ(out.width(), 40);
  EXPECT_TRUE(inkBounds(out, 1).empty());

  LogCapture log;
  style.dimensions = Size();
  // A file that is no font: nothing drawn, one line naming it, also when asked again.
  const std::string notAFont = std::string(STARVEIL_SOURCE_DIR) + "/resources/fonts/aliases.json";
  style.fontName = notAFont;
  EXPECT_FALSE(TextRasterizer::instance().rasterize("Go", style, out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(TextRasterizer::instance().rasterize("Go", style, out));
  EXPECT_EQ(log.countContaining(notAFont), 1u);
  // A name nobody knows still draws, in the default face.
  style.fontName = "fonts/Gone.ttf";
  EXPECT_TRUE(TextRasterizer::instance().rasterize("Go", style, out));
  EXPECT_FALSE(out.empty());
  EXPECT_EQ(log.countContaining("fonts/Gone.ttf"), 1u);
}

// Sizes are remembered per text and style; each must still be the size of its own picture, and a
// new alias table (another face for the same name) must give the new face's sizes.
TEST_F(TextRasterizerTest, MeasuresMatchTheirPicturesAcrossStylesAndTables) {
  struct Case {
    const char* text;
    float size;
    Size box;
    bool shadow;
    bool stroke;
  };
  // Each later row changes one thing against the first: size, shadow, stroke, box or text. If
  // remembered sizes ignored one of these, that row would get the first row's size and no longer
  // match its picture.
  const Case cases[] = {{"1200", 30, Size(), false, false},       {"1200", 31, Size(), false, false},
                        {"1200", 30, Size(), true, false},        {"1200", 30, Size(), false, true},
                        {"1200", 30, Size(200, 0), false, false}, {"12000", 30, Size(), false, false}};
  auto check = [this](const Case& c) -> Size {
    // The style is shared between the cases, so the varying fields are all set on each call and
    // nothing is left from the row before.
    style.fontSize = c.size;
    style.dimensions = c.box;
    style.shadow = c.shadow;
    style.shadowOffset = Size(3, -3);
    style.shadowBlur = 2;
    style.stroke = c.stroke;
    style.strokeWidth = 2;
    Size measured;
    EXPECT_TRUE(TextRasterizer::instance().measure(c.text, style, measured));
    const Image picture = draw(c.text);
    EXPECT_EQ(measured.width, picture.width()) << c.text << " at " << c.size;
    EXPECT_EQ(measured.height, picture.height()) << c.text << " at " << c.size;
    return measured;
  };
  // The second pass asks for the same sizes once they have been remembered.
  for (int pass = 0; pass < 2; ++pass)
    for (const Case& c : cases) check(c);

  const Size before = check(cases[0]);
  // The name and style stay the same while the face behind them changes, so a size remembered
  // under the old table would be wrong here.
  ASSERT_TRUE(FontAliases::instance().loadFromString(
      R"({"aliases": {"fonts/Marker Felt.ttf": {"families": ["DejaVu Sans"]}}})", "test table"));
  const Size after = check(cases[0]);
  EXPECT_NE(before.width, after.width) << "Comfortaa Bold and DejaVu Sans differ in width";
}

}  // namespace
}  // namespace engine
