#include "tools/baker/ui/MapLayout.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/baker/ui/ZodiacMap.h"

namespace baker {

namespace {

// The star icons are 88 x 88; a level button is exactly its icon, so the map can place the ship
// from the button's own size. The three stars sit along the icon's lower rim.
constexpr int kButton = 88;
constexpr int kStarY = 6;
constexpr int kStarXs[3] = {20, 44, 68};
const char* const kStarMembers[3] = {"mLowBall", "mMidBall", "mHighBall"};
// Corner buttons: 100 x 100 pictures, kept clear of the window edge.
constexpr int kCornerInset = 62;

std::string number(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", std::round(v * 10) / 10);
  return buf;
}

void levelButton(std::ostringstream& out, int level, const ZodiacMap::Point& centre) {
  out << "        { \"kind\": \"Layer\", \"class\": \"LevelItemView\", \"tag\": " << level << ", \"size\": ["
      << kButton << ", " << kButton << "], \"position\": [" << number(centre.x - kButton / 2.0) << ", "
      << number(centre.y - kButton / 2.0) << "], \"children\": [\n"
      << "          { \"kind\": \"Sprite\", \"member\": \"mIcon\", \"picture\": \"start_huise.png\", "
      << "\"position\": [" << kButton / 2 << ", " << kButton / 2 << "] }";
  for (int i = 0; i < 3; ++i) {
    out << ",\n          { \"kind\": \"Sprite\", \"member\": \"" << kStarMembers[i]
        << "\", \"picture\": \"level_star.png\", \"visible\": false, \"z\": 1, \"position\": [" << kStarXs[i]
        << ", " << kStarY << "] }";
  }
  out << " ] }";
}

void cornerMenu(std::ostringstream& out, const char* member, const char* selector, const char* picture,
                const char* corner, int dx) {
  out << "    { \"kind\": \"Menu\", \"member\": \"" << member << "\", \"position\": [0, 0], \"children\": [\n"
      << "      { \"kind\": \"MenuItemImage\", \"selector\": \"" << selector << "\", \"normal\": \""
      << picture << ".png\", \"selected\": \"" << picture << "_big.png\", \"corner\": \"" << corner
      << "\", \"position\": [" << dx << ", " << kCornerInset << "] }\n    ] }";
}

}  // namespace

std::string mapSceneLayout(const ZodiacMap& map) {
  const int height = ZodiacMap::kPictures * ZodiacMap::kPictureHeight;
  std::ostringstream out;
  out << "{\n  \"version\": 1,\n"
      << "  \"comment\": \"written by the asset baker from the map trail; do not edit\",\n"
      << "  \"root\": {\n    \"kind\": \"Layer\", \"class\": \"MapSceneLayer\",\n    \"children\": [\n"
      << "    { \"kind\": \"ScrollView\", \"member\": \"mScrollView\", \"size\": [" << ZodiacMap::kWidth
      << ", " << ZodiacMap::kPictureHeight << "], \"containerSize\": [" << ZodiacMap::kWidth << ", " << height
      << "], \"direction\": \"vertical\", \"touchPriority\": -128, \"children\": [\n";
  for (int n = 1; n <= ZodiacMap::kPictures; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "map_%02d.png", n);
    out << "        { \"kind\": \"Sprite\", \"picture\": \"" << name
        << "\", \"anchor\": [0, 0], \"position\": [0, " << (n - 1) * ZodiacMap::kPictureHeight << "] },\n";
  }
  for (int level = 1; level <= ZodiacMap::kLevels; ++level) {
    levelButton(out, level, map.levelPoint(level));
    out << ",\n";
  }
  // Last in the content, so it sails over the level buttons.
  out << "        { \"kind\": \"Sprite\", \"member\": \"mShip\", \"tag\": 999, \"picture\": "
         "\"map_ship.png\", "
      << "\"position\": [" << number(map.levelPoint(1).x) << ", " << number(map.levelPoint(1).y + kButton)
      << "] }\n"
      << "    ] },\n";
  cornerMenu(out, "mStoreMenu", "openShop", "map_store", "bottomLeft", kCornerInset);
  out << ",\n";
  cornerMenu(out, "mSettingMenu", "openSetting", "map_setting", "bottomRight", kCornerInset);
  out << "\n    ]\n  }\n}\n";
  return out.str();
}

}  // namespace baker
