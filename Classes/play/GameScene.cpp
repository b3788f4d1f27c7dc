#include "Classes/play/GameScene.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/field/BallsContainer.h"
#include "Classes/field/FieldSeams.h"
#include "Classes/levels/LevelBean.h"
#include "Classes/levels/LevelXmlParse.h"
#include "Classes/panel/ScreenCheck.h"
#include "Classes/platform/AdsVideoDialog.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/WeChatDialog.h"
#include "Classes/play/ChainsAndScoreBar.h"
#include "Classes/play/GameSceneSeams.h"
#include "Classes/play/LevelResultRecorder.h"
#include "Classes/play/PlayCheck.h"
#include "Classes/play/PropAndTargetBar.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/GameConstants.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/StringValue.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

// The field schedules its one-second clock under this key; the scene stops and restarts it.
const char* const kFieldClockKey = "updateGame";
// The scene's own check, every frame while a buy dialog holds the field's clock.
const char* const kBuyHoldKey = "buyHoldsClock";
constexpr float kFieldClockInterval = 1.0f;
constexpr float kDesignHeight = 960;
constexpr float kBackgroundScale = 2.0f;
constexpr uint8_t kBackgroundOpacity = 125;
constexpr float kPulseSeconds = 1.5f;
constexpr float kPulseScale = 0.9f;

GameSceneSeams& seams() {
  return gameSceneSeams();
}

// Stand-in while the pass level and out-of-chains dialogs are not installed (bare tests): the
// next level (won) or the same level again (lost), so the player can go on.
void openLevelInstead(int nextLevel) {
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyCurrentLevel, nextLevel);
  engine::Director::getInstance()->replaceScene(GameScene::scene(nextLevel));
}

int storedLevel() {
  return MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyCurrentLevel);
}

}  // namespace

engine::Scene* GameScene::scene() {
  return scene(storedLevel());
}

engine::Scene* GameScene::scene(int chosen) {
  // The pictures the check loaded are held until the scene is built (it first empties the
  // texture cache of what nobody holds), so each is decoded once.
  PlayCheck::Pictures checked;
  if (const LevelBean* level = LevelXmlParse::getLevel(chosen)) {
    // Refused before anything is built: the screen that asked stays, under a box naming the file.
    const std::string bad = PlayCheck::unusableFile(*level, &checked);
    if (!bad.empty()) {
      PlayCheck::refuse(chosen, bad);
      return nullptr;
    }
  }
  if (seams().levelBuilding) seams().levelBuilding(chosen);
  engine::Scene* scene = engine::Scene::create();
  const int refusals = ScreenCheck::refusalCount();
  GameScene* layer = GameScene::create(chosen);
  // A panel of the scene refused its layout: the box names it, and the screen that asked stays.
  if (!layer && ScreenCheck::refusalCount() != refusals) return nullptr;
  if (layer) scene->addChild(layer);
  return scene;
}

GameScene* GameScene::create() {
  return create(storedLevel());
}

