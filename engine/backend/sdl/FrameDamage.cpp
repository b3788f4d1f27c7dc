#include "engine/backend/sdl/FrameDamage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// One pixel of margin: linear filtering and edge rounding may reach just past the vertices.
constexpr int kMargin = 1;

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w <= 0 || a.h <= 0) return b;
  if (b.w <= 0 || b.h <= 0) return a;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

// The pixels the listed corners (or, without a list, the first `count` vertices) can touch,
// with the margin.
SDL_Rect boundsOf(const SDL_Vertex* vertices, const int* corners, int count) {
  auto at = [&](int i) -> const SDL_FPoint& { return vertices[corners ? corners[i] : i].position; };
  float x0 = at(0).x, x1 = x0, y0 = at(0).y, y1 = y0;
  for (int i = 1; i < count; ++i) {
    const SDL_FPoint& p = at(i);
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // Far-off or broken coordinates would overflow an int; such corners simply count as everywhere.
  constexpr float kFar = 1 << 20;
  if (!(x0 > -kFar && x1 < kFar && y0 > -kFar && y1 < kFar)) {
    x0 = y0 = -kFar;
    x1 = y1 = kFar;
  }
  const int left = static_cast<int>(std::floor(x0)) - kMargin;
  const int top = static_cast<int>(std::floor(y0)) - kMargin;
  return {left, top, static_cast<int>(std::ceil(x1)) + kMargin - left,
          static_cast<int>(std::ceil(y1)) + kMargin - top};
}

}  // namespace

void FrameDamage::begin() {
  calls_.clear();
  vertices_.clear();
  indices_.clear();
}

void FrameDamage::add(TextureHandle texture, SDL_BlendMode blend, const SDL_Vertex* vertices, int vertexCount,
                      const int* indices, int indexCount) {
  Call call;
  call.texture = texture;
  call.blend = blend;
  call.firstVertex = static_cast<int>(vertices_.size());
  call.vertexCount = vertexCount;
  call.firstIndex = static_cast<int>(indices_.size());
  call.indexCount = indexCount;
  call.bounds = boundsOf(vertices, nullptr, vertexCount);
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  indices_.insert(indices_.end(), indices, indices + indexCount);
  calls_.push_back(call);
}

std::size_t FrameDamage::unchangedPrefix() const {
  if (!haveLast_) return 0;
  const std::size_t common = std::min(calls_.size(), lastCalls_.size());
  std::size_t same = 0;
  bool changed = false;
  auto note = [&changed](const SDL_Rect&) { changed = true; };
  while (same < common) {
    addChanges(same, note);
    if (changed) break;
    ++same;
  }
  return same;
}

void FrameDamage::addChanges(std::size_t i, const std::function<void(const SDL_Rect&)>& add) const {
  const Call& a = calls_[i];
  const Call& b = lastCalls_[i];
  const SDL_Vertex* va = vertices_.data() + a.firstVertex;
  const SDL_Vertex* vb = lastVertices_.data() + b.firstVertex;
  const int* ia = indices_.data() + a.firstIndex;
  const int* ib = lastIndices_.data() + b.firstIndex;
  // SDL_Vertex is floats and four bytes of colour with no padding: bytes compare as values do.
  if (a.texture != b.texture || a.blend != b.blend || a.vertexCount != b.vertexCount ||
      a.indexCount != b.indexCount ||
      std::memcmp(ia, ib, sizeof(int) * static_cast<std::size_t>(a.indexCount)) != 0) {
    add(a.bounds);
    add(b.bounds);
    return;
  }
  if (std::memcmp(va, vb, sizeof(SDL_Vertex) * static_cast<std::size_t>(a.vertexCount)) == 0) return;
  // Same triangles, some corners moved: only the triangles with a moved corner changed pixels.
  for (int t = 0; t + 2 < a.indexCount; t += 3) {
    bool moved = false;
    for (int k = 0; k < 3 && !moved; ++k) {
      const int v = ia[t + k];
      if (v < 0 || v >= a.vertexCount) {
        add(a.bounds);  // SDL refuses such a call; its old picture may still need covering
        add(b.bounds);
        return;
      }
      moved = std::memcmp(va + v, vb + v, sizeof(SDL_Vertex)) != 0;
    }
    if (!moved) continue;
    add(boundsOf(va, ia + t, 3));
    add(boundsOf(vb, ib + t, 3));
  }
}

void FrameDamage::addRegion(std::vector<SDL_Rect>& regions, SDL_Rect rect) {
  // Joining two rectangles may make the union overlap a third: repeat until none overlaps.
  bool joined = true;
  while (joined) {
    joined = false;
    for (std::size_t i = 0; i < regions.size(); ++i) {
      if (!SDL_HasIntersection(&regions[i], &rect)) continue;
      rect = unite(rect, regions[i]);
      regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
      joined = true;
      break;
    }
  }
  regions.push_back(rect);
}

std::vector<SDL_Rect> FrameDamage::changedRegions(bool everything, int w, int h) const {
  const SDL_Rect whole{0, 0, w, h};
  if (everything || !haveLast_) return {whole};
  std::vector<SDL_Rect> changed;
  auto add = [&](const SDL_Rect& bounds) {
    SDL_Rect clipped;
    if (bounds.w > 0 && bounds.h > 0 && SDL_IntersectRect(&bounds, &whole, &clipped))
      addRegion(changed, clipped);
  };
  const std::size_t common = std::min(calls_.size(), lastCalls_.size());
  for (std::size_t i = 0; i < common; ++i) addChanges(i, add);
  for (std::size_t i = common; i < calls_.size(); ++i) add(calls_[i].bounds);
  for (std::size_t i = common; i < lastCalls_.size(); ++i) add(lastCalls_[i].bounds);
  // Each rectangle replays every call over it: past a handful, one rectangle is cheaper.
  constexpr std::size_t kMaxRegions = 6;
  if (changed.size() > kMaxRegions) {
    SDL_Rect all = changed.front();
    for (const SDL_Rect& r : changed) all = unite(all, r);
    changed.assign(1, all);
  }
  return changed;
}

void FrameDamage::finish() {
  calls_.swap(lastCalls_);
  vertices_.swap(lastVertices_);
  indices_.swap(lastIndices_);
  haveLast_ = true;
  begin();
}

}  // namespace engine
