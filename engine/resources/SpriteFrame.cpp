/*
 * Builds sprite frames over a texture, from a whole picture or from a rectangle in a sheet. The
 * shorter factories settle the rectangle and end in the full one, which refuses a null texture and
 * takes the hold that the destructor gives up.
 */
#include "engine/resources/SpriteFrame.h"

#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
  Rect r = rect;
  // One non-positive side is enough to select the whole texture: a 0 by 0 rect on a 256 by 128
  // texture becomes 256 by 128 at the origin.
  if (texture && (r.size.width <= 0 || r.size.height <= 0)) r = Rect(Vec2::zero(), texture->getContentSize());
  return createWithTexture(texture, r, false, Vec2::zero(), r.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                            const Vec2& offset, const Size& originalSize) {
  if (!texture) return nullptr;
  auto* frame = new SpriteFrame();
  safeAssign(frame->texture_, texture);
  frame->rect_ = rect;
  frame->rotated_ = rotated;
  frame->offset_ = offset;
  // A sheet without source sizes means the picture was not trimmed.
  frame->originalSize_ = (originalSize.width > 0 && originalSize.height > 0) ? originalSize : rect.size;
  frame->autorelease();
  return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& pictureFile) {
  Texture2D* texture = TextureCache::getInstance()->addImage(pictureFile);
  // The empty Rect selects the whole texture in the two-argument factory.
  return texture ? createWithTexture(texture, Rect()) : nullptr;
}

SpriteFrame::~SpriteFrame() {
  safeRelease(texture_);
}

}  // namespace engine