GameScene* GameScene::create(int chosen) {
  auto* layer = new GameScene();
  layer->levelNum = chosen;
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

GameScene::~GameScene() {
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  // The field and the bar may outlive us by a frame (removeLayers); they must not call back.
  if (field) field->setBallsContainerListener(nullptr);
  if (propBar) propBar->setPropsUseListener(nullptr);
}

void GameScene::onEnter() {
  if (seams().levelEntered) seams().levelEntered(*this);
  engine::Layer::onEnter();
  // The first-play tutorial opened during init, before the field ran: the field waits under
  // it (a timed level's clock must not run out unseen) until the tutorial is done.
  if (guideFromFirstPlay && field && seams().guide.showing()) field->pause();
}

void GameScene::onExit() {
  // No observer may outlive the scene, whatever offer or prop was pending when it was replaced.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  disarmOnUse = false;
  if (seams().levelLeaving) seams().levelLeaving(*this);
  engine::Layer::onExit();
}

std::string GameScene::backgroundPicture(const std::string& horoscopeName) {
  return "image/" + horoscopeName + "_bg.png";
}

bool GameScene::init() {
  if (!engine::Layer::init()) return false;
  setKeypadEnabled(true);
  engine::TextureCache::getInstance()->removeUnusedTextures();
  engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();

  const int chosen = levelNum;
  LevelBean* level = LevelXmlParse::getLevel(chosen);
  if (!level) {
    engine::logError("game scene: no level " + std::to_string(chosen) + " in the level file");
    return false;
  }
  horoscopeName = level->getLevelHoroscopeName();
  if (!addBackground() || !addPropBar(visible) || !addField(visible) || !addScoreBar(visible)) return false;
  initBar(level);
  field->setLevel(level);
  if (!addSettingsButton(origin, visible)) return false;
  openFirstPlayGuide();
  return true;
}

engine::Texture2D* GameScene::backgroundTexture(const std::string& horoscopeName) {
  // Full-screen pictures are 16-bit: half the memory, and they have no transparency.
  engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGB565);
  engine::Texture2D* texture =
      engine::TextureCache::getInstance()->addImage(backgroundPicture(horoscopeName));
  engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
  return texture;
}

bool GameScene::addBackground() {
  engine::Sprite* background = engine::Sprite::createWithTexture(backgroundTexture(horoscopeName));
  if (!background) return false;
  const engine::Director* director = engine::Director::getInstance();
  const engine::Size visible = director->getVisibleSize();
  const Vec2 origin = director->getVisibleOrigin();
  // The pictures are half the design size; a window taller or wider than 2:3 shows more than
  // the design area, which the picture must still cover.
  const engine::Size picture = background->getContentSize();
  float scale = kBackgroundScale;
  if (picture.width > 0 && picture.height > 0)
    scale = std::max({scale, visible.width / picture.width, visible.height / picture.height});
  background->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
  background->setScale(scale);
  background->setOpacity(kBackgroundOpacity);
  addChild(background, 0);
  return true;
}

bool GameScene::addPropBar(const engine::Size& visible) {
  propBar = PropAndTargetBar::loadInstance();
  if (!propBar) return false;
  // Centred under the field: on a window wider than 2:3 the bar stays below it.
  propBar->setPosition((visible.width - propBar->getContentSize().width) / 2, 0);
  propBar->setPropsUseListener(this);
  addChild(propBar, kZBars, kTagPropBar);
  return true;
}

bool GameScene::addField(const engine::Size& visible) {
  field = BallsContainer::create();
  if (!field) return false;
  field->setBallsContainerListener(this);
  // The field switches the touch of these and of nothing else on the scene (never a dialog's).
  field->setGamePieceTags({kTagPropBar, kTagScoreBar, kTagSettingsMenu});
  const float bottom = propBar->getContentSize().height;
  const float content = field->getContentSize().height;
  field->setPosition(visible.width / 2, bottom + content / 2 + (visible.height - kDesignHeight) / 2);
  addChild(field, kZField, kTagField);
  return true;
}

bool GameScene::addScoreBar(const engine::Size& visible) {
  scoreBar = ChainsAndScoreBar::loadInstance();
  if (!scoreBar) return false;
  scoreBar->ignoreAnchorPointForPosition(false);
  scoreBar->setAnchorPoint(Vec2(0.5f, 0.5f));
  scoreBar->setPosition(visible.width / 2, visible.height - scoreBar->getContentSize().height / 2);
  addChild(scoreBar, kZBars, kTagScoreBar);
  return true;
}

