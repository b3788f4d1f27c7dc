#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Sound effects and one background music through SDL_mixer. The device opens on first use;
// when none opens the engine stays silent but keeps the same logical state, so the game and its
// tests behave alike with or without a sound card. File names resolve through FileUtils; a file
// that is missing or does not decode is logged once and plays nothing. Main thread only.
class AudioEngine {
 public:
  static AudioEngine* getInstance();
  // Stops everything, frees the sounds and closes the device (back key quit, tests).
  static void end();

  void preloadEffect(const std::string& file);
  // An id for the playing effect; 0 when nothing plays (missing file, no free channel).
  unsigned playEffect(const std::string& file, bool loop = false);
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();
  bool areEffectsPaused() const { return effectsPaused_; }

  void preloadBackgroundMusic(const std::string& file);
  void playBackgroundMusic(const std::string& file, bool loop = false);
  void pauseBackgroundMusic();
  void resumeBackgroundMusic();
  void stopBackgroundMusic();
  // True from play until stop, pause or (unlooped) the end of the music; silent mode included.
  bool isBackgroundMusicPlaying() const;
  const std::string& currentBackgroundMusic() const { return musicName_; }

  // Whether a sound device is open (false: silent).
  bool hasDevice();
  // Every playEffect() request in order, as the caller named the file (tests).
  const std::vector<std::string>& playedEffects() const { return playedEffects_; }
  void clearPlayedEffects() { playedEffects_.clear(); }

  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

 private:
  AudioEngine() = default;
  ~AudioEngine();
  void openDevice();
  // The full path of a playable file, or "" after logging (once per file) why not.
  std::string resolve(const std::string& file, const char* kind);
  Mix_Chunk* chunkFor(const std::string& file);
  Mix_Music* musicFor(const std::string& file);
  void reportOnce(const std::string& file, const std::string& message);

  bool triedOpen_ = false;
  bool device_ = false;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by full path
  std::unordered_map<std::string, Mix_Music*> music_;   // by full path
  std::unordered_set<std::string> reported_;
  std::vector<std::string> playedEffects_;
  unsigned nextEffectId_ = 1;
  bool effectsPaused_ = false;

  std::string musicName_;
  bool musicPlaying_ = false;
  bool musicPaused_ = false;
  bool musicLoops_ = false;
};

}  // namespace engine
