/*
 * Uploads an image through the backend current at creation, hands out the resulting texture
 * autoreleased, and gives the handle back on destruction while that same backend is still current.
 */
#include "engine/resources/Texture2D.h"

#include "engine/backend/Image.h"

namespace engine {

namespace {
PixelFormat gDefaultFormat = PixelFormat::RGBA8888;
}  // namespace

Texture2D* Texture2D::createWithImage(const Image& image) {
  return createWithImage(image, gDefaultFormat);
}

Texture2D* Texture2D::createWithImage(const Image& image, PixelFormat format) {
  auto* texture = new Texture2D();
  // An empty image is the one input that fails here.
  if (!texture->initWithImage(image, format)) {
    texture->release();
    return nullptr;
  }
  texture->autorelease();
  return texture;
}

bool Texture2D::initWithImage(const Image& image, PixelFormat format) {
  if (image.empty()) return false;
  pixelsWide_ = image.width();
  pixelsHigh_ = image.height();
  contentSize_ = Size(static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_));
  format_ = format;
  owner_ = currentBackend();
  // With no backend the handle stays 0 and the call still succeeds, so the caller gets a texture
  // that has a size but nothing uploaded.
  if (owner_) handle_ = owner_->createTexture(image, format);
  return true;
}

Texture2D::~Texture2D() {
  // A handle from a backend that has since been replaced died with that backend.
  if (handle_ != 0 && owner_ && owner_ == currentBackend()) owner_->destroyTexture(handle_);
}

void Texture2D::setDefaultAlphaPixelFormat(PixelFormat format) {
  gDefaultFormat = format;
}

PixelFormat Texture2D::getDefaultAlphaPixelFormat() {
  return gDefaultFormat;
}

}  // namespace engine