bool GameScene::addSettingsButton(const Vec2& origin, const engine::Size& visible) {
  engine::MenuItemImage* button = engine::MenuItemImage::create(
      kSettingsPicture, kSettingsPressedPicture, [this](engine::Ref* sender) { showSetting(sender); });
  if (!button) return false;
  button->setSelectorName("showSetting");
  // The pad's Start opens and closes the panel from anywhere.
  button->setFocusShortcut(engine::FocusShortcut::Menu);
  button->setAnchorPoint(Vec2(1, 0));
  button->setPosition(origin.x + visible.width, origin.y);
  button->runAction(engine::Ambient::create(engine::RepeatForever::create(engine::Sequence::create(
      {engine::ScaleTo::create(kPulseSeconds, kPulseScale), engine::ScaleTo::create(kPulseSeconds, 1.0f)}))));
  settingsMenu = engine::Menu::createWithItems({button});
  settingsMenu->setPosition(0, 0);
  settingsMenu->setTouchPriority(kSettingsMenuPriority);
  addChild(settingsMenu, kZSettingsMenu, kTagSettingsMenu);
  return true;
}

void GameScene::openFirstPlayGuide() {
  guideFromFirstPlay = false;
  if (MyCCUserDefault::getIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide) != 0) return;
  // Only a tutorial that really opened hides the game and counts as shown: otherwise the
  // field would stay hidden with nothing to bring it back.
  if (!seams().showGuide) return;
  seams().showGuide(this, kZGuide, this);
  if (seams().guide.isShowing && !seams().guide.showing()) return;
  guideFromFirstPlay = true;
  setGameElementsVisible(false);
  MyCCUserDefault::saveIntForStringKey(MyCCUserDefault::kKeyHasShowedGuide, 1);
}

void GameScene::setGameElementsVisible(bool visible) {
  if (propBar) propBar->setVisible(visible);
  if (field) field->setVisible(visible);
  if (settingsMenu) settingsMenu->setVisible(visible);
  if (scoreBar) scoreBar->setVisible(visible);
}

void GameScene::initBar(LevelBean* level) {
  if (!level) return;
  onUpdateChains(level->getLimitChains());
  if (scoreBar && scoreBar->getScoreCount()) scoreBar->getScoreCount()->setString("0");
  scoreTargets = level->getScoreTargets();
  levelNum = level->getLevelNum();
  if (level->getLevelMode() == kModeClassicTimes) {
    if (scoreBar && scoreBar->getChainsAndTime())
      scoreBar->getChainsAndTime()->setString(Texts::kTimes.str());
    onUpdateTimes(level->getLimitTimes());
  }
  if (!propBar) return;
  if (level->getLevelMode() == kModeDropDown) {
    std::vector<int> goods = level->getCollectGoodsCount();
    goods.resize(3, 0);
    propBar->initTargetGoodsContent(goods[0], goods[1], goods[2], horoscopeName);
  } else {
    propBar->initTargetContent(scoreTargets);
  }
}

void GameScene::removeLayers() {
  for (int tag : {kTagScoreBar, kTagPropBar, kTagSettingsMenu, kTagField}) {
    engine::Node* child = getChildByTag(tag);
    if (!child) continue;
    // Alive to the end of the frame: this may run inside the field's own clock.
    child->retain();
    child->autorelease();
    removeChild(child, true);
  }
  if (field) field->setBallsContainerListener(nullptr);
  if (propBar) propBar->setPropsUseListener(nullptr);
  scoreBar = nullptr;
  propBar = nullptr;
  settingsMenu = nullptr;
  field = nullptr;
}

void GameScene::playOn() {
  if (!field) return;
  field->addChainsAndTimes();
  field->resume();
}

// ---- the field's events ----

float GameScene::progressRatio(int score) const {
  // A level without a positive one-star score: any points reach the first star.
  if (scoreTargets <= 0) return score > 0 ? 1.0f : 0.0f;
  return static_cast<float>(score) / static_cast<float>(scoreTargets);
}

void GameScene::onUpdateScore(int score) {
  if (!scoreBar) return;
  if (scoreBar->getScoreCount()) scoreBar->getScoreCount()->setString(std::to_string(score));
  scoreBar->updateProBarPro(progressRatio(score));
}

