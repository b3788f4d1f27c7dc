/*
 * Builds the map scene from its layout and brings it into line with the stored records.
 * createScene checks the level data, loads the pictures and then the layout; the layout's
 * callbacks bind the members, and onNodeLoaded runs the entry steps on them. paintLevels yields a
 * Progress that scrolling, ship placing and unlocking all read, so it has to run first. A sail
 * started by moveShip holds dialogOpen and sailing, which the input handlers also read, until its
 * closing callback.
 */
#include "Classes/map/MapSceneLayer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Classes/levels/LevelXmlParse.h"
#include "Classes/map/LevelItemView.h"
#include "Classes/map/LevelItemViewLoader.h"
#include "Classes/map/MapRecords.h"
#include "Classes/map/MapSceneLayerLoader.h"
#include "Classes/map/ShipBerth.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/ScreenCheck.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

namespace {

struct StarRange {
  int last;
  const char* picture;
};
// The twelve signs in map order, each to its last level.
constexpr StarRange kStarRanges[] = {
    {30, "start_baiyang.png"},   {60, "start_jingniu.png"},   {91, "start_shuanzi.png"},
    {122, "start_juxie.png"},    {153, "start_shizi.png"},    {184, "start_chunu.png"},
    {214, "start_tianping.png"}, {245, "start_tianxie.png"},  {273, "start_sheshou.png"},
    {303, "start_mojie.png"},    {333, "start_shuiping.png"}, {364, "start_shuanyu.png"},
};

// The map pictures are the largest textures of the game: 16 bits each, however they come to
// be loaded (the loading scene, or the map itself after a purge emptied the cache).
void loadMapPictures() {
  // The default format is shared by every texture loaded after it is set, so the old value is kept
  // and put back at the end; otherwise later pictures would load as RGB565 too, which has no
  // alpha.
  engine::TextureCache* cache = engine::TextureCache::getInstance();
  const engine::PixelFormat before = engine::Texture2D::getDefaultAlphaPixelFormat();
  engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGB565);
  for (int n = 1; n <= MapSceneLayer::kMapPictureCount; ++n) {
    const std::string name = MapSceneLayer::mapPictureName(n);
    // A picture already in the cache keeps the format it was loaded with.
    if (!cache->textureForKey(name)) cache->addImage(name);
  }
  engine::Texture2D::setDefaultAlphaPixelFormat(before);
}

}  // namespace

