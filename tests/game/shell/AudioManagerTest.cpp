/*
 * These tests check that AudioManager obeys two saved switches, record 3 for music and record 4
 * for effects, where 0 means on. The manager's static calls read or flip a switch and then drive
 * the audio engine, whose list of played effects and current track show the result. Each test
 * starts with an empty store, so both switches begin as on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/shell/AudioManager.h"
#include "Classes/shell/MyCCUserDefault.h"
#include "engine/services/AudioEngine.h"
#include "game/support/GameTestSupport.h"

namespace {

engine::AudioEngine* audio() {
  return engine::AudioEngine::getInstance();
}

class AudioManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameTestSupport::clearStore();
    GameTestSupport::useResourceRoot(GameTestSupport::resourceDir());
    // The audio engine is shared by the whole process. Music left from another test would make
    // playBgMusic keep the old track instead of starting one.
    audio()->stopBackgroundMusic();
    audio()->clearPlayedEffects();
  }
  void TearDown() override {
    audio()->stopBackgroundMusic();
    audio()->stopAllEffects();
  }
};

TEST_F(AudioManagerTest, SwitchesAreReadFromTheStoreOnEveryCall) {
  EXPECT_TRUE(AudioManager::isBgMusicOn());
  EXPECT_TRUE(AudioManager::isEffectOn());
  AudioManager::playMenuEffect();
  EXPECT_EQ(audio()->playedEffects(), (std::vector<std::string>{"sound/effect_click.mp3"}));

  MyCCUserDefault::saveIntForKey(4, 1);  // written behind the manager's back
  EXPECT_FALSE(AudioManager::isEffectOn());
  AudioManager::playMenuEffect();
  AudioManager::playEffect("sound/sfx_crush.mp3");
  // The count stays at 1, so neither the menu click nor the named effect reached the engine while
  // the switch was off.
  EXPECT_EQ(audio()->playedEffects().size(), 1u);

  MyCCUserDefault::saveIntForKey(4, 7);  // any non-zero value means off
  EXPECT_FALSE(AudioManager::isEffectOn());
  MyCCUserDefault::saveIntForKey(3, 1);
  AudioManager::playBgMusic(AudioManager::kBgMusic);
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
}

TEST_F(AudioManagerTest, TogglesTwiceReturnToTheFirstState) {
  AudioManager::playBgMusic(AudioManager::kBgMusic);
  ASSERT_TRUE(audio()->isBackgroundMusicPlaying());
  // The call flips the record and acts at once: 0 becomes 1 and the music stops, then 1 becomes 0
  // and the background track starts again without a separate playBgMusic call.
  AudioManager::setBgMusicPlay();
  EXPECT_EQ(MyCCUserDefault::getIntForKey(3), 1);
  EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
  AudioManager::setBgMusicPlay();
  EXPECT_EQ(MyCCUserDefault::getIntForKey(3), 0);
  EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
  EXPECT_EQ(audio()->currentBackgroundMusic(), AudioManager::kBgMusic);

  AudioManager::setGameEffectPlay();
  EXPECT_EQ(MyCCUserDefault::getIntForKey(4), 1);
  AudioManager::setGameEffectPlay();
  EXPECT_EQ(MyCCUserDefault::getIntForKey(4), 0);
}

TEST_F(AudioManagerTest, PlayingMusicIsNeverRestarted) {
  AudioManager::playBgMusic(AudioManager::kBgMusic);
  ASSERT_TRUE(audio()->isBackgroundMusicPlaying());
  // A request for another track is ignored while music plays, so changing tracks needs a stop
  // first.
  AudioManager::playBgMusic("sound/sounds_success.mp3");
  EXPECT_EQ(audio()->currentBackgroundMusic(), AudioManager::kBgMusic);
}

}  // namespace
