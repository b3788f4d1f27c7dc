#pragma once

class GameScene;

namespace replay {

// Presses prop button `prop` of the prop bar as the bar does (1 fire dragon, 2 magic finger,
// 3 magic brush, 4 more chains; 0 puts an armed prop away), and has it recorded: the one way
// code presses a prop without a touch (the bot, a script, a replay).
void pressPropButton(GameScene& game, int prop);

}  // namespace replay
