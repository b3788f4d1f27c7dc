#include <algorithm>

#include "engine/backend/Image.h"
#include "engine/backend/TextRasterizer.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/scene/LabelTTF.h"
#include "game/map/MapTestKit.h"
#include "game/support/GoldenImage.h"
#include "game/support/OffscreenSdl.h"

namespace maptest {
namespace {

class MapRenderTest : public GameTestSupport::OffscreenRenderTest<MapTest> {
 protected:
  void SetUp() override {
    OffscreenRenderTest::SetUp();
    director()->setClearColor(engine::Color4B(0, 0, 0, 255));
  }
};

// A fresh install: the first sign's trail at the bottom, level 1 lit with the ship above it,
// the others grey, the two corner buttons (the new-user bonus box already closed with OK).
TEST_F(MapRenderTest, AFreshInstallMatchesTheGolden) {
  GameTestSupport::clearStore();
  ASSERT_TRUE(openMap());
  seconds(1);
  director()->drawScene();
  engine::Image shot;
  ASSERT_TRUE(sdl->readPixels(shot));
  ASSERT_EQ(shot.width(), 640);
  ASSERT_EQ(shot.height(), 960);
  expectGolden(shot, "map_fresh_install");
}

// The map at rest: only the breathing level button moves, at most 30 times a second, and only
// its own corner of the window is drawn again.
TEST_F(MapRenderTest, AtRestOnlyTheBreathingButtonIsDrawnAgainThirtyTimesASecond) {
  GameTestSupport::clearStore();
  ASSERT_TRUE(openMap());
  seconds(2);
  const unsigned long shown = sdl->presentedFrames();
  long largest = 0;
  for (int i = 0; i < 60; ++i) {
    const unsigned long before = sdl->presentedFrames();
    director()->drawScene();
    if (sdl->presentedFrames() > before) largest = std::max(largest, sdl->lastRedrawnPixels());
  }
  EXPECT_LE(sdl->presentedFrames() - shown, 31u);
  EXPECT_GE(sdl->presentedFrames() - shown, 25u) << "the button stopped breathing";
  // The button, a tenth larger at the top of its breath, and a pixel around.
  EXPECT_LT(largest, 160L * 160) << "more than the button was drawn again";
}

// Where a label's text is inked, in world points: the bounds of the pixels its picture covers.
// A text too long for its label's box is cut there, so the text drawn with no height limit must
// fit the box too.
engine::Rect inkedBounds(engine::LabelTTF* label) {
  engine::TextStyle style = label->getTextStyle();
  engine::Image picture;
  EXPECT_TRUE(engine::TextRasterizer::instance().rasterize(label->getString(), style, picture));
  EXPECT_EQ(picture.width(), static_cast<int>(label->getContentSize().width));
  EXPECT_EQ(picture.height(), static_cast<int>(label->getContentSize().height));
  int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (picture.pixelAt(x, y).a > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  EXPECT_GE(right, 0) << "nothing drawn: " << label->getString();
  if (style.dimensions.height > 0) {
    style.dimensions.height = 0;
    engine::Size whole;
    EXPECT_TRUE(engine::TextRasterizer::instance().measure(label->getString(), style, whole));
    EXPECT_LE(whole.height, label->getDimensions().height) << "cut by its box: " << label->getString();
  }
  // Picture rows run top down, the node's y up.
  const engine::Vec2 low = label->convertToWorldSpace(engine::Vec2(left, picture.height() - 1 - bottom));
  const engine::Vec2 high = label->convertToWorldSpace(engine::Vec2(right + 1, picture.height() - top));
  return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

// The panel: the dialog's largest picture.
engine::Rect panelBounds(engine::Node* dialog) {
  engine::Rect panel;
  for (engine::Node* child : dialog->getChildren()) {
    if (!dynamic_cast<engine::Sprite*>(child) || dynamic_cast<engine::LabelTTF*>(child)) continue;
    const engine::Rect box = child->boundingBox();
    if (box.size.width * box.size.height > panel.size.width * panel.size.height) panel = box;
  }
  return panel;
}

// The rate request in both of its languages and the coming-soon notice (one text in both):
// every text is inked inside its panel, clear of the panel's frame, and each shot matches its
// golden.
TEST_F(MapRenderTest, TheRatingDialogsKeepTheirTextsInsideThePanel) {
  constexpr float kFrame = 16;  // the panel's gold frame
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotNewUserBonus, 1);
  ASSERT_TRUE(openMap());
  const char* names[] = {"map_rate_en", "map_rate_zh", "map_coming_soon"};
  for (int shown = 0; shown < 3; ++shown) {
    SCOPED_TRACE(names[shown]);
    engine::HostBridge::registerStaticMethod(
        HostClasses::kAppUtils, "isCnUser", HostClasses::kBool,
        [shown](const std::vector<std::string>&) { return std::string(shown == 1 ? "true" : "false"); });
    engine::Node* dialog = nullptr;
    if (shown < 2) {
      RateAppDialog::show(map.get(), 1000);
      ASSERT_NE(RateAppDialog::sInstance, nullptr);
      engine::LabelTTF* msg = RateAppDialog::sInstance->getMsg();
      ASSERT_NE(msg, nullptr);
      EXPECT_EQ(msg->getString(), shown ? RateAppDialog::kRequestChinese : RateAppDialog::kRequestEnglish);
      dialog = RateAppDialog::sInstance;
    } else {
      RateAppDialog::hide();
      ComingsoonDialog::show(map.get(), 100, map.get());
      ASSERT_NE(ComingsoonDialog::sInstance, nullptr);
      dialog = ComingsoonDialog::sInstance;
    }
    seconds(1);
    const engine::Rect panel = panelBounds(dialog);
    ASSERT_GT(panel.size.width, 200);
    int texts = 0;
    for (engine::Node* child : dialog->getChildren()) {
      auto* label = dynamic_cast<engine::LabelTTF*>(child);
      if (!label || !label->isVisible() || label->getString().empty()) continue;
      const engine::Rect ink = inkedBounds(label);
      EXPECT_GE(ink.getMinX(), panel.getMinX() + kFrame) << label->getString();
      EXPECT_LE(ink.getMaxX(), panel.getMaxX() - kFrame) << label->getString();
      EXPECT_GE(ink.getMinY(), panel.getMinY() + kFrame) << label->getString();
      EXPECT_LE(ink.getMaxY(), panel.getMaxY() - kFrame) << label->getString();
      ++texts;
    }
    EXPECT_EQ(texts, 1);
    engine::Image shot;
    ASSERT_TRUE(sdl->readPixels(shot));
    expectGolden(shot, names[shown]);
  }
}

}  // namespace
}  // namespace maptest
