#include "Classes/platform/VideoOfferLook.h"

#include <cstdio>

#include "Classes/shell/StringValue.h"
#include "engine/actions/Actions.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/Sprite.h"

namespace VideoOfferLook {

namespace {
constexpr float kTilt = -30;
constexpr float kRockDegrees = 60;
constexpr float kRockSeconds = 0.6f;
const engine::Color3B kOfferBlue{0, 116, 255};
constexpr float kStrokeWidth = 2;
}  // namespace

engine::Sprite* createIcon(float width) {
  engine::Sprite* icon = engine::Sprite::create(kIconPicture);
  if (!icon) return nullptr;
  const float w = icon->getContentSize().width;
  // Scales by the picture's own width: 120 points wide and asked for 60 gives 0.5. The check
  // avoids dividing by zero.
  if (w > 0) icon->setScale(width / w);
  icon->setTag(kIconTag);
  startRocking(icon);
  return icon;
}

void startRocking(engine::Sprite* icon) {
  if (!icon) return;
  // RotateBy turns relative to the current angle, so old actions are stopped and the tilt reset
  // first; otherwise two loops would add up. The icon swings from -30 to 30 degrees and back in
  // 1.2 seconds.
  icon->stopAllActions();
  icon->setRotation(kTilt);
  icon->runAction(engine::RepeatForever::create(
      engine::Sequence::create({engine::RotateBy::create(kRockSeconds, kRockDegrees),
                                engine::RotateBy::create(kRockSeconds, -kRockDegrees)})));
}

void stopRocking(engine::Sprite* icon) {
  // The icon keeps the angle it had reached; startRocking sets the tilt again.
  if (icon) icon->stopAllActions();
}

engine::LabelTTF* createCaption(int amount, float fontSize) {
  char text[128];
  std::snprintf(text, sizeof text, Texts::kWatchVideo.str(), amount);
  engine::LabelTTF* caption = engine::LabelTTF::create(text, kFont, fontSize);
  if (!caption) return nullptr;
  // The offer's blue alone is hard to read on the night-blue panels: a white rim carries it. The
  // blue is the glyphs' own colour, not the node's tint, which would tint the rim as well.
  caption->setFontFillColor(kOfferBlue);
  caption->enableStroke(engine::Color3B(255, 255, 255), kStrokeWidth);
  return caption;
}

}  // namespace VideoOfferLook