engine::Scene* MapSceneLayer::createScene() {
  // Without a level the map would call every one of them "coming soon". A refusal (the box names
  // the file) leaves the screen that asked.
  if (LevelXmlParse::getGameLevelData().empty()) {
    ScreenCheck::refuse(kClassName, std::string("level/") + LevelXmlParse::kLevelFile);
    return nullptr;
  }
  engine::Scene* scene = engine::Scene::create();
  // This has to precede loadPanel: a map picture first loaded by the layout would take the default
  // format instead of RGB565.
  loadMapPictures();
  engine::Node* root = loadPanel(kLayoutPath, kClassName, MapSceneLayerLoader::loader(),
                                 {{LevelItemView::kClassName, LevelItemViewLoader::loader()}});
  auto* layer = dynamic_cast<MapSceneLayer*>(root);
  // A null root, or one of another class, ends in null here just as the refusal above does, so
  // callers must be ready for a null scene.
  if (!layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

MapSceneLayer* MapSceneLayer::create() {
  auto* layer = new MapSceneLayer();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

MapSceneLayer::~MapSceneLayer() {
  engine::safeRelease(mScrollView);
  engine::safeRelease(mStoreMenu);
  engine::safeRelease(mSettingMenu);
  engine::safeRelease(mShip);
}

bool MapSceneLayer::init() {
  return engine::Layer::init();
}

std::string MapSceneLayer::getStarByIndex(int level) {
  if (level >= 1) {
    // The first range whose last level is not below the asked one wins, so the table must stay in
    // ascending order: 60 takes the second entry, 61 passes over 30 and 60 and takes the third. A
    // level above 364 matches none and gets the grey picture.
    for (const StarRange& range : kStarRanges) {
      if (level <= range.last) return range.picture;
    }
  }
  return kGreyPicture;
}

std::string MapSceneLayer::mapPictureName(int number) {
  char name[16];
  // Two digits with a leading zero: 7 gives "map_07.png". snprintf cuts off what would not fit the
  // buffer.
  std::snprintf(name, sizeof name, "map_%02d.png", number);
  return name;
}

engine::MenuHandler MapSceneLayer::onResolveMenuItemSelector(engine::Ref* target,
                                                             const std::string& selectorName) {
  // The names must match the layout's selectors exactly; another target or name gets an empty
  // handler. The handlers capture this, so they must not be called after the layer is gone.
  if (target != this) return {};
  if (selectorName == "openShop") return [this](engine::Ref* sender) { openShop(sender); };
  if (selectorName == "openSetting") return [this](engine::Ref* sender) { openSetting(sender); };
  return {};
}

bool MapSceneLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mScrollView", mScrollView);
  PANEL_BIND_MEMBER("mStoreMenu", mStoreMenu);
  PANEL_BIND_MEMBER("mSettingMenu", mSettingMenu);
  PANEL_BIND_MEMBER("mShip", mShip);
  return false;
}

LevelItemView* MapSceneLayer::levelButton(int level) const {
  // The tag of a button is its level number. The range test keeps other tags, such as the ship's
  // 999, from being looked up, and the cast turns a node of another class into null.
  if (!mScrollView || level < 1 || level > kLevelCount) return nullptr;
  return dynamic_cast<LevelItemView*>(mScrollView->getContainer()->getChildByTag(level));
}

void MapSceneLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  setKeypadEnabled(true);
  if (mScrollView) {
    engine::Sprite* ship =
        dynamic_cast<engine::Sprite*>(mScrollView->getContainer()->getChildByTag(kShipTag));
    // The ship is looked up by tag among the container's children, and this result replaces
    // whatever the layout bound to mShip by name.
    engine::safeAssign(mShip, ship);
    mScrollView->setTouchPriority(kScrollPriority);
    fitToScreen();
  }
  if (mStoreMenu) mStoreMenu->setZOrder(kMenuZ);
  if (mSettingMenu) mSettingMenu->setZOrder(kMenuZ);

  const Progress progress = paintLevels();
  scrollToLevel(progress.current);
  // The ship is set on the old highest level before unlockNextLevel runs, because a sail starts
  // from wherever the ship stands.
  placeShip(progress.highest);
  unlockNextLevel(progress);
  // The purge waits until the buttons have taken their pictures, so those count as used and stay
  // loaded.
  engine::TextureCache::getInstance()->removeUnusedTextures();
  rewardItems();
  rateAppDialog();
}

// The map is 640 wide: on a wider screen it stands in the middle; the view is as tall as the
// screen shows, which is more than 960 points on tall screens.
void MapSceneLayer::fitToScreen() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  // With 800 points visible and a map 640 wide, the view is 640 wide and starts 80 to the right of
  // the origin; a screen narrower than the map gets a view of its own width and no margin.
  const float width = std::min(visible.width, mScrollView->getContentSize().width);
  mScrollView->setViewSize(engine::Size(width, visible.height));
  mScrollView->setPosition(engine::Vec2(origin.x + (visible.width - width) / 2, origin.y));
}

MapSceneLayer::Progress MapSceneLayer::paintLevels() {
  Progress progress;
  progress.current =
      MapRecords::storedLevel(MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel));
  progress.highest =
      MapRecords::storedLevel(MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotMarkerLevel));
  // The marker may not lie behind the current level: with current 12 and marker 9, 12 is stored
  // and used. This must be settled before the loop, since paintLevel compares each level with
  // progress.highest.
  if (progress.highest < progress.current) {
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotMarkerLevel, progress.current);
    progress.highest = progress.current;
  }
  for (int level = 1; level <= kLevelCount; ++level) {
    if (LevelItemView* button = levelButton(level)) paintLevel(button, level, progress);
  }
  return progress;
}

// Lock 1 is an open level, which breathes, and lock 2 a passed one, which does not. While
// painting, it also collects the two facts unlockNextLevel needs: with highest 30, a passed level
// 30 sets highestPassed, and a locked level 31 that the file defines sets nextExists.
void MapSceneLayer::paintLevel(LevelItemView* button, int level, Progress& progress) {
  button->setLevelIndex(level);
  button->setTouchPriority(kButtonPriority);
  button->setListener(this);
  const MyCCUserDefault::LevelRecord record = MyCCUserDefault::getLevelRecord(level);
  if (record.levelLock == 1 || record.levelLock == 2) {
    button->setIconPicture(getStarByIndex(level));
    if (record.levelLock == 1) button->breathe();
    button->addLevelLabel();
    button->setLook(record.levelLock == 1 ? LevelItemView::Look::Open : LevelItemView::Look::Passed);
    if (record.levelLock == 2 && level == progress.highest) progress.highestPassed = true;
  } else if (level == 1) {
    // Level 1 is open without a record.
    button->setIconPicture(getStarByIndex(1));
    button->breathe();
    button->addLevelLabel();
    button->setLook(LevelItemView::Look::Open);
  } else {
    button->setIconPicture(kGreyPicture);
    button->setLook(LevelItemView::Look::Locked);
    // Only a level the file defines can be unlocked.
    if (level - 1 == progress.highest && LevelXmlParse::getLevel(level)) progress.nextExists = true;
  }
  // A star count stored beside lock 0 is ignored, so level 1 opened without a record shows no
  // balls.
  button->setBallCount(record.levelLock == 0 ? 0 : record.levelStar);
}

