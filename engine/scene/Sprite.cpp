/*
 * Builds textured sprites and turns each into four world-space vertices. The factories run an init
 * function that ends in the three-argument initWithTexture, which resets the look of the sprite;
 * the sprite-frame path then adds the frame's offset and untrimmed size through setDisplayFrame.
 * draw and appendQuad both take their geometry from quadVertices, which reads that state without
 * changing it. Setters that alter the picture go through setDrawn or markDrawnChange.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {

namespace {

// Corners are numbered bottom-left, bottom-right, top-left, top-right, the order quadVertices
// fills. Both triangles share the 1-2 diagonal and wind the same way.
constexpr int kQuadIndices[6] = {0, 1, 2, 2, 1, 3};

}  // namespace

Sprite* Sprite::finishCreate(Sprite* sprite, bool ok) {
  if (!ok) {
    delete sprite;
    return nullptr;
  }
  sprite->autorelease();
  return sprite;
}

Sprite* Sprite::create() {
  auto* s = new Sprite();
  return finishCreate(s, s->init());
}

Sprite* Sprite::create(const std::string& filename) {
  auto* s = new Sprite();
  return finishCreate(s, s->initWithFile(filename));
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect) {
  auto* s = new Sprite();
  return finishCreate(s, s->initWithFile(filename, rect));
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
  auto* s = new Sprite();
  // A null texture is refused here because initWithTexture itself accepts one, as init() needs.
  return finishCreate(s, texture && s->initWithTexture(texture));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
  auto* s = new Sprite();
  return finishCreate(s, texture && s->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* s = new Sprite();
  return finishCreate(s, frame && s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  auto* s = new Sprite();
  return finishCreate(s, s->initWithSpriteFrameName(frameName));
}

Sprite::~Sprite() {
  safeRelease(texture_);
}

bool Sprite::init() {
  // With no texture and an empty rect, quadVertices returns false, so nothing is drawn until a
  // picture is set.
  return initWithTexture(nullptr, Rect());
}

bool Sprite::initWithFile(const std::string& filename) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect) {
  Texture2D* texture = TextureCache::getInstance()->addImage(filename);
  return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture2D* texture) {
  const Size size = texture ? texture->getContentSize() : Size();
  return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
  return initWithTexture(texture, rect, false);
}

// Flips, blend mode and offset go back to their defaults, so a sprite initialised again keeps none
// of its earlier look. The anchor is set after Node::init().
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
  if (!Node::init()) return false;
  anchorPoint_ = Vec2(0.5f, 0.5f);
  flipX_ = flipY_ = false;
  blend_ = BlendMode::Normal;
  unflippedOffset_ = Vec2();
  safeAssign(texture_, texture);
  setTextureRect(rect, rotated, rect.size);
  return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
  // The call above left the content size at the trimmed rect's size and the offset at zero; this
  // puts in the frame's own values.
  setDisplayFrame(frame);
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
  SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
  if (!frame) {
    logError("sprite frame not found: " + frameName);
    return false;
  }
  return initWithSpriteFrame(frame);
}

void Sprite::setTexture(Texture2D* texture) {
  if (texture != texture_) markDrawnChange();
  safeAssign(texture_, texture);
  // A rect that already has an area is kept, so swapping textures shows the same region of the new
  // one. Null also leaves the rect alone.
  if (texture && (rect_.size.width <= 0 || rect_.size.height <= 0)) {
    const Size size = texture->getContentSize();
    setTextureRect(Rect(0, 0, size.width, size.height));
  }
}

void Sprite::setTextureRect(const Rect& rect) {
  setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
  setDrawn(rect_, rect);
  setDrawn(rectRotated_, rotated);
  setContentSize(untrimmedSize);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
  if (!frame) return;
  setDrawn(unflippedOffset_, frame->getOffset());
  if (frame->getTexture() != texture_) {
    markDrawnChange();
    safeAssign(texture_, frame->getTexture());
  }
  Size original = frame->getOriginalSize();
  // A frame without an untrimmed size uses its rect's size; a zero box would make quadVertices
  // centre the picture on the node's origin.
  if (original.width <= 0 || original.height <= 0) original = frame->getRect().size;
  setTextureRect(frame->getRect(), frame->isRotated(), original);
}

// Compares values, not frame pointers, so a separately built frame with equal values matches.
// Rotation and offset must agree too; the untrimmed size is not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
  return frame && frame->getTexture() == texture_ && frame->getRect() == rect_ &&
         frame->isRotated() == rectRotated_ && frame->getOffset() == unflippedOffset_;
}

SpriteFrame* Sprite::displayFrame() const {
  if (!texture_) return nullptr;
  // The content size serves as the untrimmed size, mirroring what setDisplayFrame stores.
  return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, unflippedOffset_, contentSize_);
}

// On false, `out` is left untouched, so callers must check the result before using it.
bool Sprite::quadVertices(const AffineTransform& nodeToWorld, Vertex out[4]) const {
  if (!texture_ || rect_.size.width <= 0 || rect_.size.height <= 0) return false;
  // In points, as the rectangle is: a picture drawn finer than a pixel a point maps the same.
  const Size texSize = texture_->getContentSize();
  const float texW = texSize.width, texH = texSize.height;
  if (texW <= 0 || texH <= 0) return false;

  // The trimmed picture inside the untrimmed box; flipping mirrors its offset too.
  const float w = rect_.size.width, h = rect_.size.height;
  const float ox = flipX_ ? -unflippedOffset_.x : unflippedOffset_.x;
  const float oy = flipY_ ? -unflippedOffset_.y : unflippedOffset_.y;
  // The picture is centred in the box, then shifted. A 60x40 picture in a 100x80 box with offset
  // (10, -5) spans x 30 to 90 and y 15 to 55; flipped in x, it spans 10 to 70.
  const float x0 = (contentSize_.width - w) / 2 + ox, y0 = (contentSize_.height - h) / 2 + oy;
  const float x1 = x0 + w, y1 = y0 + h;

  // Texture coordinates of a picture corner (px, py in {0, 1}, y down). A rotated frame is stored
  // turned clockwise: the picture's top-left lies at the top-right of its place in the sheet.
  const float rx = rect_.origin.x, ry = rect_.origin.y;
  // The rect's width and height are those of the upright picture, so a rotated 60x40 picture takes
  // 40 across and 60 down in the sheet. With its origin at (10, 20), corner (0, 0) samples (50,
  // 20) and corner (1, 1) samples (10, 80), before dividing by the texture size.
  auto uv = [&](float px, float py, float& u, float& v) {
    if (rectRotated_) {
      u = (rx + (1 - py) * h) / texW;
      v = (ry + px * w) / texH;
    } else {
      u = (rx + px * w) / texW;
      v = (ry + py * h) / texH;
    }
  };
  const Color4B color(color_, getDisplayedOpacity());
  // Flipping swaps the texture coordinates, not the corners, so vertex order and winding stay the
  // same. Bottom is 1 when unflipped because picture y runs down while node y runs up.
  const float left = flipX_ ? 1.f : 0.f, right = 1 - left;
  const float bottom = flipY_ ? 0.f : 1.f, top = 1 - bottom;
  const Vec2 corners[4] = {nodeToWorld.apply({x0, y0}), nodeToWorld.apply({x1, y0}),
                           nodeToWorld.apply({x0, y1}), nodeToWorld.apply({x1, y1})};
  const float pics[4][2] = {{left, bottom}, {right, bottom}, {left, top}, {right, top}};
  for (int i = 0; i < 4; ++i) {
    out[i].x = corners[i].x;
    out[i].y = corners[i].y;
    out[i].color = color;
    uv(pics[i][0], pics[i][1], out[i].u, out[i].v);
  }
  return true;
}

void Sprite::appendQuad(const AffineTransform& nodeToWorld, std::vector<Vertex>& vertices,
                        std::vector<int>& indices) const {
  Vertex quad[4];
  if (!quadVertices(nodeToWorld, quad)) return;
  // Taken before the insert, so the indices point at this quad: with 8 vertices already present,
  // they become 8, 9, 10, 10, 9, 11.
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), quad, quad + 4);
  for (int k : kQuadIndices) indices.push_back(base + k);
}

void Sprite::draw(Backend& backend, const AffineTransform& nodeToWorld) {
  // Must come before quadVertices, since an override may change the texture that the quad is
  // computed from.
  prepareToDraw();
  Vertex quad[4];
  // All four corners share one colour, so the first one's alpha tells whether the sprite is fully
  // transparent.
  if (!quadVertices(nodeToWorld, quad) || quad[0].color.a == 0) return;
  backend.drawTriangles(texture_->getHandle(), quad, 4, kQuadIndices, 6, blend_);
}

}  // namespace engine
