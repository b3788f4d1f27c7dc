/*
 * Draws a switch's state on its button, making both sprites before touching the button so that a
 * missing picture leaves the previous pair in place.
 */
#include "Classes/title/SoundSwitches.h"

#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

namespace SoundSwitches {

std::string show(engine::MenuItemImage* button, const SwitchPictures& pictures, bool on) {
  if (!button) return "";
  engine::Sprite* normal = engine::Sprite::create(pictures.normalFor(on));
  engine::Sprite* pressed = engine::Sprite::create(pictures.pressedFor(on));
  if (!normal || !pressed) return "";
  button->setNormalImage(normal);
  button->setSelectedImage(pressed);
  return pictures.normalFor(on);
}

}  // namespace SoundSwitches
