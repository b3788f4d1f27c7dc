/*
 * Copies each texture's picture and each draw call's triangles on their way to the wrapped
 * backend, then turns the copies into SDL operations that a software renderer can replay. Texture
 * handles join the two halves: calls and pictures carry the inner backend's handles, which the
 * replay maps to SDL textures of its own. The replay is prepared when it is constructed, so frames
 * recorded later do not reach it. Comparing with a screenshot reads back whatever the last draw
 * left on the surface.
 */
#include "bench/FrameRecorder.h"

#include <algorithm>
#include <cstdlib>

#include "engine/backend/sdl/UprightQuad.h"

engine::TextureHandle FrameRecorder::createTexture(const engine::Image& image, engine::PixelFormat format) {
  const engine::TextureHandle handle = inner_->createTexture(image, format);
  // Handle 0 marks an untextured call, so a failed creation is not stored. Entries outlive
  // destroyTexture, because recorded calls may still name them.
  if (handle) pictures_[handle] = Picture{image, format};
  return handle;
}

void FrameRecorder::setViewTransform(float scaleX, float scaleY, engine::Vec2 viewOrigin) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  origin_ = viewOrigin;
  inner_->setViewTransform(scaleX, scaleY, viewOrigin);
}

void FrameRecorder::beginFrame(engine::Color4B clear) {
  clear_ = clear;
  // Read before any vertex of the frame is converted, since the flip to y down needs it.
  frameHeight_ = frameSize().height;
  frames_.emplace_back();
  inner_->beginFrame(clear);
}

void FrameRecorder::drawTriangles(engine::TextureHandle texture, const engine::Vertex* vertices,
                                  int vertexCount, const int* indices, int indexCount,
                                  engine::BlendMode blend) {
  inner_->drawTriangles(texture, vertices, vertexCount, indices, indexCount, blend);
  // Calls outside a recorded frame still reach the inner backend but are not kept.
  if (frames_.empty() || vertexCount <= 0 || indexCount <= 0) return;
  Call call;
  call.texture = texture;
  call.blend = blend;
  for (int i = 0; i < vertexCount; ++i) {
    const engine::Vertex& v = vertices[i];
    // With scale 2, origin y 10 and frame height 960, a vertex at y 100 lands at 960 - 90 * 2 =
    // 780.
    call.vertices.push_back({{(v.x - origin_.x) * scaleX_, frameHeight_ - (v.y - origin_.y) * scaleY_},
                             {v.color.r, v.color.g, v.color.b, v.color.a},
                             {v.u, v.v}});
  }
  call.indices.assign(indices, indices + indexCount);
  frames_.back().push_back(std::move(call));
}

