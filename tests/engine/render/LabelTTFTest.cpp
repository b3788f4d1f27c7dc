/*
 * Checks how a text label is measured, rasterised and fitted, using a null backend that records
 * draw calls, so no pixels are compared. Measuring happens as soon as a size is asked for, while
 * the texture appears only when a frame visits the label; the tests use that gap to check that
 * both agree. Later tests cover the window's scale, boxes and tint, unusable input, and the
 * shrinking and line breaking rules. Expected sizes depend on the font files and the alias table
 * that the fixture loads.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/backend/FontAliases.h"
#include "engine/core/Director.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/LabelTTF.h"

namespace engine {
namespace {

using testing::LogCapture;

class LabelTTFTest : public testing::RecordingBackend {
 protected:
  void SetUp() override {
    RecordingBackend::SetUp();
    FontAliases::instance().loadFile(std::string(STARVEIL_SOURCE_DIR) + "/resources/fonts/aliases.json");
  }
  // Visits the label directly with an identity transform, without a scene or the director's loop.
  // The result refers to the backend's own record, which starts afresh with each frame, so read it
  // before the next drawLabel.
  const std::vector<NullBackend::DrawCall>& drawLabel(LabelTTF* label) {
    return frame([&](Backend& b) { label->visit(b, AffineTransform::identity()); });
  }
};

TEST_F(LabelTTFTest, SizeIsKnownAtOnceAndTheTextIsDrawnOnceOnTheNextFrame) {
  LabelTTF* label = LabelTTF::create("Ready!", "fonts/Marker Felt.ttf", 60);
  ASSERT_TRUE(label);
  // Taken before any styling, as the base for the exact margins checked below.
  const Size plain = label->getContentSize();
  EXPECT_GT(plain.width, 100);
  EXPECT_GT(plain.height, 55);
  label->setFontFillColor(Color3B(255, 255, 0));
  label->enableShadow(Size(3, -3), 125, 5);
  label->enableStroke(Color3B(255, 139, 116), 0.5f);
  EXPECT_EQ(label->getTexture(), nullptr) << "nothing drawn before a frame needs it";
  const Size styled = label->getContentSize();
  // Stroke 1 + blur reach 6 - offset 3 on the left and top, 1 + 3 + 6 right and below.
  EXPECT_EQ(styled.width, plain.width + 4 + 10);
  // The shadow's y offset of -3 points down, so the height grows by the same 14 as the width.
  EXPECT_EQ(styled.height, plain.height + 4 + 10);

  ASSERT_EQ(drawLabel(label).size(), 1u);
  Texture2D* texture = label->getTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->getContentSize(), styled) << "measured and drawn sizes agree";
  drawLabel(label);
  EXPECT_EQ(label->getTexture(), texture) << "unchanged text is not drawn again";

  label->setString("Go!");
  EXPECT_LT(label->getContentSize().width, styled.width);
  // Setting the same string again while a redraw is still due must not cancel that redraw: the
  // texture drawn next is compared with the new size.
  label->setString("Go!");
  drawLabel(label);
  EXPECT_EQ(label->getTexture()->getContentSize(), label->getContentSize());
  EXPECT_EQ(label->getString(), "Go!");
}

// In a window twice the design's size a text is drawn with twice the pixels over the same points
// (no layout moves), and drawn again when the window's scale changes.
TEST_F(LabelTTFTest, TextIsRasterisedAtTheWindowsScaleOverTheSamePoints) {
  Director* director = Director::getInstance();
  LabelTTF* label = LabelTTF::create("Daily awards", "fonts/Marker Felt.ttf", 30);
  ASSERT_TRUE(label);
  label->enableShadow(Size(3, -3), 125, 4);
  const Size points = label->getContentSize();
  drawLabel(label);
  Texture2D* coarse = label->getTexture();
  ASSERT_TRUE(coarse);
  // At scale 1 a point is a pixel, which gives the baseline for the doubled size below.
  EXPECT_EQ(coarse->getPixelsWide(), static_cast<int>(points.width));

  null->setFrameSize(Size(1280, 1920));
  // The scale is worked out when the design size is set, so this call has to follow the change of
  // frame size: 1280 / 640 gives 2.
  director->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
  ASSERT_EQ(director->getScaleX(), 2);
  const auto& calls = drawLabel(label);
  Texture2D* fine = label->getTexture();
  ASSERT_TRUE(fine);
  EXPECT_NE(fine, coarse) << "not drawn again for the larger window";
  // Text laid out at twice the size does not come out at exactly twice the width because of
  // rounding, hence the slack of 4 pixels. The size in points has no slack, since layouts rely on
  // it.
  EXPECT_NEAR(fine->getPixelsWide(), 2 * points.width, 4);
  EXPECT_NEAR(fine->getPixelsHigh(), 2 * points.height, 4);
  EXPECT_EQ(fine->getContentSize(), points);
  EXPECT_EQ(label->getContentSize(), points);
  ASSERT_EQ(calls.size(), 1u);
  // The width of the quad as drawn, from the smallest to the largest vertex x. calls still belongs
  // to the frame drawn above, so this has to stay ahead of the next drawLabel.
  float left = calls[0].vertices[0].x, right = left;
  for (const Vertex& v : calls[0].vertices) {
    left = std::min(left, v.x);
    right = std::max(right, v.x);
  }
  EXPECT_FLOAT_EQ(right - left, points.width) << "the finer picture covers the same points";
  drawLabel(label);
  EXPECT_EQ(label->getTexture(), fine) << "drawn again with nothing changed";

  // The director is shared between tests and the base TearDown does not touch it, so the scale is
  // put back to 1 here.
  null->setFrameSize(Size(640, 960));
  director->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
}

TEST_F(LabelTTFTest, BoxAlignmentAndTint) {
  LabelTTF* label = LabelTTF::create("Target Score:\n120", "fonts/Marker Felt.ttf", 35, Size(300, 120),
                                     TextHAlignment::Left, TextVAlignment::Center);
  // With a box given, the label reports the box and not the extent of its text.
  EXPECT_EQ(label->getContentSize(), Size(300, 120));
  EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Left);
  label->setDimensions(Size(200, 0));
  EXPECT_EQ(label->getContentSize().width, 200);
  label->setColor(Color3B(0, 116, 255));
  label->setOpacity(100);
  const auto& calls = drawLabel(label);
  ASSERT_EQ(calls.size(), 1u);
  // Tint and opacity travel in the vertex colour, so changing them needs no new text picture. The
  // colour is not multiplied by the opacity: green stays 116, not 45.
  EXPECT_EQ(calls[0].vertices[0].color, Color4B(0, 116, 255, 100));
}

TEST_F(LabelTTFTest, EmptyTextAndBrokenFontsDrawNothingAndNeverCrash) {
  LabelTTF* empty = LabelTTF::create("", "fonts/Marker Felt.ttf", 30);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->getContentSize(), Size());
  EXPECT_TRUE(drawLabel(empty).empty());

  LogCapture log;
  // A file that exists but is no font, so the failure comes from reading it and not from finding
  // it.
  const std::string notAFont = std::string(STARVEIL_SOURCE_DIR) + "/resources/fonts/aliases.json";
  LabelTTF* broken = LabelTTF::create("Go", notAFont, 30);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->getContentSize(), Size());
  EXPECT_TRUE(drawLabel(broken).empty());
  // Both measuring and drawing needed the font, yet the failure is logged once and not on each
  // use.
  EXPECT_EQ(log.countContaining(notAFont), 1u);

  // Changing to a good font brings the text back.
  broken->setFontName("fonts/WhoaNellyNF Medium.ttf");
  EXPECT_GT(broken->getContentSize().width, 0);
  EXPECT_EQ(drawLabel(broken).size(), 1u);
}

// The rule every label set at run time keeps: it fits its room, shrinking down to a floor.
TEST_F(LabelTTFTest, ATextShrinksToItsRoomDownToItsFloor) {
  const std::string longText =
      "5 extra moves or 15 extra seconds to help you finish off the last remaining starbead in this game!";
  // Sizes start at 30, so an upper bound of 29 means the text must shrink by at least a point, and
  // equal bounds pin the exact size. The rows with -1 show a default floor of 18 here.
  const struct {
    const char* what;
    std::string text;
    Size box;
    float smallest;  // < 0: the default floor
    float maxWidth;
    bool fits;
    float drawnAtMost, drawnAtLeast;
  } cases[] = {
      {"fits as it is", "Target: 500", Size(300, 60), -1, 0, true, 30, 30},
      {"four lines shrink into three", longText, Size(520, 120), -1, 0, true, 29, 18},
      {"a box too small stays at the floor", longText, Size(520, 30), -1, 0, false, 18, 18},
      {"a floor of 0 never shrinks", longText, Size(520, 120), 0, 0, false, 30, 30},
      {"one line shrinks to its widest", "100/100", Size(), 14, 60, true, 29, 14},
      {"without a widest nothing shrinks", "100/100", Size(), 14, 0, true, 30, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LabelTTF* label = LabelTTF::create(c.text, "fonts/Marker Felt.ttf", 30, c.box, TextHAlignment::Left,
                                       TextVAlignment::Center);
    // Negative rows skip the call and keep the default; 0 is passed on, as it switches shrinking
    // off.
    if (c.smallest >= 0) label->setFitting(c.smallest, c.maxWidth);
    EXPECT_EQ(label->getFontSize(), 30) << "the size asked for is kept";
    EXPECT_LE(label->getDrawnFontSize(), c.drawnAtMost);
    EXPECT_GE(label->getDrawnFontSize(), c.drawnAtLeast);
    const Rect lines = label->getTextRect();
    // A boxed text is checked by height only, since wrapping takes care of its width. Without a
    // box the width counts, and a maxWidth of 0 means no limit.
    const bool inside = c.box.width > 0 ? lines.getMinY() >= 0 && lines.getMaxY() <= c.box.height
                                        : c.maxWidth <= 0 || lines.size.width <= c.maxWidth;
    EXPECT_EQ(inside, c.fits) << lines.getMinY() << ".." << lines.getMaxY() << " w " << lines.size.width;
    // A text set later is fitted again, from the size asked for.
    if (c.fits) {
      // Only for rows that fit: a box 30 high may be too low even for a short text at full size.
      label->setString("Go");
      EXPECT_EQ(label->getDrawnFontSize(), 30);
    }
  }
}

TEST_F(LabelTTFTest, WrappedTextKeepsItsLinesWholeAndNoWordAlone) {
  // The text's own line feeds: each line stays whole when a smaller size allows it.
  LabelTTF* designed =
      LabelTTF::create("Click any bunch of 2 or\n more starbead of\n the same color to crush them.",
                       "fonts/Marker Felt.ttf", 45, Size(540, 0), TextHAlignment::Center);
  designed->setFitting(26, 0, 180);
  // Three lines with wrapped false means that the two line feeds made all the breaks, which at 45
  // would not fit in 540.
  EXPECT_EQ(designed->getTextMetrics().lineCount, 3);
  EXPECT_FALSE(designed->getTextMetrics().wrapped);
  EXPECT_LT(designed->getDrawnFontSize(), 45);

  // A word left alone on the last line takes the one before it along, at the same size.
  LabelTTF* caption = LabelTTF::create("Click to crush ice starbeads.", "fonts/Marker Felt.ttf", 45,
                                       Size(540, 0), TextHAlignment::Center);
  // The full size is kept, so the lone word was cured by moving a break and not by shrinking.
  EXPECT_EQ(caption->getDrawnFontSize(), 45);
  EXPECT_EQ(caption->getTextMetrics().lineCount, 2);
  EXPECT_FALSE(caption->getTextMetrics().loneLastWord);
  // Chinese wraps between characters, and the same holds.
  LabelTTF* chinese = LabelTTF::create("点击消除被冰封的starbead.", "fonts/Marker Felt.ttf", 45, Size(540, 0),
                                       TextHAlignment::Center);
  EXPECT_FALSE(chinese->getTextMetrics().loneLastWord);
  // Breaks are allowed between Chinese characters, but the Latin word in the same text must stay
  // in one piece.
  EXPECT_FALSE(chinese->getTextMetrics().brokenWord);
}

}  // namespace
}  // namespace engine
