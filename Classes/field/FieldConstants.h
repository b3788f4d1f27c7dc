#pragma once

#include "Classes/shell/GameConstants.h"

// Numbers of the play field only: units, distances, type ranges, child tags and z orders.
// Type ids, colours, prop ids and fonts shared with the rest of the game are in GameConstants.h.
namespace field {

constexpr float kMetresPerPoint = 1.0f / kPtmRatio;
// Body angle (radians, counter-clockwise) to sprite rotation (degrees, clockwise).
constexpr float kRadToSpriteDegrees = -57.29578f;
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;

constexpr float kFieldWidth = 640.0f;
constexpr float kFieldHeight = 800.0f;

// Two balls link when their centres are closer than this.
constexpr float kLinkDistance = 73.0f;
constexpr float kBombReach = 73.0f;
constexpr float kBombRockReach = 78.0f;
constexpr int kMaxChainBalls = 10;
// Colours above this never link.
constexpr int kMaxLinkColour = 99;

inline bool isNormalType(int t) {
  return t >= 100 && t <= 199;
}
inline bool isIceType(int t) {
  return t >= 200 && t <= 299;
}
inline bool isRewardType(int t) {
  return t >= 400 && t <= 499;
}
inline bool isGoodsType(int t) {
  return t >= 500 && t <= 502;
}
// Types 100..302 live in the field's batch node, so the field is their grandparent.
inline bool livesInBatch(int t) {
  return t >= 100 && t <= 302;
}
// Below 500 the special effects can destroy it.
inline bool isDestructibleType(int t) {
  return t < 500;
}

// Child tags on a ball.
constexpr int kTagHalo = 1002;
constexpr int kTagCover = 1012;
constexpr int kTagIceLayer = 2001;  // also the net
constexpr int kTagIceSecondLayer = 2002;
constexpr int kTagNail = 2003;
// Child tags on the field.
constexpr int kTagNoMoveLabel = 1001;
constexpr int kTagWalls = 1010;
constexpr int kTagFloor = 1011;

// z orders on the field.
constexpr int kZPopup = 100;
constexpr int kZEffect = 101;
constexpr int kZBanner = 105;
// The keyboard's bead cursor: over the beads and their effects, under the banners.
constexpr int kZCursor = 104;

}  // namespace field
