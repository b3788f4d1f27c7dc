#pragma once

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
}  // namespace engine

// What the video offer dialog and the inline video button draw alike: the rocking video icon
// and the "Watch video to earn" caption.
namespace VideoOfferLook {

constexpr int kIconTag = 122;
constexpr const char* kIconPicture = "btn_video.png";
constexpr const char* kFont = "fonts/Marker Felt.ttf";

// The icon scaled to `width` points wide, tilted and rocking; null when the picture is missing.
engine::Sprite* createIcon(float width);
void startRocking(engine::Sprite* icon);
void stopRocking(engine::Sprite* icon);
// The caption for `amount` in the offer's blue.
engine::LabelTTF* createCaption(int amount, float fontSize);

}  // namespace VideoOfferLook
