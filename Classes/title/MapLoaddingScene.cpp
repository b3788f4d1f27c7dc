#include "Classes/title/MapLoaddingScene.h"

#include <cstdio>

#include "Classes/field/GB2ShapeCache.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/StringValue.h"
#include "Classes/title/MapEntrance.h"
#include "Classes/title/StartSceneLayer.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

engine::Scene* MapLoaddingScene::createScene() {
  engine::Scene* scene = engine::Scene::create();
  if (MapLoaddingScene* layer = create()) scene->addChild(layer);
  return scene;
}

MapLoaddingScene* MapLoaddingScene::create() {
  auto* layer = new MapLoaddingScene();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

std::string MapLoaddingScene::mapPicture(int number) {
  // Two digits make a name of 10 characters plus the terminator, so 16 bytes leave room; 7 gives
  // "map_07.png".
  char name[16];
  std::snprintf(name, sizeof name, "map_%02d.png", number);
  return name;
}

// The count becomes a float before the division, since whole-number division would give 0 for any
// count below 24. Six pictures give 25.
std::string MapLoaddingScene::progressText(int loaded) {
  // Single precision, printed without decimals: 12.5 shows as 12 (half to even).
  const float percent = static_cast<float>(loaded) / kMapPictureCount * 100;
  char text[64];
  std::snprintf(text, sizeof text, Texts::kLoadingProgress.str(), percent);
  return text;
}

bool MapLoaddingScene::init() {
  if (!engine::Layer::init()) return false;
  loadedCount = 0;
  const engine::Size win = engine::Director::getInstance()->getWinSize();
  addBackdrop(win);

  float logoHeight = 0;
  if (engine::Sprite* logo = engine::Sprite::create(kLogo)) {
    logoHeight = logo->getContentSize().height;
    logo->setPosition(win.width / 2, logoHeight / 2 + 50);
    addChild(logo, 1);
  }
  // Under the logo rather than across it: 20 points below its lower edge.
  progressLabel = engine::LabelTTF::create(kFirstCaption, kFont, kFontSize);
  progressLabel->setColor(engine::Color3B(255, 255, 255));
  progressLabel->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
  progressLabel->setPosition(win.width / 2, 50 - 20 + kFontSize / 2);
  addChild(progressLabel, 2);

  // Must precede the requests below and stay in force while they are pending, as the pictures are
  // created later, after init() has returned.
  engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGB565);
  holdsPixelFormat = true;
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  for (const char* file : PlayResources::kShapeFiles) shapes->addShapesWithFile(file);

  // Each completion holds the layer, so one that arrives after the scene left is harmless.
  engine::RefPtr<MapLoaddingScene> self(this);
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  for (int n = 1; n <= kMapPictureCount; ++n) {
    cache->addImageAsync(mapPicture(n),
                         [self](engine::Texture2D* texture) { self->loaddingCallBack(texture); });
  }
  return true;
}

void MapLoaddingScene::addBackdrop(const engine::Size& win) {
  // The title's night sky (already cached as 16 bits) behind the logo, dimmed.
  engine::Sprite* sky = engine::Sprite::create(StartSceneLayer::kBackground);
  if (!sky) return;
  const engine::Size size = sky->getContentSize();
  // An empty picture would make the ratios below divide by zero.
  if (size.width > 0 && size.height > 0) {
    sky->setScale(std::max(win.width / size.width, win.height / size.height));
  }
  sky->setPosition(win.width / 2, win.height / 2);
  sky->setOpacity(150);
  addChild(sky, 0);
}

void MapLoaddingScene::loaddingCallBack(engine::Texture2D*) {
  // A surplus completion would otherwise raise the caption past the end: 25 of 24 would show 104%.
  if (loadedCount >= kMapPictureCount) return;
  ++loadedCount;
  if (progressLabel) progressLabel->setString(progressText(loadedCount));
  if (loadedCount == kMapPictureCount) finish();
}

void MapLoaddingScene::finish() {
  engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
  holdsPixelFormat = false;
  // Only the running scene moves on: a completion after the scene left opens nothing.
  if (!isRunning()) return;
  engine::Scene* map = MapEntrance::createMapScene();
  // A map that was refused (the box names the file) sends the player back to the title rather
  // than leaving a finished loading screen with nowhere to go.
  if (!map) map = StartSceneLayer::createScene();
  engine::Director::getInstance()->replaceScene(map);
}

void MapLoaddingScene::onExit() {
  // After finish() the flag is already false, so leaving for the map does not overwrite a format
  // set since then.
  if (holdsPixelFormat) {
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
    holdsPixelFormat = false;
  }
  engine::Layer::onExit();
}
