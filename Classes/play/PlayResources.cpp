/*
 * Brings the caches to a playable state, with one probe frame and two probe shapes deciding
 * whether sheets or shapes are loaded again.
 */
#include "Classes/play/PlayResources.h"

#include "Classes/field/GB2ShapeCache.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"
#include "engine/resources/SpriteFrameCache.h"

const char* const PlayResources::kShapeFiles[kShapeFileCount] = {
    "map/mapshapes.plist",  "image/ballsshape.plist", "image/lineshape.plist", "image/crystalshape.plist",
    "image/eggshape.plist", "image/rockshape.plist",  "image/petshape.plist"};

void PlayResources::ensureLoaded() {
  AudioManager::preloadAllEffect();
  // The catalogue loads the sheets; caches may have been emptied since it was built.
  AnimationManager* animations = AnimationManager::shareAnimationManager();
  // The first shareAnimationManager call builds the map itself, so this covers frames dropped
  // since then.
  if (!engine::SpriteFrameCache::getInstance()->spriteFrameByName("ball_1.png"))
    animations->initAnimationMap();
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  // These two shapes stand for all seven files.
  if (shapes->hasShape("ball_1") && shapes->hasShape("map_1")) return;
  for (const char* file : kShapeFiles) shapes->addShapesWithFile(file);
}
