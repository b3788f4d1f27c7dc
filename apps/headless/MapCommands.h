#pragma once

#include "apps/headless/JsonOut.h"

#include <string>

class MapSceneLayer;
namespace engine {
class Node;
}

// Script commands on the zodiac map, done with touches as a player would, and the map's part of
// `dump`. Each command throws CommandError when the map is not the running scene.
namespace headless {

class Command;
class GameClock;
class InputInjector;

// The map layer of the running scene, or null.
MapSceneLayer* runningMap();
// map: opens the map scene directly (what the loading scene leads to), with what the loading
// scene would have put in the caches.
Json openMapCommand(const Command& command, GameClock& clock);
// scroll DY: drags the map DY points (positive: the finger moves up) and lets it come to rest.
Json scrollCommand(const Command& command, InputInjector& input, GameClock& clock);
// For `press level N`: drags level N's button into view when it is not, as a player would,
// and gives its icon to touch; null with `error` set when the map or the button is missing.
engine::Node* levelToPress(const Command& command, InputInjector& input, GameClock& clock,
                           std::string& error);
// Per level its look (0 grey, 1 open, 2 passed), stars and breathing; the ship; the scroll.
Json dumpMap(MapSceneLayer& map);

}  // namespace headless
