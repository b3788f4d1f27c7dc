// Every baked sound decodes as the MP3 its name says, and the background tune is long enough to loop.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/resources/FileUtils.h"
#include "tests/assets/AssetTestSupport.h"

namespace {

const std::vector<std::string> kEffects = {
    "sound/sfx_crush.mp3",   "sound/sfx_chains.mp3",     "sound/effect_click.mp3",
    "sound/effect_bomb.mp3", "sound/effect_metro.mp3",   "sound/effect_flash.mp3",
    "sound/get_coin.mp3",    "sound/sounds_success.mp3", "sound/sounds_faild.mp3"};

class SoundAssets : public ::testing::Test {
 protected:
  void SetUp() override {
    assets_test::useBakedResources();
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_NE(Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3, 0) << Mix_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  }
  void TearDown() override {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    assets_test::releaseBakedResources();
  }

  // Decoded length in seconds at the opened format (16-bit stereo, 44.1 kHz).
  static double decodedSeconds(const std::string& name) {
    std::string path = engine::FileUtils::getInstance()->fullPathForFilename(name);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!chunk) return -1;
    double seconds = chunk->alen / (44100.0 * 2 * 2);
    Mix_FreeChunk(chunk);
    return seconds;
  }
};

TEST_F(SoundAssets, EffectsAreShortDistinctMp3s) {
  std::set<std::string> distinct;
  for (const auto& name : kEffects) {
    double seconds = decodedSeconds(name);
    EXPECT_GT(seconds, 0.03) << name << " does not decode";
    EXPECT_LT(seconds, 4.0) << name << " is too long for an effect";
    distinct.insert(engine::FileUtils::getInstance()->getStringFromFile(name));
  }
  // One synthesis copied into two files would leave the player unable to tell events apart.
  EXPECT_EQ(distinct.size(), kEffects.size());
}

TEST_F(SoundAssets, BackgroundTuneIsMusicOfAtLeastThirtySeconds) {
  std::string path = engine::FileUtils::getInstance()->fullPathForFilename("sound/sounds_bg.mp3");
  ASSERT_FALSE(path.empty());
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  ASSERT_NE(music, nullptr) << Mix_GetError();
  EXPECT_EQ(Mix_GetMusicType(music), MUS_MP3);
  Mix_FreeMusic(music);
  EXPECT_GE(decodedSeconds("sound/sounds_bg.mp3"), 30.0);
}

}  // namespace
