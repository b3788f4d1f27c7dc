// What the baked pictures must look like where the game relies on it.
#include <gtest/gtest.h>

#include <string>

#include "engine/backend/Image.h"

namespace {

engine::Image baked(const std::string& name) {
  engine::Image image;
  EXPECT_TRUE(image.initWithImageFile(std::string(STARVEIL_RESOURCE_DIR) + "/" + name)) << name;
  return image;
}

// Texts stand on these panels over the field, the map and the title: nothing beneath may read
// through them anywhere inside their rims.
TEST(PictureAssets, PanelsThatCarryTextAreOpaqueInsideTheirRims) {
  const struct {
    const char* name;
    int inset;  // the rim and the rounded corners, from each edge
  } panels[] = {
      {"ui/pics/dialog_bg_large.png", 40},  {"ui/pics/dialog_bg_medium.png", 40},
      {"ui/pics/dialog_bg_notice.png", 40}, {"ui/pics/short_dialog_bg.png", 36},
      {"ui/pics/use_prop_bg.png", 24},      {"ui/pics/target_bg.png", 22},
      {"ui/pics/wechat_panel_bg.png", 30},  {"ui/pics/setting_bg.png", 40},
      {"ui/pics/score_bar_bg.png", 12},     {"ui/pics/prop_bar_bg.png", 12},
  };
  for (const auto& panel : panels) {
    SCOPED_TRACE(panel.name);
    const engine::Image image = baked(panel.name);
    ASSERT_FALSE(image.empty());
    int seeThrough = 0;
    for (int y = panel.inset; y < image.height() - panel.inset; ++y)
      for (int x = panel.inset; x < image.width() - panel.inset; ++x)
        seeThrough += image.pixelAt(x, y).a < 255;
    EXPECT_EQ(seeThrough, 0);
  }
}

}  // namespace
