#pragma once

#include <string>

#include "engine/base/Color.h"

class LevelBean;
class StringValue;
namespace engine {
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine

// Small pieces the level's dialogs share.
namespace DialogKit {

// The blue of target and progress texts.
inline constexpr engine::Color3B kTargetColor{0, 116, 255};
inline constexpr const char* kTargetFont = "fonts/Marker Felt.ttf";

// A text pair with one number filled in ("Level %d").
std::string withNumber(const StringValue& text, int value);
std::string withNumbers(const StringValue& text, int first, int second);
// Sets a bound label's text (null labels are skipped).
void setText(engine::LabelTTF* label, const std::string& text);
// A label in the target font, colour and standard shadow.
engine::LabelTTF* targetLabel(const std::string& text, float fontSize);
// Shows a star sprite or not; null sprites are skipped.
void setShown(engine::Node* node, bool shown);
// Three stars as the star count says; any other count leaves them unchanged.
void setStars(engine::Node* low, engine::Node* mid, engine::Node* high, int stars);
// The goods picture of a star sign: kind 0 mascot, 1 gem, 2 plant.
std::string goodsPicture(const std::string& horoscopeName, int kind);
// Frozen balls and goods balls a level places.
int iceBallCount(const LevelBean& level);
int goodsBallCount(const LevelBean& level);
// The required count of each goods kind (0 for kinds the level leaves out).
int goodsRequired(const LevelBean& level, int kind);
// The level the game scene under a result dialog plays (`parent` is that scene), else the stored
// current level: what retry and next count from, even when the store could not record it.
int levelPlayed(engine::Node* parent);
// Replaces the running scene with the level map (the game scene's seam; without a map the
// current level starts over).
void goToMap();

}  // namespace DialogKit
