/*
 * Builds the title screen from its layout and turns each button into a scene change, a sound
 * switch, a share or a dialog. createScene prepares sounds, animations and the background picture,
 * then lets the layout reader make the layer. The reader asks the layer for handlers and hands it
 * the named nodes, and onNodeLoaded finishes the set-up with what was bound. The sound state lives
 * in AudioManager; the layer only draws it.
 */
#include "Classes/title/StartSceneLayer.h"

#include <algorithm>

#include "Classes/guide/GuideLayer.h"
#include "Classes/panel/MemberBinding.h"
#include "Classes/panel/ScreenCheck.h"
#include "Classes/platform/AppUtilsNS.h"
#include "Classes/platform/MyAnalytics.h"
#include "Classes/platform/MySocialManager.h"
#include "Classes/shell/AnimationManager.h"
#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/title/DailyAward.h"
#include "Classes/title/MapEntrance.h"
#include "Classes/title/MapLoaddingScene.h"
#include "Classes/title/SoundSwitches.h"
#include "Classes/title/StartSceneLayerLoader.h"
#include "Classes/title/TitleSeams.h"
#include "engine/core/Director.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"

engine::Scene* StartSceneLayer::createScene() {
  engine::Scene* scene = engine::Scene::create();
  AudioManager::preloadAllEffect();
  AnimationManager::shareAnimationManager();
  // The full-screen background as 16 bits, so the layout's sprite uses the smaller texture.
  engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGB565);
  engine::TextureCache::getInstance()->addImage(kBackground);
  // The default is shared by textures made later, so it goes back before the layout loads its
  // pictures: RGB565 has no alpha bits and would cost them their transparency.
  engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA8888);
  // Refused (the box names the file): the screen that asked stays.
  if (!ScreenCheck::ready(kClassName, {kBackground})) return nullptr;
  StartSceneLayer* layer = loadInstance();
  // A layout that cannot be read gives null, not an empty scene, so callers must check the result.
  if (!layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

StartSceneLayer* StartSceneLayer::create() {
  auto* layer = new StartSceneLayer();
  if (layer->init()) {
    layer->autorelease();
    return layer;
  }
  delete layer;
  return nullptr;
}

StartSceneLayer* StartSceneLayer::loadInstance() {
  return loadPanelAs<StartSceneLayer>(kLayoutPath, kClassName, StartSceneLayerLoader::loader());
}

StartSceneLayer::~StartSceneLayer() {
  // These five pointers hold references of their own; a newly bound member needs its release here
  // too.
  engine::safeRelease(mPlayButton);
  engine::safeRelease(mSoundsButton);
  engine::safeRelease(mMusicButton);
  engine::safeRelease(mFacebook);
  engine::safeRelease(mBackground);
}

bool StartSceneLayer::init() {
  return engine::Layer::init();
}

// The lambdas keep a bare this, so a handler is valid only while the layer lives. An unknown name
// gives an empty handler.
engine::MenuHandler StartSceneLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
  if (target != this) return {};
  if (name == "playgame") return [this](engine::Ref* s) { playgame(s); };
  if (name == "setSounds") return [this](engine::Ref* s) { setSounds(s); };
  if (name == "setMusic") return [this](engine::Ref* s) { setMusic(s); };
  if (name == "facebook") return [this](engine::Ref* s) { facebook(s); };
  if (name == "help") return [this](engine::Ref* s) { help(s); };
  if (name == "rate") return [this](engine::Ref* s) { rate(s); };
  return {};
}

bool StartSceneLayer::onAssignMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
  if (target != this) return false;
  PANEL_BIND_MEMBER("mPlayButton", mPlayButton);
  PANEL_BIND_MEMBER("mSoundsButton", mSoundsButton);
  PANEL_BIND_MEMBER("mMusicButton", mMusicButton);
  PANEL_BIND_MEMBER("mFacebook", mFacebook);
  PANEL_BIND_MEMBER("mBackground", mBackground);
  return false;
}

