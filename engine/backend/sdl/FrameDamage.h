#pragma once

#include <functional>
#include <vector>

#include <SDL.h>

#include "engine/backend/Backend.h"

namespace engine {

// The draw calls of one frame, kept so the next frame can be compared with it: where no call
// changed, the pixels of the last frame are still right and need not be drawn again. A pulsing
// button then costs its own corner, not the whole window.
// Calls are compared by position in the list; a pixel outside every changed call's bounds (old
// and new) is covered by the same calls in the same order in both frames.
class FrameDamage {
 public:
  struct Call {
    TextureHandle texture = 0;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    int firstVertex = 0, vertexCount = 0;
    int firstIndex = 0, indexCount = 0;
    SDL_Rect bounds{0, 0, 0, 0};  // pixels the call can touch
  };

  // Starts a new frame's list; the last finished frame's list stays for the comparison.
  void begin();
  // Queues a call whose vertices are already in window pixels.
  void add(TextureHandle texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
           const int* indices, int indexCount);
  // The pixels that differ from the last finished frame within a frame of w x h pixels, as
  // rectangles that do not overlap: none when nothing changed, the whole frame when
  // `everything` or nothing was drawn before. Far-apart changes stay apart (a pulsing button
  // and a ball across the field are two small rectangles, not one that spans the window).
  std::vector<SDL_Rect> changedRegions(bool everything, int w, int h) const;
  // How many calls from the start are the same as the last frame's (0 when there was none).
  std::size_t unchangedPrefix() const;
  // The frame was shown: it becomes the one the next frame is compared with.
  void finish();
  // Forgets the last frame: the next one is drawn whole.
  void forget() { haveLast_ = false; }

  const std::vector<Call>& calls() const { return calls_; }
  const SDL_Vertex* vertices(const Call& call) const { return vertices_.data() + call.firstVertex; }
  const int* indices(const Call& call) const { return indices_.data() + call.firstIndex; }

 private:
  // Adds what call i changed since the last frame: nothing, the triangles that moved (a batch
  // where one ball pulses), or all of its old and new bounds.
  void addChanges(std::size_t i, const std::function<void(const SDL_Rect&)>& add) const;
  // Adds a rectangle to a set of non-overlapping ones, joining those it overlaps.
  static void addRegion(std::vector<SDL_Rect>& regions, SDL_Rect rect);

  std::vector<Call> calls_, lastCalls_;
  std::vector<SDL_Vertex> vertices_, lastVertices_;
  std::vector<int> indices_, lastIndices_;
  bool haveLast_ = false;
};

}  // namespace engine