float MapSceneLayer::offsetCentring(int level) const {
  LevelItemView* button = levelButton(level);
  // Without a button the answer is the present offset, so applying it moves nothing.
  if (!button || !mScrollView) return mScrollView ? mScrollView->getContentOffset().y : 0;
  const float view = mScrollView->getViewSize().height;
  const float content = mScrollView->getContentSize().height;
  const float y = button->getPositionY();
  float offset = 0;
  if (y > view / 2) offset = view / 2 - y;
  // This test comes last so that the top edge wins. With view 960 and content 10000, y 300 gives
  // 0, y 2000 gives -1520, and y 9800 first gives -9320 and is then held at -9040.
  if (y + view / 2 > content) offset = view - content;
  return offset;
}

void MapSceneLayer::scrollToLevel(int level) {
  // A stored level without a button (above 364, or damaged) leaves the map where it starts.
  if (!levelButton(level)) return;
  mScrollView->setContentOffset(engine::Vec2(0, offsetCentring(level)), false);
}

engine::Vec2 MapSceneLayer::shipPlaceOn(LevelItemView* button) const {
  if (!mShip || !button) return engine::Vec2();
  std::vector<engine::Rect> others;
  for (engine::Node* child : mScrollView->getContainer()->getChildren())
    if (child != button && dynamic_cast<LevelItemView*>(child)) others.push_back(child->boundingBox());
  return ShipBerth::place(button->boundingBox(), others, mShip->getContentSize(),
                          mScrollView->getContainer()->getContentSize().width);
}

void MapSceneLayer::placeShip(int level) {
  LevelItemView* button = levelButton(level);
  if (!mShip || !button) return;
  mShip->setPosition(shipPlaceOn(button));
  shipLevel = level;
}

void MapSceneLayer::unlockNextLevel(const Progress& progress) {
  if (!progress.highestPassed || !progress.nextExists) return;
  LevelItemView* next = levelButton(progress.highest + 1);
  if (!next) return;
  const int request = MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyLockNextLevel);
  // Requests 1 and 2 both unlock the next level; 1 also opens it once the ship arrives. Any other
  // value leaves the map as it is.
  if (request != 1 && request != 2) return;
  if (LevelItemView* highest = levelButton(progress.highest)) highest->breatheless();
  // The unlock is stored before the ship moves, so leaving the map in mid-sail does not lose it.
  // If it cannot be stored, the ship stays where it is.
  if (!MapRecords::unlockNext(progress.highest + 1)) return;
  moveShip(next, request == 1);
}

void MapSceneLayer::moveShip(LevelItemView* button, bool openAfterwards) {
  if (!button) return;
  if (!mShip) {
    // No ship to sail: the level lights up at once.
    button->setIconPicture(getStarByIndex(button->getTag()));
    button->breathe();
    button->addLevelLabel();
    button->setLook(LevelItemView::Look::Open);
    if (openAfterwards) button->onClick(button);
    return;
  }
  const engine::Vec2 target = shipPlaceOn(button);
  // The ship turns towards its target; with equal x it keeps the way it was facing.
  if (mShip->getPositionX() > target.x) mShip->setFlipX(true);
  if (mShip->getPositionX() < target.x) mShip->setFlipX(false);
  // While it sails the buttons wait: a tap on another level would open one level's dialog and
  // then, at the sail's end, another.
  sailing = true;
  dialogOpen = true;
  // Set at the start of the sail, so getShipLevel already names the destination.
  shipLevel = button->getTag();
  mShip->runAction(engine::Sequence::create(
      {engine::EaseOut::create(engine::MoveTo::create(kSailSeconds, target), kSailEaseRate),
       engine::CallFunc::create([this, button, openAfterwards] {
         sailing = false;
         button->setIconPicture(getStarByIndex(button->getTag()));
         button->breathe();
         button->addLevelLabel();
         button->setLook(LevelItemView::Look::Open);
         // The flag must be cleared before onClick, which would otherwise answer true and keep the
         // level shut. Its false answer has set the flag again by the time the button opens.
         dialogOpen = false;
         if (openAfterwards && !onClick(button)) button->onClick(button);
       })}));
}
