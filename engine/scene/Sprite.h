#pragma once

#include <string>
#include <vector>

#include "engine/backend/Backend.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A textured quad: a rectangle of a texture (a sprite frame or a whole picture) drawn as two
// triangles with the node's world transform, tinted by its colour and displayed opacity, mirrored
// by the flip flags. Its content size is the frame's untrimmed size; a trimmed frame sits inside
// it at the frame's offset. Holds its texture. Inside a SpriteBatchNode the batch draws it.
class Sprite : public Node {
 public:
  // An empty sprite (no texture, size 0) that layouts fill in later.
  static Sprite* create();
  // A picture file through the texture cache; null when it cannot be loaded (the cache's log
  // line names the file).
  static Sprite* create(const std::string& filename);
  static Sprite* create(const std::string& filename, const Rect& rect);
  static Sprite* createWithTexture(Texture2D* texture);
  // `rect` in texture pixels, origin top-left.
  static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);
  // From the sprite-frame cache; null and one log line naming the frame when it is missing.
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  ~Sprite() override;

  bool init() override;
  // The init functions may run again on a live sprite to give it another picture.
  virtual bool initWithFile(const std::string& filename);
  virtual bool initWithFile(const std::string& filename, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
  virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
  virtual bool initWithSpriteFrame(SpriteFrame* frame);
  bool initWithSpriteFrameName(const std::string& frameName);

  // Keeps the texture rect; an empty rect becomes the whole texture.
  virtual void setTexture(Texture2D* texture);
  Texture2D* getTexture() const { return texture_; }
  // Shows `rect` of the texture; the content size becomes the rect's size.
  void setTextureRect(const Rect& rect);
  // `rotated`: stored turned 90 degrees clockwise in the texture; `untrimmedSize` is the content size.
  void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
  const Rect& getTextureRect() const { return rect_; }
  bool isTextureRectRotated() const { return rectRotated_; }
  const Vec2& getOffsetPosition() const { return unflippedOffset_; }

  // Shows the frame: its texture, rect, offset and untrimmed size. Null is ignored.
  virtual void setDisplayFrame(SpriteFrame* frame);
  void setSpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }
  // Whether the sprite shows exactly this frame's texture and rect.
  bool isFrameDisplayed(SpriteFrame* frame) const;
  // A new autoreleased frame describing what is shown now (null without a texture).
  SpriteFrame* displayFrame() const;

  void setFlipX(bool flip) { setDrawn(flipX_, flip); }
  bool isFlipX() const { return flipX_; }
  void setFlipY(bool flip) { setDrawn(flipY_, flip); }
  bool isFlipY() const { return flipY_; }

  // Normal: source alpha, one minus source alpha. Additive: source alpha, one (glows, covers).
  void setBlendMode(BlendMode mode) { setDrawn(blend_, mode); }
  BlendMode getBlendMode() const { return blend_; }

  void draw(Backend& backend, const AffineTransform& nodeToWorld) override;
  // Brings the texture up to date before drawing (labels draw their text lazily); the batch
  // calls it too.
  virtual void prepareToDraw() {}
  // Appends this sprite's two triangles (four vertices) in world space; nothing without a texture.
  void appendQuad(const AffineTransform& nodeToWorld, std::vector<Vertex>& vertices,
                  std::vector<int>& indices) const;
  // The four corners (bottom-left, bottom-right, top-left, top-right) in world space.
  bool quadVertices(const AffineTransform& nodeToWorld, Vertex out[4]) const;

 protected:
  Sprite() = default;

 private:
  // Autoreleases a sprite whose init succeeded, deletes it otherwise.
  static Sprite* finishCreate(Sprite* sprite, bool ok);

  Texture2D* texture_ = nullptr;  // retained
  Rect rect_;                     // texture pixels, origin top-left
  bool rectRotated_ = false;
  Vec2 unflippedOffset_;  // the frame's offset from the centre of the untrimmed picture
  bool flipX_ = false;
  bool flipY_ = false;
  BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