RawSdlFrames::RawSdlFrames(const FrameRecorder& recording, int width, int height)
    : clear_(recording.clearColor()) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  // Leaves the frame list empty, so ready() is false.
  if (!renderer_) return;
  for (const auto& [handle, picture] : recording.pictures()) {
    const engine::Image& image = picture.image;
    const int w = image.width(), h = image.height();
    SDL_Texture* texture = nullptr;
    if (picture.format == engine::PixelFormat::RGB565) {
      // The 16-bit copy has no alpha channel, which is what lets opaque quads skip blending
      // further down.
      std::vector<Uint16> packed(static_cast<size_t>(w) * h);
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, image.data(), w * 4, SDL_PIXELFORMAT_RGB565,
                        packed.data(), w * 2);
      texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STATIC, w, h);
      if (texture) SDL_UpdateTexture(texture, nullptr, packed.data(), w * 2);
    } else {
      std::vector<Uint32> argb(static_cast<size_t>(w) * h);
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, image.data(), w * 4, SDL_PIXELFORMAT_ARGB8888,
                        argb.data(), w * 4);
      texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
      if (texture) SDL_UpdateTexture(texture, nullptr, argb.data(), w * 4);
    }
    if (!texture) continue;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    textures_[handle] = texture;
  }
  for (const FrameRecorder::Frame& frame : recording.frames()) {
    std::vector<Op> ops;
    for (const FrameRecorder::Call& call : frame) {
      Op op;
      op.blend = call.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
      if (call.texture) {
        auto it = textures_.find(call.texture);
        // Drops the call when its texture could not be made, so callsIn() can be lower than the
        // number recorded.
        if (it == textures_.end()) continue;
        op.texture = it->second;
        const auto& picture = recording.pictures().at(call.texture);
        engine::UprightQuad quad;
        // The counts are tested first because asUprightQuad gets bare pointers and no lengths.
        if (call.vertices.size() == 4 && call.indices.size() == 6 &&
            engine::asUprightQuad(call.vertices.data(), call.indices.data(), picture.image.width(),
                                  picture.image.height(), quad)) {
          op.copy = true;
          op.source = quad.source;
          op.destination = quad.destination;
          op.flip = quad.flip;
          op.color = quad.color;
          // With no alpha in the texture or the tint, blending would give the source colour
          // anyway, so a plain overwrite draws the same pixels.
          if (picture.format == engine::PixelFormat::RGB565 && quad.color.a == 255 &&
              op.blend == SDL_BLENDMODE_BLEND)
            op.blend = SDL_BLENDMODE_NONE;
        }
      }
      if (!op.copy) {
        op.vertices = call.vertices;
        op.indices = call.indices;
      }
      ops.push_back(std::move(op));
    }
    frames_.push_back(std::move(ops));
  }
}

RawSdlFrames::~RawSdlFrames() {
  // Textures go before the renderer that owns them, and the surface last because the renderer
  // draws into it.
  for (auto& entry : textures_) SDL_DestroyTexture(entry.second);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

// Needs ready() and i below frameCount(); neither is checked. Every frame is cleared with the last
// colour recorded.
void RawSdlFrames::draw(std::size_t i) {
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, 255);
  SDL_RenderClear(renderer_);
  for (const Op& op : frames_[i]) {
    if (op.copy) {
      // Blend and tint stay set on a texture between operations, so each one sets them afresh.
      SDL_SetTextureBlendMode(op.texture, op.blend);
      SDL_SetTextureColorMod(op.texture, op.color.r, op.color.g, op.color.b);
      SDL_SetTextureAlphaMod(op.texture, op.color.a);
      SDL_RenderCopyExF(renderer_, op.texture, &op.source, &op.destination, 0, nullptr, op.flip);
      continue;
    }
    if (op.texture) {
      SDL_SetTextureBlendMode(op.texture, op.blend);
      SDL_SetTextureColorMod(op.texture, 255, 255, 255);
      SDL_SetTextureAlphaMod(op.texture, 255);
    } else {
      // Without a texture, SDL takes the blend mode for geometry from the renderer.
      SDL_SetRenderDrawBlendMode(renderer_, op.blend);
    }
    SDL_RenderGeometry(renderer_, op.texture, op.vertices.data(), static_cast<int>(op.vertices.size()),
                       op.indices.data(), static_cast<int>(op.indices.size()));
  }
  // SDL may queue commands; flushing makes the drawing itself happen inside this call.
  SDL_RenderFlush(renderer_);
}

double RawSdlFrames::differingShare(const engine::Image& shot) const {
  const int w = surface_ ? surface_->w : 0, h = surface_ ? surface_->h : 0;
  // Anything that cannot be compared counts as wholly different; the zero width test also prevents
  // a division by zero.
  if (shot.width() != w || shot.height() != h || w == 0) return 1;
  std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), w * 4) != 0) return 1;
  long differing = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const unsigned char* p = &pixels[(static_cast<size_t>(y) * w + x) * 4];
      const engine::Color4B q = shot.pixelAt(x, y);
      const int d = std::max({std::abs(p[0] - q.r), std::abs(p[1] - q.g), std::abs(p[2] - q.b)});
      // Alpha is ignored and the worst channel decides: differences of 4, 9 and 0 give 9 and
      // count, while a largest difference of 8 does not.
      differing += d > 8;
    }
  return static_cast<double>(differing) / (static_cast<double>(w) * h);
}
