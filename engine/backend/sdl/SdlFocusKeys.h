#pragma once

#include <SDL.h>

#include "engine/base/KeyCode.h"

namespace engine {

// The keyboard keys that move and press the focus: the arrows (which repeat while held), Tab
// and Shift+Tab, Enter and Space, and 1-4 (by their place on the keyboard, so any layout has
// them). None for every other key, and for a held key other than the arrows.
KeyCode focusKeyFor(const SDL_KeyboardEvent& event);

}  // namespace engine