// Runs after binding, since the first steps need the background and the switch buttons. The award
// is tried each time a title layer loads; the stored date keeps it to once a day.
void StartSceneLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
  coverWithBackground();
  setKeypadEnabled(true);
  updateMusicButton();
  updateSoundButton();
  AudioManager::playBgMusic(AudioManager::kBgMusic);
  dailyRewardEgg();
}

void StartSceneLayer::coverWithBackground() {
  if (!mBackground) return;
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  const engine::Size picture = mBackground->getContentSize();
  if (picture.width <= 0 || picture.height <= 0) return;
  // The larger ratio leaves no gap: a 640x960 picture on 768x1024 gives 1.2 and 1.07, so 1.2 makes
  // it 768x1152 and 128 points of height fall outside.
  mBackground->setScale(std::max(visible.width / picture.width, visible.height / picture.height));
}

void StartSceneLayer::updateMusicButton() {
  musicPicture_ = SoundSwitches::show(mMusicButton, SoundSwitches::kMusic, AudioManager::isBgMusicOn());
}

void StartSceneLayer::updateSoundButton() {
  soundsPicture_ = SoundSwitches::show(mSoundsButton, SoundSwitches::kSounds, AudioManager::isEffectOn());
}

void StartSceneLayer::dailyRewardEgg() {
  paidDailyAward_ = DailyAward::payIfDue();
}

void StartSceneLayer::playgame(engine::Ref*) {
  AudioManager::playMenuEffect();
  if (playStarted) return;
  // The loading scene has run in this run while its last picture is still cached.
  const bool mapLoaded = engine::TextureCache::getInstance()->textureForKey(kLastMapPicture) != nullptr;
  // The key must stay the name of the last picture MapLoaddingScene loads. If that picture failed
  // to load, the loading scene runs again.
  engine::Scene* next = mapLoaded ? MapEntrance::createMapScene() : MapLoaddingScene::createScene();
  if (!next) return;  // refused: the box names the file, and play may be pressed again
  engine::Director::getInstance()->replaceScene(next);
  // Set only after the replacement and not reset, so further presses on this layer just click.
  playStarted = true;
}

void StartSceneLayer::setSounds(engine::Ref*) {
  // The setting changes first, so the click and the picture both follow the new state.
  AudioManager::setGameEffectPlay();
  AudioManager::playMenuEffect();
  updateSoundButton();
}

void StartSceneLayer::setMusic(engine::Ref*) {
  AudioManager::setBgMusicPlay();
  AudioManager::playMenuEffect();
  updateMusicButton();
}

void StartSceneLayer::facebook(engine::Ref*) {
  AudioManager::playMenuEffect();
  // The title shares the game itself: always the introduction text on WeChat.
  MySocialManager* social = MySocialManager::shareMySocialManager();
  // Despite the method's name, one button serves both networks.
  if (MySocialManager::isChineseUser()) {
    social->postMessageOnWeChat(true, true);
  } else {
    social->postMessageOnFacebookWall();
  }
}

void StartSceneLayer::help(engine::Ref*) {
  AudioManager::playMenuEffect();
  GuideLayer::show(this, kZGuide);
}

void StartSceneLayer::rate(engine::Ref*) {
  AudioManager::playMenuEffect();
  TitleSeams& seams = titleSeams();
  // A nonzero state goes straight to rating; zero asks through the dialog, unless one is already
  // up or none is installed.
  if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotRateState) != 0) {
    AppUtilsNS::rateApp();
    return;
  }
  if (!seams.rateDialog.showing() && seams.showRateDialog) seams.showRateDialog(this, kZRateDialog);
}

void StartSceneLayer::keyBackClicked() {
  // An open guide takes the key first; only the next press quits.
  if (GuideLayer::sIsShowing) {
    GuideLayer::hide();
    return;
  }
  MyAnalytics::end();
  AudioManager::playMenuEffect();
  // The click must come before this, as the audio engine plays nothing once ended.
  engine::AudioEngine::end();
  engine::TextureCache::getInstance()->removeAllTextures();
  engine::Director::getInstance()->end();
}