void GameScene::onUpdateChains(int chainsLeft) {
  if (scoreBar && scoreBar->getChainsAndTimeCount())
    scoreBar->getChainsAndTimeCount()->setString(std::to_string(chainsLeft));
}

void GameScene::onUpdateTimes(int timesLeft) {
  if (scoreBar && scoreBar->getChainsAndTimeCount())
    scoreBar->getChainsAndTimeCount()->setString(ChainsAndScoreBar::formatTimes(timesLeft));
}

void GameScene::onUpdateCollectGoods(int mascots, int gems, int plants, const Vec2& where) {
  if (propBar) propBar->updateTargetGoodsContent(mascots, gems, plants, where);
}

void GameScene::onUpdateGameState(int state, int mascots, int gems, int plants, int iceLeft, int score,
                                  int eggsEarned) {
  // A buy dialog opened from a prop button must not sit, dead, over the result (and keep play
  // on from opening another).
  if (seams().buy.showing()) seams().buy.close();
  const int stars = scoreBar ? scoreBar->updateProBarPro(progressRatio(score)) : 0;
  MyCCUserDefault::CurrentLevelData result;
  result.levelNum = levelNum;
  result.levelScore = score;
  result.levelIceBall = iceLeft;
  result.levelMascots = mascots;
  result.levelGems = gems;
  result.levelPlants = plants;
  result.levelStar = stars;
  result.levelRewardEggs = eggsEarned;
  // The field reports only a win (2) or a loss (1).
  const bool recorded = (state == 1 || state == 2) && LevelResultRecorder::recordEnd(result, state == 2);
  if (seams().levelOutcome) seams().levelOutcome(*this, state, score, stars);

  if (state == 2) onLevelWon(recorded, eggsEarned);
  if (state == 1) {
    if (field) field->pause();
    onLevelLost();
  }
  if (fieldSeams().useProp.showing()) fieldSeams().useProp.close();
}

void GameScene::onLevelWon(bool recorded, int eggsEarned) {
  if (field) field->pause();
  // A bonus that could not be stored was not paid.
  if (recorded) MyAnalytics::gamebonus(eggsEarned);
  if (!seams().passLevel.showing()) {
    if (seams().showPassLevel) {
      seams().showPassLevel(this, kZPassLevel);
    } else {
      openLevelInstead(LevelXmlParse::getLevel(levelNum + 1) ? levelNum + 1 : levelNum);
    }
  }
  removeLayers();
}

void GameScene::onLevelLost() {
  // A prop offer still open when the level ends goes quietly (its outcome would arm a prop on a
  // finished level); the loss then takes its normal path.
  if (pendingVideoPropType != 0) {
    removeVideoObservers();
    pendingVideoPropType = 0;
    AdsVideoDialog::hide();
  }
  if (AdsVideoDialog::sIsShowing) return;
  AdsVideoDialog::show(this, kZVideo, kRewardTypeContinue);
  if (AdsVideoDialog::sIsShowing) {
    observeVideoOutcome(true);
  } else {
    openOutOfChains();
  }
}

void GameScene::openOutOfChains() {
  if (seams().outOfChains.showing()) return;
  if (seams().showOutOfChains) {
    seams().showOutOfChains(this, kZPropDialogs);
    return;
  }
  openLevelInstead(levelNum);
}

// ---- rewarded video ----

void GameScene::observeVideoOutcome(bool forContinue) {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  if (forContinue) {
    center->addObserver(
        this,
        [this](engine::Ref*) {
          removeVideoObservers();
          playOn();
        },
        kWatchedNotification);
    center->addObserver(
        this,
        [this](engine::Ref*) {
          removeVideoObservers();
          openOutOfChains();
        },
        kNoWatchNotification);
    return;
  }
  center->addObserver(
      this, [this](engine::Ref*) { onVideoWatchedForProp(); }, kWatchedNotification);
  center->addObserver(
      this, [this](engine::Ref*) { onVideoDeclinedForProp(); }, kNoWatchNotification);
}

