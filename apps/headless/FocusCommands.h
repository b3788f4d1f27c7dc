#pragma once

#include "apps/headless/JsonOut.h"

// The keyboard and the gamepad in a script: `key NAME` and `pad BUTTON` put the key into the
// backend's event queue as the window's keyboard and game controllers do, and `dump` shows
// where the focus is.
namespace headless {

class Command;
class GameClock;
class InputInjector;

// key back|up|down|left|right|tab|backtab|enter|space|1-4|pageup|pagedown|home|end
Json keyCommand(const Command& command, InputInjector& input, const GameClock& clock);
// pad a|b|x|y|start|up|down|left|right|lb|rb|lt|rt
Json padCommand(const Command& command, InputInjector& input, const GameClock& clock);
// {"focus": layout selector of the focused button (or "level N"), or null;
//  "cursor": [x, y] field point of the bead under the field's cursor, or null;
//  "focusShown": whether the ring or cursor is drawn}
Json dumpFocus();

}  // namespace headless
