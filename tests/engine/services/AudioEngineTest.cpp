/*
 * Tests effects and background music under two SDL audio drivers: the dummy one, and a name that
 * matches no driver, which leaves the engine without a device. The driver name goes into the
 * environment before the engine is fetched, and the fixture writes small sound files into a
 * temporary folder used as the resource root. Both runs must agree on the logical state, such as
 * requested effects, pause flags and whether music counts as playing. Teardown ends the engine, so
 * the next test gets a new one under its own driver.
 */
#include "engine/services/AudioEngine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

// A short mono 16-bit WAV of silence, written at run time.
std::string wav(int samples) {
  // RIFF numbers are little-endian, so the lowest byte goes first: 22050 is 0x5622 and becomes 22
  // 56 00 00.
  auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  // Two bytes a sample: 2205 samples give 4410 data bytes, a RIFF size of 4446 and 0.1 s of sound
  // at 22050 Hz.
  const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
  return "RIFF" + u32(36 + dataBytes) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(22050) + u32(44100) +
         u16(2) + u16(16) + "data" + u32(dataBytes) + std::string(dataBytes, '\0');
}

// Runs each test with the given SDL audio driver and a sound folder under the search paths.
class AudioEngineTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The old value is copied into a string because the setenv below may invalidate the pointer
    // from getenv.
    const char* old = std::getenv("SDL_AUDIODRIVER");
    savedDriver = old ? old : "";
    setenv("SDL_AUDIODRIVER", GetParam(), 1);
    dir.write("sound/effect_click.wav", wav(2205));
    dir.write("sound/sounds_bg.wav", wav(22050));
    dir.write("sound/broken.wav", "RIFF but nothing after");
    FileUtils::getInstance()->setResourceRoot(dir.path());
    audio = AudioEngine::getInstance();
  }
  void TearDown() override {
    AudioEngine::end();
    FileUtils::destroyInstance();
    if (savedDriver.empty()) {
      unsetenv("SDL_AUDIODRIVER");
    } else {
      setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    }
  }
  // The dummy driver counts as a device although nothing is heard; silent here means that the
  // engine has no device.
  bool silent() const { return std::string(GetParam()) != "dummy"; }

  TempDir dir;
  std::string savedDriver;
  AudioEngine* audio = nullptr;
};

TEST_P(AudioEngineTest, EffectsPlayOrAreSkippedWithOneLine) {
  LogCapture log;
  audio->preloadEffect("sound/effect_click.wav");
  EXPECT_EQ(audio->hasDevice(), !silent());
  EXPECT_NE(audio->playEffect("sound/effect_click.wav"), 0u);
  // Handles must differ even for the same file. With the line above this makes three click
  // requests, so the first missing file is entry 3 in the played list.
  EXPECT_NE(audio->playEffect("sound/effect_click.wav"), audio->playEffect("sound/effect_click.wav"));
  // Lines about playing silently are left out of the count, so the same expectation serves both
  // drivers.
  const std::size_t linesBefore = log.count() - log.countContaining("playing silently");
  EXPECT_EQ(audio->playEffect("sound/missing.mp3"), 0u);
  EXPECT_EQ(audio->playEffect("sound/missing.mp3"), 0u);
  EXPECT_EQ(log.countContaining("sound/missing.mp3"), 1u);  // once, however often it is asked for
  EXPECT_EQ(log.count() - log.countContaining("playing silently"), linesBefore + 1);

  if (!silent()) {
    // Only a real mixer decodes; silent mode cannot tell a broken file from a good one.
    EXPECT_EQ(audio->playEffect("sound/broken.wav"), 0u);
    audio->preloadEffect("sound/broken.wav");
    EXPECT_EQ(log.countContaining("broken.wav"), 1u);
  }

  const std::vector<std::string>& played = audio->playedEffects();
  // Three clicks and two missing files make five; the run with a device adds the broken file,
  // hence a lower bound.
  ASSERT_GE(played.size(), 5u);
  EXPECT_EQ(played[0], "sound/effect_click.wav");
  EXPECT_EQ(played[3], "sound/missing.mp3");  // requests are listed even when nothing sounds

  audio->pauseAllEffects();
  EXPECT_TRUE(audio->areEffectsPaused());
  audio->resumeAllEffects();
  EXPECT_FALSE(audio->areEffectsPaused());
  audio->stopAllEffects();
}

TEST_P(AudioEngineTest, MusicStateIsLogicalEvenWhenSilent) {
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->preloadBackgroundMusic("sound/sounds_bg.wav");
  audio->playBackgroundMusic("sound/sounds_bg.wav", true);
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(audio->currentBackgroundMusic(), "sound/sounds_bg.wav");
  audio->pauseBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();
  EXPECT_TRUE(audio->isBackgroundMusicPlaying());
  audio->stopBackgroundMusic();
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  audio->resumeBackgroundMusic();  // nothing to resume after a stop
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());

  LogCapture log;
  // The missing track is refused in both runs, so having no device does not excuse a missing file.
  // The second request adds no log line.
  audio->playBackgroundMusic("sound/no_such_music.mp3", true);
  audio->playBackgroundMusic("sound/no_such_music.mp3", true);
  EXPECT_FALSE(audio->isBackgroundMusicPlaying());
  EXPECT_EQ(log.countContaining("no_such_music.mp3"), 1u);
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioEngineTest, ::testing::Values("dummy", "no_such_driver"));

}  // namespace
}  // namespace engine