void GameScene::removeVideoObservers() {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->removeObserver(this, kWatchedNotification);
  center->removeObserver(this, kNoWatchNotification);
}

bool GameScene::isShowAdsVideo(int propType) {
  const int eggs =
      MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
  if (eggs >= kPropPrice) return false;
  if (AdsVideoDialog::sIsShowing) return false;
  AdsVideoDialog::show(this, kZVideo, propType);
  if (!AdsVideoDialog::sIsShowing) return false;
  pendingVideoPropType = propType;
  observeVideoOutcome(false);
  // The level may not end behind the offer: its clock stands still until the player decides.
  stopFieldClock();
  return true;
}

void GameScene::onVideoWatchedForProp() {
  removeVideoObservers();
  scheduleFieldClock();
  engine::NotificationCenter::getInstance()->postNotification(PropAndTargetBar::kPropUseNotification);
  if (pendingVideoPropType != 0 && !fieldSeams().useProp.showing()) armProp(pendingVideoPropType);
  pendingVideoPropType = 0;
}

void GameScene::onVideoDeclinedForProp() {
  removeVideoObservers();
  scheduleFieldClock();
  openBuy(pendingVideoPropType);
}

// ---- props ----

void GameScene::onUseFireDragon() {
  usePropButton(kPropFireDragon);
}
void GameScene::onUseMoreChains() {
  usePropButton(kPropMoreChains);
}
void GameScene::onUseMagicFinger() {
  usePropButton(kPropMagicFinger);
}
void GameScene::onUseMagicBrush() {
  usePropButton(kPropMagicBrush);
}

void GameScene::usePropButton(int propType) {
  AudioManager::playMenuEffect();
  if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kPropInfo, propType) > 0) {
    if (!fieldSeams().useProp.showing()) armProp(propType);
    return;
  }
  if (!isShowAdsVideo(propType)) openBuy(propType);
}

void GameScene::armProp(int propType) {
  if (seams().showUseProp) {
    seams().showUseProp(this, kZPropDialogs, propType, this);
  } else if (!disarmOnUse) {
    // No use-prop strip to close (and disarm) once the field has used the prop: do it here.
    disarmOnUse = true;
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { onCnacelUseProp(); }, PropAndTargetBar::kPropUseNotification);
  }
  if (!field) return;
  field->setUsePropType(propType);
  // The clock stands still while the player decides where the extra moves go. Only the strip can
  // cancel the prop and restart it: without one a field out of moves could never apply it, and
  // a stopped clock would never end the level.
  if (propType == kPropMoreChains && seams().showUseProp) stopFieldClock();
}

void GameScene::openBuy(int propType) {
  if (seams().buy.showing()) return;
  if (!seams().showBuy) return;
  seams().showBuy(this, kZPropDialogs, propType);
  if (seams().buy.showing()) holdClockWhileBuying();
}

void GameScene::holdClockWhileBuying() {
  // A player with eggs to spend must lose no seconds a player without them keeps (who meets the
  // video offer, under which the clock stands still too): the clock waits for the dialog and for
  // the "bought" message it leaves.
  stopFieldClock();
  schedule(
      [this](float) {
        if (seams().buy.showing() || !engine::MessageBox::open().empty()) return;
        unschedule(kBuyHoldKey);
        scheduleFieldClock();
      },
      kBuyHoldKey);
}

void GameScene::onCnacelUseProp() {
  if (disarmOnUse) {
    disarmOnUse = false;
    engine::NotificationCenter::getInstance()->removeObserver(this, PropAndTargetBar::kPropUseNotification);
  }
  if (!field) return;
  field->setUsePropType(kPropNone);
  scheduleFieldClock();
}

void GameScene::scheduleFieldClock() {
  // Before "Go!" the field has no clock yet; starting it early would count the banner's time.
  if (!field || !field->isStarted()) return;
  BallsContainer* f = field;
  f->schedule([f](float dt) { f->updateGame(dt); }, kFieldClockKey, kFieldClockInterval);
}

