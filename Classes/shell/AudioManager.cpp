/*
 * Routes sound requests to the engine's audio object, gated by two switches kept in the
 * MyCCUserDefault store. The switches record "off", so one that was never written reads as 0 and
 * leaves its sound enabled. Playing checks the switch first; toggling rewrites it and, for music,
 * also starts or stops playback at once.
 */
#include "Classes/shell/AudioManager.h"

#include "Classes/shell/MyCCUserDefault.h"
#include "engine/services/AudioEngine.h"

namespace {
engine::AudioEngine* audio() {
  return engine::AudioEngine::getInstance();
}
}  // namespace

void AudioManager::preloadAllEffect() {
  for (const char* file : {kEffectCrush, kEffectChains, kEffectClick, kEffectBomb, kEffectMeteor,
                           kEffectFlash, kEffectGetCoin}) {
    audio()->preloadEffect(file);
  }
  audio()->preloadBackgroundMusic(kBgMusic);
}

void AudioManager::playBgMusic(const std::string& file) {
  // Music already playing wins even when another file is asked for; the request is dropped.
  if (!isBgMusicOn() || audio()->isBackgroundMusicPlaying()) return;
  audio()->playBackgroundMusic(file, true);
}

void AudioManager::playEffect(const std::string& file) {
  if (!isEffectOn()) return;
  audio()->playEffect(file);
}

void AudioManager::playMenuEffect() {
  playEffect(kEffectClick);
}

void AudioManager::setBgMusicPlay() {
  if (!isBgMusicOn()) {
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotMusicOff, 0);
    audio()->playBackgroundMusic(kBgMusic, true);
  } else {
    MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotMusicOff, 1);
    audio()->stopBackgroundMusic();
  }
}

void AudioManager::setGameEffectPlay() {
  // The old state decides the new value: effects on (0 stored) writes 1.
  MyCCUserDefault::saveIntForKey(MyCCUserDefault::kSlotEffectsOff, isEffectOn() ? 1 : 0);
}

bool AudioManager::isBgMusicOn() {
  return MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotMusicOff) == 0;
}

bool AudioManager::isEffectOn() {
  return MyCCUserDefault::getIntForKey(MyCCUserDefault::kSlotEffectsOff) == 0;
}
