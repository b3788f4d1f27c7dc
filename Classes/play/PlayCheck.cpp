/*
 * Tries out the files a level depends on, in a fixed order, and stops at the first that fails. The
 * background goes first through GameScene's own lookup, then the plain pictures through
 * ScreenCheck, and last the ball frames and body shapes by name in the shared caches.
 */
#include "Classes/play/PlayCheck.h"

#include "Classes/field/GB2ShapeCache.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/panel/ScreenCheck.h"
#include "Classes/play/GameScene.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/GameConstants.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrameCache.h"

namespace {

constexpr const char* kBallAtlas = "image/ball_all.plist";
constexpr const char* kBallShapes = "image/ballsshape.plist";
constexpr const char* kMapShapes = "map/mapshapes.plist";

}  // namespace

std::string PlayCheck::unusableFile(const LevelBean& level, Pictures* loaded) {
  // Has to come first: the frame and shape lookups below search caches and do not load anything
  // themselves.
  PlayResources::ensureLoaded();
  const std::string& horoscope = level.getLevelHoroscopeName();
  const std::string background = GameScene::backgroundPicture(horoscope);
  // The background at its own pixel format, as the scene takes it.
  if (engine::FileUtils::getInstance()->fullPathForFilename(background).empty()) return background;
  engine::Texture2D* backdrop = GameScene::backgroundTexture(horoscope);
  if (!backdrop) return background;
  // The RefPtr keeps the texture referenced for as long as the caller keeps the list.
  if (loaded) loaded->emplace_back(backdrop);
  const std::string bad =
      ScreenCheck::firstUnusable({"map/" + level.getLevelMap() + ".png", GameScene::kSettingsPicture,
                                  GameScene::kSettingsPressedPicture, kBallAtlas},
                                 loaded);
  if (!bad.empty()) return bad;

  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  for (int colour : level.getBallsColorType()) {
    if (colour < 0 || colour >= kColorCount) continue;  // the level reader refuses these
    // An atlas that passed as a file may still lack the frame of one colour, so the atlas is named
    // here too.
    if (!frames->spriteFrameByName(std::string(names[colour]) + ".png")) return kBallAtlas;
    if (!shapes->hasShape(names[colour])) return kBallShapes;
  }
  // A map needs two bodies: for a map named "a", both "a" and "a_foot".
  if (!shapes->hasShape(level.getLevelMap()) || !shapes->hasShape(level.getLevelMap() + "_foot"))
    return kMapShapes;
  return "";
}

void PlayCheck::refuse(int levelNum, const std::string& file) {
  ScreenCheck::refuse("game scene: level " + std::to_string(levelNum), file);
}
