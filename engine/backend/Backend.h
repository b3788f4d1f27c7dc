#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/KeyCode.h"

namespace engine {

class Image;

// A vertex in design points (origin bottom-left, y up) with its colour and texture coordinates.
struct Vertex {
  float x, y;
  Color4B color;
  float u, v;
};

// An opaque texture owned by the backend; 0 means none.
using TextureHandle = uint32_t;

enum class PixelFormat { RGBA8888, RGB565 };

// What the window reports; the Director turns these into touches, keys and lifecycle calls.
struct BackendEvent {
  enum class Type {
    None,
    TouchDown,
    TouchMove,
    TouchUp,
    BackKey,
    Key,
    Wheel,
    Background,
    Foreground,
    Resize,
    Expose,  // the window was uncovered and must be painted again, even while the game is away
    Quit
  };
  Type type = Type::None;
  Vec2 windowPoint;             // pixels, origin top-left, for touches
  int width = 0, height = 0;    // for Resize
  KeyCode key = KeyCode::None;  // for Key
  float wheelY = 0;             // for Wheel: notches, positive away from the player (up)
};

// The drawing and input surface under the Director. The SDL backend draws in a window; the null
// backend draws nothing but gives every texture its real size, so layouts compute the same.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool isHeadless() const = 0;
  // Window size in pixels (the "frame size").
  virtual Size frameSize() const = 0;
  virtual bool pollEvent(BackendEvent& out) = 0;
  // Sleeps until an event is waiting (left for pollEvent) or the timeout passes; true when one is.
  // A backend without a window has nothing to wait for.
  virtual bool waitEvent(int /*timeoutMs*/) { return false; }
  // Whether frames should be drawn at all: a headless run that nobody looks at skips building
  // vertices and label textures.
  virtual bool wantsFrames() const { return true; }
  // The next frame draws every pixel again, even those a backend would keep from the last one.
  virtual void invalidate() {}

  virtual TextureHandle createTexture(const Image& image, PixelFormat format) = 0;
  virtual void destroyTexture(TextureHandle handle) = 0;

  // Maps design points to window pixels: pixel = (point - viewOrigin) * scale, y flipped.
  virtual void setViewTransform(float scaleX, float scaleY, Vec2 viewOrigin) = 0;
  // Drawing stays inside this rectangle of window pixels (origin top-left); a width or height
  // of 0 means the whole window. The clear of beginFrame still covers the whole window.
  virtual void setDrawArea(int x, int y, int width, int height) {
    (void)x;
    (void)y;
    (void)width;
    (void)height;
  }
  virtual void beginFrame(Color4B clear) = 0;
  // Triangles in design points; a null texture draws untextured colour.
  virtual void drawTriangles(TextureHandle texture, const Vertex* vertices, int vertexCount,
                             const int* indices, int indexCount, BlendMode blend) = 0;
  virtual void endFrame() = 0;
  // Counts draw calls of the last frame (batching tests and benchmarks).
  virtual int drawCallsLastFrame() const = 0;

  // The pixels of the last finished frame as RGBA8888 (screenshots); false when not available.
  virtual bool readPixels(Image& out) = 0;
};

// The backend chosen at start-up; nothing above backend/ knows which one runs.
Backend* currentBackend();
void setBackend(std::unique_ptr<Backend> backend);

}  // namespace engine
