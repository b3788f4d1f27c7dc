/*
 * Plays effects and music through one lazily made engine object, keeping its own record of what
 * should be sounding. A request first resolves its file name, then opens the device if that was
 * not yet tried, then takes the decoded sound from a cache keyed by full path. Pause, resume and
 * stop update the logical flags and reach the mixer only when a device is open, so the flags also
 * work in silent mode.
 */
#include "engine/services/AudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

namespace {
AudioEngine* gAudioEngine = nullptr;
// The number of effects that can sound at once; playEffect skips a 17th.
constexpr int kChannels = 16;
}  // namespace

AudioEngine* AudioEngine::getInstance() {
  if (!gAudioEngine) gAudioEngine = new AudioEngine();
  return gAudioEngine;
}

// Pointers from getInstance are invalid afterwards. The next getInstance starts afresh, with empty
// caches and a new attempt to open the device.
void AudioEngine::end() {
  delete gAudioEngine;
  gAudioEngine = nullptr;
}

// The order matters: playback stops before the sounds it reads are freed, and they are freed
// before the mixer closes. Without a device both caches are empty, as loading happens only after
// hasDevice returned true.
AudioEngine::~AudioEngine() {
  if (device_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (auto& entry : chunks_) Mix_FreeChunk(entry.second);
  for (auto& entry : music_) Mix_FreeMusic(entry.second);
  if (device_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void AudioEngine::openDevice() {
  if (triedOpen_) return;
  // Set before trying, so a failed attempt is not repeated on each request; the engine then stays
  // silent until end().
  triedOpen_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    logInfo(std::string("audio: no sound device (") + SDL_GetError() + "), playing silently");
    return;
  }
  // Stereo at 44100 Hz with a buffer of 1024 sample frames, which is about 23 ms of sound.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    logInfo(std::string("audio: no sound device (") + Mix_GetError() + "), playing silently");
    // Undoes the successful SDL_InitSubSystem; the destructor would not, because device_ stays
    // false.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  device_ = true;
}

bool AudioEngine::hasDevice() {
  // Asking may open the device. The pause, resume and stop methods read device_ directly, so they
  // never open one.
  openDevice();
  return device_;
}

void AudioEngine::reportOnce(const std::string& file, const std::string& message) {
  // insert reports true only for a new name, so a file requested again and again logs one line.
  if (reported_.insert(file).second) logError(message);
}

std::string AudioEngine::resolve(const std::string& file, const char* kind) {
  const std::string full = FileUtils::getInstance()->fullPathForFilename(file);
  if (full.empty()) reportOnce(file, std::string(kind) + " " + file + ": file not found, not played");
  return full;
}

// Loads once per path and keeps the sound until the engine ends. A failure is not cached: the next
// request tries to load again, but logs nothing new.
Mix_Chunk* AudioEngine::chunkFor(const std::string& full) {
  auto it = chunks_.find(full);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(full.c_str());
  if (!chunk) {
    reportOnce(full, "sound " + full + ": cannot be decoded (" + Mix_GetError() + "), not played");
    return nullptr;
  }
  chunks_.emplace(full, chunk);
  return chunk;
}

Mix_Music* AudioEngine::musicFor(const std::string& full) {
  auto it = music_.find(full);
  if (it != music_.end()) return it->second;
  Mix_Music* music = Mix_LoadMUS(full.c_str());
  if (!music) {
    reportOnce(full, "music " + full + ": cannot be decoded (" + Mix_GetError() + "), not played");
    return nullptr;
  }
  music_.emplace(full, music);
  return music;
}

void AudioEngine::preloadEffect(const std::string& file) {
  const std::string full = resolve(file, "sound");
  if (!full.empty() && hasDevice()) chunkFor(full);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
  // Recorded before any check, so missing files and skipped effects are listed too.
  playedEffects_.push_back(file);
  const std::string full = resolve(file, "sound");
  if (full.empty()) return 0;
  // Silent mode hands out an id as if the effect were sounding.
  if (!hasDevice()) return nextEffectId_++;
  Mix_Chunk* chunk = chunkFor(full);
  if (!chunk) return 0;
  // Channel -1 picks a free one. The last argument counts extra repeats: 0 plays once, -1 loops
  // without end.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0) return 0;  // every channel busy: this effect is skipped
  // A pause holds the effects already sounding; one started after it plays.
  return nextEffectId_++;
}

void AudioEngine::pauseAllEffects() {
  effectsPaused_ = true;
  if (device_) Mix_Pause(-1);
}

void AudioEngine::resumeAllEffects() {
  effectsPaused_ = false;
  if (device_) Mix_Resume(-1);
}

void AudioEngine::stopAllEffects() {
  effectsPaused_ = false;
  if (device_) Mix_HaltChannel(-1);
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
  const std::string full = resolve(file, "music");
  if (!full.empty() && hasDevice()) musicFor(full);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
  const std::string full = resolve(file, "music");
  // A missing file stops the former music instead of letting it run on. musicName_ still names the
  // last music that started.
  if (full.empty()) {
    stopBackgroundMusic();
    return;
  }
  if (hasDevice()) {
    Mix_Music* music = musicFor(full);
    // Here the number counts plays, not repeats as for effects: 1 plays once, -1 loops forever.
    if (!music || Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
      stopBackgroundMusic();
      return;
    }
  }
  musicName_ = file;
  musicPlaying_ = true;
  musicPaused_ = false;
  musicLoops_ = loop;
}

void AudioEngine::pauseBackgroundMusic() {
  if (!musicPlaying_) return;
  musicPaused_ = true;
  if (device_) Mix_PauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
  // Acts only on paused music, so a stray resume after a stop changes nothing.
  if (!musicPlaying_ || !musicPaused_) return;
  musicPaused_ = false;
  if (device_) Mix_ResumeMusic();
}

void AudioEngine::stopBackgroundMusic() {
  musicPlaying_ = false;
  musicPaused_ = false;
  if (device_) Mix_HaltMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
  if (!musicPlaying_ || musicPaused_) return false;
  // Silent mode cannot tell when a tune would have ended; looped music never ends.
  if (!device_ || musicLoops_) return true;
  // musicPlaying_ stays true when an unlooped tune runs out, so the mixer has to be asked.
  return Mix_PlayingMusic() != 0;
}

}  // namespace engine
