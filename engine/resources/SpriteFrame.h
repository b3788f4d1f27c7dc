#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

// One picture inside a texture: its rectangle in the texture (pixels, origin top-left, y down,
// the picture's own unrotated size), whether it is stored turned 90 degrees clockwise (then it
// covers rect.size swapped in the sheet), its offset from the centre of the untrimmed picture and
// that untrimmed size. Holds its texture.
class SpriteFrame : public Ref {
 public:
  // Autoreleased; null without a texture. The whole texture when the rect is empty.
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
  static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize);
  // The whole picture file, through the texture cache; null when it cannot be loaded.
  static SpriteFrame* create(const std::string& pictureFile);
  ~SpriteFrame() override;

  Texture2D* getTexture() const { return texture_; }
  const Rect& getRect() const { return rect_; }
  bool isRotated() const { return rotated_; }
  const Vec2& getOffset() const { return offset_; }
  const Size& getOriginalSize() const { return originalSize_; }

 private:
  SpriteFrame() = default;

  Texture2D* texture_ = nullptr;
  Rect rect_;
  bool rotated_ = false;
  Vec2 offset_;
  Size originalSize_;
};

}  // namespace engine