void GameScene::stopFieldClock() {
  if (field) field->unschedule(kFieldClockKey);
}

// ---- settings and back key ----

void GameScene::showSetting(engine::Ref*) {
  AudioManager::playMenuEffect();
  toggleSetting();
}

void GameScene::toggleSetting() {
  if (seams().setting.showing()) {
    seams().setting.close();
    if (field) field->resume();
    return;
  }
  // Only a panel that is up may pause the field: nothing else would resume it.
  if (!seams().showSetting) return;
  seams().showSetting(this, kZSetting, this);
  if (field && seams().setting.showing()) field->pause();
}

void GameScene::onSetMusic() {
  AudioManager::setBgMusicPlay();
  AudioManager::playMenuEffect();
}

void GameScene::onSetSounds() {
  AudioManager::setGameEffectPlay();
  AudioManager::playMenuEffect();
}

void GameScene::onOpenHelp() {
  AudioManager::playMenuEffect();
  if (seams().showGuide) seams().showGuide(this, kZGuide, this);
  guideFromFirstPlay = false;
}

void GameScene::onBack() {
  AudioManager::playMenuEffect();
  seams().setting.close();
  bool untouched = true;
  if (field && field->getLevel()) {
    LevelBean* level = field->getLevel();
    untouched = level->getLevelMode() == kModeClassicTimes
                    ? field->getTimesLeft() == level->getLimitTimes()
                    : field->getChainsLeft() == level->getLimitChains();
  }
  if (untouched) {
    openMap();
    return;
  }
  // An armed prop's strip must not stay over the game over dialog.
  if (fieldSeams().useProp.showing()) fieldSeams().useProp.close();
  removeLayers();
  if (seams().gameOver.showing()) return;
  if (seams().showGameOver) {
    seams().showGameOver(this, getZOrder() + 1, true);
  } else {
    openMap();
  }
}

void GameScene::onHide() {
  if (field) field->resume();
}

void GameScene::onPrev(engine::Ref*) {}
void GameScene::onNext(engine::Ref*) {}
void GameScene::onDone(engine::Ref*) {
  setGameElementsVisible(true);
  // Only the first-play tutorial paused the field; help from the settings panel leaves it
  // paused for the panel, which is still open.
  if (guideFromFirstPlay && field) field->resume();
  guideFromFirstPlay = false;
}

void GameScene::keyBackClicked() {
  GameSceneSeams& s = seams();
  // The video offer lies over everything else the scene shows: the key closes it, as its close
  // button does (declined, with what follows a decline). A video it started is left to finish.
  if (AdsVideoDialog::sIsShowing) {
    if (AdsVideoDialog::sInstance && !AdsVideoDialog::sInstance->isWatching())
      AdsVideoDialog::sInstance->close();
    return;
  }
  if (s.guide.showing()) {
    if (!guideFromFirstPlay) s.guide.close();
    return;
  }
  if (s.buy.showing()) {
    s.buy.close();
    return;
  }
  if (s.levelDetail.showing()) {
    s.levelDetail.close();
    WeChatDialog::hide();
    openMap();
    return;
  }
  if (s.passLevel.showing()) {
    s.passLevel.close();
    WeChatDialog::hide();
    openMap();
    return;
  }
  if (s.gameOver.showing()) {
    s.gameOver.close();
    openMap();
    return;
  }
  if (s.outOfChains.showing() || (field && field->isGameTouchDisabled())) return;
  toggleSetting();
}

void GameScene::openMap() {
  // No map yet: the level starts over, which is where the map's play button would lead. A map
  // that was refused (null) leaves this scene, under the box naming the file.
  engine::Scene* next = seams().createMapScene ? seams().createMapScene() : GameScene::scene();
  engine::Director::getInstance()->replaceScene(next);
}
