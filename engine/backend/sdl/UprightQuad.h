#pragma once

#include <SDL.h>

namespace engine {

// One axis-aligned textured rectangle of one colour, as a copy draws it: the texels it shows,
// where they go (window pixels, y down) and how they are mirrored.
struct UprightQuad {
  SDL_Rect source{0, 0, 0, 0};
  SDL_FRect destination{0, 0, 0, 0};
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};
};

// Whether four vertices and six indices (two triangles sharing a diagonal) draw exactly such a
// rectangle of a texture of `textureWidth` x `textureHeight` texels, whole texels only, so a
// copy gives the pixels the triangles would (SDL's software renderer copies several times
// faster than it fills triangles). A turned, tinted-per-corner or sub-texel quad is not one.
bool asUprightQuad(const SDL_Vertex* vertices, const int* indices, int textureWidth, int textureHeight,
                   UprightQuad& out);

}  // namespace engine
