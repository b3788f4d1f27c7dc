#include "Classes/shell/AppDelegate.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "Classes/shell/RefusedLaunch.h"
#include "Classes/shell/StoreNotices.h"
#include "Classes/shell/StringValue.h"
#include "engine/resources/FileUtils.h"
#include "engine/scene/MessageBox.h"
#include "engine/scene/Scene.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/UserDefault.h"

const char* const AppDelegate::kSearchPaths[kSearchPathCount] = {"ui/pics", "ui/ccb", "fonts", "map",
                                                                 "image"};

AppDelegate::Hooks& AppDelegate::hooks() {
  static Hooks instance;
  return instance;
}

engine::ResolutionPolicy AppDelegate::resolutionPolicyForFrame(const engine::Size& frame) {
  // Exactly 2:3 counts as tall: the fixed-width policy.
  return frame.height / frame.width < 1.5f ? engine::ResolutionPolicy::FixedHeight
                                           : engine::ResolutionPolicy::FixedWidth;
}

bool AppDelegate::applicationDidFinishLaunching() {
  engine::Director* director = engine::Director::getInstance();
  director->setLifecycleHandlers([this] { applicationDidEnterBackground(); },
                                 [this] { applicationWillEnterForeground(); });

  const engine::Size frame = director->getFrameSize();
  engine::ResolutionPolicy policy = engine::ResolutionPolicy::FixedWidth;
  if (frame.width > 0 && frame.height > 0) policy = resolutionPolicyForFrame(frame);
  director->setDesignResolutionSize(kDesignWidth, kDesignHeight, policy);
  director->setAnimationInterval(kFrameInterval);

  // Appended in order after whatever the host set up; a second launch adds no duplicates.
  engine::FileUtils* files = engine::FileUtils::getInstance();
  for (const char* path : kSearchPaths) {
    const auto& existing = files->getSearchPaths();
    // The file utilities keep folders with a trailing '/'.
    const bool present = std::any_of(existing.begin(), existing.end(), [path](const std::string& p) {
      return p == path || p == std::string(path) + "/";
    });
    if (!present) files->addSearchPath(path);
  }

  engine::Scene* first = hooks().createFirstScene ? hooks().createFirstScene() : nullptr;
  // Refused: the box naming the damaged file is up already.
  launchRefused_ = !first && hooks().createFirstScene;
  if (launchRefused_) first = RefusedLaunch::createScene();
  if (!first) first = engine::Scene::create();
  director->runWithScene(first);
  StoreNotices::install();

  if (hooks().analyticsStartApp) hooks().analyticsStartApp();
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director* director = engine::Director::getInstance();
  director->stopAnimation();
  director->pause();
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  audio->pauseBackgroundMusic();
  audio->pauseAllEffects();
  // A phone may end a backgrounded game without warning: the file alone must hold everything.
  engine::UserDefault::getInstance()->checkpoint();
  if (hooks().analyticsPause) hooks().analyticsPause();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director* director = engine::Director::getInstance();
  director->startAnimation();
  director->resume();
  engine::AudioEngine* audio = engine::AudioEngine::getInstance();
  if (AudioManager::isBgMusicOn()) audio->resumeBackgroundMusic();
  AudioManager::playBgMusic(AudioManager::kBgMusic);
  // Effects resume whatever the switch says: it only keeps new effects from starting.
  audio->resumeAllEffects();
  payRateReward();
  if (hooks().analyticsResume) hooks().analyticsResume();
}

bool AppDelegate::payRateReward() {
  // The guard and the eggs in one transaction: an interruption pays all or nothing, never twice.
  const bool paid = MyCCUserDefault::writeTogether([] {
    if (MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotRateState) != 1) return false;
    const int eggs =
        MyCCUserDefault::getIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance);
    // Saturating: a damaged balance near the int limit must not wrap around to a debt.
    const int credited = eggs > INT_MAX - kRateRewardEggs ? INT_MAX : eggs + kRateRewardEggs;
    return MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotRateState, 2) &&
           MyCCUserDefault::saveIntForKey(MyCCUserDefault::kEggCount, MyCCUserDefault::kEggSlotBalance,
                                          credited);
  });
  if (!paid) return false;
  engine::MessageBox::show(Texts::kRateReward.str(), Texts::kCongratulations.str());
  AudioManager::playEffect(kRewardSound);
  return true;
}
