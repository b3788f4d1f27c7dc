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
  const std::vector<NullBackend::DrawCall>& drawLabel(LabelTTF* label) {
    return frame([&](Backend& b) { label->visit(b, AffineTransform::identity()); });
  }
};

TEST_F(LabelTTFTest, SizeIsKnownAtOnceAndTheTextIsDrawnOnceOnTheNextFrame) {
  LabelTTF* label = LabelTTF::create("Ready!", "fonts/Marker Felt.ttf", 60);
  ASSERT_TRUE(label);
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
  EXPECT_EQ(styled.height, plain.height + 4 + 10);

  ASSERT_EQ(drawLabel(label).size(), 1u);
  Texture2D* texture = label->getTexture();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->getContentSize(), styled) << "measured and drawn sizes agree";
  drawLabel(label);
  EXPECT_EQ(label->getTexture(), texture) << "unchanged text is not drawn again";

  label->setString("Go!");
  EXPECT_LT(label->getContentSize().width, styled.width);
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
  EXPECT_EQ(coarse->getPixelsWide(), static_cast<int>(points.width));

  null->setFrameSize(Size(1280, 1920));
  director->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
  ASSERT_EQ(director->getScaleX(), 2);
  const auto& calls = drawLabel(label);
  Texture2D* fine = label->getTexture();
  ASSERT_TRUE(fine);
  EXPECT_NE(fine, coarse) << "not drawn again for the larger window";
  EXPECT_NEAR(fine->getPixelsWide(), 2 * points.width, 4);
  EXPECT_NEAR(fine->getPixelsHigh(), 2 * points.height, 4);
  EXPECT_EQ(fine->getContentSize(), points);
  EXPECT_EQ(label->getContentSize(), points);
  ASSERT_EQ(calls.size(), 1u);
  float left = calls[0].vertices[0].x, right = left;
  for (const Vertex& v : calls[0].vertices) {
    left = std::min(left, v.x);
    right = std::max(right, v.x);
  }
  EXPECT_FLOAT_EQ(right - left, points.width) << "the finer picture covers the same points";
  drawLabel(label);
  EXPECT_EQ(label->getTexture(), fine) << "drawn again with nothing changed";

  null->setFrameSize(Size(640, 960));
  director->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
}

TEST_F(LabelTTFTest, BoxAlignmentAndTint) {
  LabelTTF* label = LabelTTF::create("Target Score:\n120", "fonts/Marker Felt.ttf", 35, Size(300, 120),
                                     TextHAlignment::Left, TextVAlignment::Center);
  EXPECT_EQ(label->getContentSize(), Size(300, 120));
  EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::Left);
  label->setDimensions(Size(200, 0));
  EXPECT_EQ(label->getContentSize().width, 200);
  label->setColor(Color3B(0, 116, 255));
  label->setOpacity(100);
  const auto& calls = drawLabel(label);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].vertices[0].color, Color4B(0, 116, 255, 100));
}

TEST_F(LabelTTFTest, EmptyTextAndBrokenFontsDrawNothingAndNeverCrash) {
  LabelTTF* empty = LabelTTF::create("", "fonts/Marker Felt.ttf", 30);
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->getContentSize(), Size());
  EXPECT_TRUE(drawLabel(empty).empty());

  LogCapture log;
  const std::string notAFont = std::string(STARVEIL_SOURCE_DIR) + "/resources/fonts/aliases.json";
  LabelTTF* broken = LabelTTF::create("Go", notAFont, 30);
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->getContentSize(), Size());
  EXPECT_TRUE(drawLabel(broken).empty());
  EXPECT_EQ(log.countContaining(notAFont), 1u);

  // Changing to a good font brings the text back.
  broken->setFontName("fonts/WhoaNellyNF Medium.ttf");
  EXPECT_GT(broken->getContentSize().width, 0);
  EXPECT_EQ(drawLabel(broken).size(), 1u);
}

}  // namespace
}  // namespace engine
