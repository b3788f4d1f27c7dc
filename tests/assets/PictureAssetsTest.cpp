// What the baked pictures must look like where the game relies on it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <cstdlib>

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

// The pictures the game loads as RGB565 (the map's 24, the game scenes' and the title's
// backgrounds) are baked already reduced to its colours, dithered: the load keeps every pixel,
// and a smooth sky mixes neighbouring levels side by side instead of standing in hard bands.
TEST(PictureAssets, SixteenBitPicturesAreBakedDitheredOnTheRgb565Grid) {
  std::vector<std::string> names = {"ui/pics/startscene_bg.png"};
  for (int n = 1; n <= 24; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "ui/pics/map_%02d.png", n);
    names.push_back(name);
  }
  for (const auto& entry :
       std::filesystem::directory_iterator(std::string(STARVEIL_RESOURCE_DIR) + "/image")) {
    const std::string file = entry.path().filename().string();
    if (file.size() > 7 && file.compare(file.size() - 7, 7, "_bg.png") == 0) names.push_back("image/" + file);
  }
  ASSERT_EQ(names.size(), 1u + 24 + 12);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const engine::Image image = baked(name);
    ASSERT_FALSE(image.empty());
    int offGrid = 0, pairs = 0, oneLevelApart = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const engine::Color4B p = image.pixelAt(x, y);
        const int r = p.r >> 3, g = p.g >> 2, b = p.b >> 3;
        offGrid +=
            p.r != ((r << 3) | (r >> 2)) || p.g != ((g << 2) | (g >> 4)) || p.b != ((b << 3) | (b >> 2));
        if (x + 1 < image.width()) {
          ++pairs;
          oneLevelApart += std::abs(r - (image.pixelAt(x + 1, y).r >> 3)) == 1;
        }
      }
    EXPECT_EQ(offGrid, 0) << "pixels the RGB565 load would change";
    EXPECT_GT(oneLevelApart, pairs / 5) << "too few neighbours one red level apart: the gradients band";
  }
}

// The map opens on its foot, where the store button (100 x 100, centred 62 points in from the
// bottom-left corner) stands over map_01: no gold-rimmed emblem may peek out around it.
TEST(PictureAssets, NothingGoldPeeksOutAroundTheMapsStoreButton) {
  const engine::Image map = baked("ui/pics/map_01.png");
  ASSERT_FALSE(map.empty());
  constexpr float kCentre = 62, kButtonRadius = 50, kRing = 90;
  int gold = 0;
  for (int y = 0; y < kCentre + kRing; ++y)
    for (int x = 0; x < kCentre + kRing; ++x) {
      const float d = std::hypot(x - kCentre, y - kCentre);
      if (d < kButtonRadius || d > kRing) continue;
      const engine::Color4B p = map.pixelAt(x, map.height() - 1 - y);
      gold += p.r > 180 && p.g > 130 && p.b < 110;
    }
  EXPECT_EQ(gold, 0);
}

}  // namespace
