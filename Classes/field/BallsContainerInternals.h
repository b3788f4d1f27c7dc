#pragma once

// What the BallsContainer*.cpp files share: the field's schedule keys, its timings and the small
// helpers they all use. Only those files include it.
#include <string>

#include "Classes/field/FieldConstants.h"
#include "Classes/field/GB2ShapeCache.h"
#include "Classes/shell/GameConstants.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Node.h"

#include <box2d/box2d.h>

namespace field {
namespace container {

inline const char* const kUpdateGameKey = "updateGame";
inline const char* const kResetFlagKey = "resetContainerFlag";
inline const char* const kRewardWaveKey = "updateRewardBalls";
constexpr float kRewardWaveSeconds = 0.6f;
// Ticks an ended level waits for rolling balls before it reports anyway.
constexpr int kMaxSettleTicks = 2;
constexpr float kBusySeconds = 0.7f;
constexpr int kMoreTimes = 15;
constexpr int kMoreChains = 5;
// The prop bar re-reads the counts on it; without the use-prop strip the scene disarms on it.
inline const char* const kPropUseNotification = "updatePropUseData";

inline bool insideField(const engine::Vec2& p) {
  return p.x >= 0 && p.y >= 0 && p.x <= kFieldWidth && p.y <= kFieldHeight;
}

// A colour the level gives must name one of the six looks; anything else is a fault of the file.
inline bool validColour(int colour) {
  return colour >= 0 && colour < kColorCount;
}

inline b2Body* staticBodyFor(b2World* world, engine::Node* node, const std::string& shapeName) {
  b2BodyDef bd;
  bd.type = b2_staticBody;
  bd.position.Set(0, 0);
  bd.userData.pointer = reinterpret_cast<uintptr_t>(node);
  b2Body* body = world->CreateBody(&bd);
  GB2ShapeCache* shapes = GB2ShapeCache::sharedGB2ShapeCache();
  shapes->addFixturesToBody(body, shapeName);
  node->setAnchorPoint(shapes->anchorPointForShape(shapeName));
  return body;
}

inline engine::LabelTTF* bannerLabel(const char* text, float size) {
  engine::LabelTTF* label = engine::LabelTTF::create(text, fontList[kFontGame], size);
  if (!label) return nullptr;
  label->setFontFillColor(engine::Color3B(255, 255, 0));
  label->enableShadow(engine::Size(3, -3), 125, 5);
  label->enableStroke(engine::Color3B(255, 139, 116), 0.5f);
  return label;
}

}  // namespace container
}  // namespace field
