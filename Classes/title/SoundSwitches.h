#pragma once

#include <string>

namespace engine {
class MenuItemImage;
}  // namespace engine

// The music and sound-effect switches as the title screen and the settings panel draw them:
// the button's normal and pressed pictures tell whether the switch is on.
struct SwitchPictures {
  const char* onNormal;
  const char* onPressed;
  const char* offNormal;
  const char* offPressed;

  const char* normalFor(bool on) const { return on ? onNormal : offNormal; }
  const char* pressedFor(bool on) const { return on ? onPressed : offPressed; }
};

namespace SoundSwitches {

inline constexpr SwitchPictures kMusic{"startscene_music.png", "startscene_music_big.png",
                                       "startscene_music_disable.png", "startscene_music_disable_small.png"};
inline constexpr SwitchPictures kSounds{"startscene_sounds.png", "startscene_sounds_big.png",
                                        "startscene_sounds_disable.png",
                                        "startscene_sounds_disable_small.png"};

// Gives the button the pictures of the switch state; the normal picture shown, or "" when there
// is no button or a picture is missing (the cache's log line names it).
std::string show(engine::MenuItemImage* button, const SwitchPictures& pictures, bool on);

}  // namespace SoundSwitches
