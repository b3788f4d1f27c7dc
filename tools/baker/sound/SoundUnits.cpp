/*
 * Renders the game's sounds from code and saves each one as an MP3 through the bake context. Every
 * sound takes the same path: a generator returns a SoundBuffer, the encoder turns it into bytes in
 * memory, and the bytes go to the context with a note of where the game uses them. The two bake
 * steps are only handed out as function pointers, so nothing is synthesised until a caller runs
 * them with a BakeContext.
 */
#include <iostream>
#include <string>
#include <vector>

#include "tools/baker/BakeContext.h"
#include "tools/baker/BakeUnits.h"
#include "tools/baker/sound/BackgroundTune.h"
#include "tools/baker/sound/Mp3Encoder.h"
#include "tools/baker/sound/SoundEffects.h"

namespace baker {

namespace {

bool writeMp3(BakeContext& context, const std::string& path, const SoundBuffer& sound, int kbps,
              const std::string& usedBy) {
  std::vector<uint8_t> bytes = Mp3Encoder::encode(sound, kbps);
  // An empty result is the encoder's failure signal, so it is caught here and no empty file
  // reaches the context.
  if (bytes.empty()) {
    std::cerr << "starveil-baker: MP3 encoding failed for " << path << "\n";
    return false;
  }
  return context.writeFile(path, bytes, usedBy);
}

void bakeEffects(BakeContext& context) {
  writeMp3(context, "sound/sfx_crush.mp3", effects::crush(), 96,
           "AudioManager: beads crushed, fire dragon strike");
  writeMp3(context, "sound/sfx_chains.mp3", effects::chain(), 96, "AudioManager: a bead joins the chain");
  writeMp3(context, "sound/effect_click.mp3", effects::click(), 96,
           "AudioManager::playMenuEffect (every button)");
  writeMp3(context, "sound/effect_bomb.mp3", effects::bomb(), 96,
           "AudioManager: bomb ball, bomb tutorial page");
  writeMp3(context, "sound/effect_metro.mp3", effects::meteor(), 96, "AudioManager: meteor ball set off");
  writeMp3(context, "sound/effect_flash.mp3", effects::flash(), 96,
           "AudioManager: lightning and cross lightning");
  writeMp3(context, "sound/get_coin.mp3", effects::coin(), 96, "AudioManager: dragon eggs credited");
  writeMp3(context, "sound/sounds_success.mp3", effects::success(), 96, "PassLevelDialog opening jingle");
  writeMp3(context, "sound/sounds_faild.mp3", effects::fail(), 96, "GameOverDialog opening jingle");
}

void bakeMusic(BakeContext& context) {
  writeMp3(context, "sound/sounds_bg.mp3", BackgroundTune::render(), 112,
           "AudioManager: background music, looped (40 s, gapless LAME info frame)");
}

}  // namespace

std::vector<BakeUnit> soundBakeUnits() {
  return {&bakeEffects, &bakeMusic};
}

}  // namespace baker
