#include "engine/backend/sdl/UprightQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool asUprightQuad(const SDL_Vertex* v, const int* indices, int textureWidth, int textureHeight,
                   UprightQuad& out) {
  // Every vertex one corner of the same rectangle (in window pixels, y down), with one colour
  // and the texture mapped along the axes; the two triangles must share a diagonal, so together
  // they fill it.
  const SDL_Color& c = v[0].color;
  float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
  for (int i = 1; i < 4; ++i) {
    if (v[i].color.r != c.r || v[i].color.g != c.g || v[i].color.b != c.b || v[i].color.a != c.a)
      return false;
    x0 = std::min(x0, v[i].position.x);
    x1 = std::max(x1, v[i].position.x);
    y0 = std::min(y0, v[i].position.y);
    y1 = std::max(y1, v[i].position.y);
  }
  if (x1 - x0 <= 0 || y1 - y0 <= 0) return false;
  float uAtX0 = -1, uAtX1 = -1, vAtY0 = -1, vAtY1 = -1;
  int corners = 0;
  for (int i = 0; i < 4; ++i) {
    const bool left = v[i].position.x == x0, right = v[i].position.x == x1;
    const bool upper = v[i].position.y == y0, lower = v[i].position.y == y1;
    if (left == right || upper == lower) return false;
    float& u = left ? uAtX0 : uAtX1;
    float& t = upper ? vAtY0 : vAtY1;
    if ((u >= 0 && u != v[i].tex_coord.x) || (t >= 0 && t != v[i].tex_coord.y)) return false;
    u = v[i].tex_coord.x;
    t = v[i].tex_coord.y;
    corners |= 1 << ((left ? 0 : 1) + (upper ? 0 : 2));
  }
  if (corners != 0xF) return false;
  for (int i = 0; i < 6; ++i)
    if (indices[i] < 0 || indices[i] > 3) return false;
  int sharedA = -1, sharedB = -1, shared = 0;
  for (int a = 0; a < 3; ++a)
    for (int b = 3; b < 6; ++b)
      if (indices[a] == indices[b]) {
        ++shared;
        (sharedA < 0 ? sharedA : sharedB) = indices[a];
      }
  if (shared != 2 || sharedA < 0 || sharedB < 0 || v[sharedA].position.x == v[sharedB].position.x ||
      v[sharedA].position.y == v[sharedB].position.y)
    return false;

  const float w = static_cast<float>(textureWidth), h = static_cast<float>(textureHeight);
  const float su0 = std::min(uAtX0, uAtX1), su1 = std::max(uAtX0, uAtX1);
  const float sv0 = std::min(vAtY0, vAtY1), sv1 = std::max(vAtY0, vAtY1);
  SDL_Rect& src = out.source;
  src = SDL_Rect{static_cast<int>(std::lround(su0 * w)), static_cast<int>(std::lround(sv0 * h)),
                 static_cast<int>(std::lround((su1 - su0) * w)),
                 static_cast<int>(std::lround((sv1 - sv0) * h))};
  // Only whole texels copy exactly as the triangles would sample them.
  if (std::fabs(src.x - su0 * w) > 0.01f || std::fabs(src.y - sv0 * h) > 0.01f ||
      std::fabs(src.w - (su1 - su0) * w) > 0.01f || std::fabs(src.h - (sv1 - sv0) * h) > 0.01f ||
      src.w <= 0 || src.h <= 0)
    return false;
  out.destination = SDL_FRect{x0, y0, x1 - x0, y1 - y0};
  // Texture v runs down the picture as window y does: a larger v at the upper edge is a flip.
  int flip = SDL_FLIP_NONE;
  if (uAtX0 > uAtX1) flip |= SDL_FLIP_HORIZONTAL;
  if (vAtY0 > vAtY1) flip |= SDL_FLIP_VERTICAL;
  out.flip = static_cast<SDL_RendererFlip>(flip);
  out.color = c;
  return true;
}

}  // namespace engine
