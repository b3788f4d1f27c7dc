#pragma once

#include <string>

// The one switchboard for sound: every effect and the music go through here, and the two
// stored switches (music off, effects off) are read from the store on every call.
class AudioManager {
 public:
  static constexpr const char* kBgMusic = "sound/sounds_bg.mp3";
  static constexpr const char* kEffectCrush = "sound/sfx_crush.mp3";
  static constexpr const char* kEffectChains = "sound/sfx_chains.mp3";
  static constexpr const char* kEffectClick = "sound/effect_click.mp3";
  static constexpr const char* kEffectBomb = "sound/effect_bomb.mp3";
  static constexpr const char* kEffectMeteor = "sound/effect_metro.mp3";
  static constexpr const char* kEffectFlash = "sound/effect_flash.mp3";
  static constexpr const char* kEffectGetCoin = "sound/get_coin.mp3";
  static constexpr const char* kEffectSuccess = "sound/sounds_success.mp3";
  static constexpr const char* kEffectFailed = "sound/sounds_faild.mp3";

  // The seven effects played most often, then the background music.
  static void preloadAllEffect();
  // Starts the file looped unless music is off or music is already playing.
  static void playBgMusic(const std::string& file);
  // Plays the file once unless effects are off.
  static void playEffect(const std::string& file);
  static void playMenuEffect();
  // Toggles the music switch; switching on starts the background music, off stops it.
  static void setBgMusicPlay();
  // Toggles the effects switch; effects already playing go on.
  static void setGameEffectPlay();
  static bool isBgMusicOn();
  static bool isEffectOn();
};
