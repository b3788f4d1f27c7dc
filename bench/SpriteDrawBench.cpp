// What the engine's sprite path costs over SDL itself: 300 textured quads a frame, drawn once
// through the Director (scene visit, transforms, one drawTriangles per sprite) and once straight
// into SDL_RenderGeometry, both on the offscreen software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kSprites = 300;
constexpr int kFrameW = 320, kFrameH = 480;

engine::Image ballImage() {
  engine::Image image;
  image.initWithColor(32, 32, engine::Color4B(0, 0, 0, 0));
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const float d = std::hypot(x - 15.5f, y - 15.5f);
      if (d < 16) image.setPixel(x, y, engine::Color4B(200, 80 + x * 4, 60 + y * 5, 255));
    }
  return image;
}

// Where sprite i stands, in design points, and how it is turned.
void placement(int i, float& x, float& y, float& degrees) {
  x = 20.f + (i % 20) * 30.f;
  y = 20.f + (i / 20) * 60.f;
  degrees = static_cast<float>((i * 37) % 360);
}

void BM_EngineDraw300Sprites(benchmark::State& state) {
  setenv("SDL_RENDER_DRIVER", "software", 0);
  engine::SdlBackendOptions options;
  options.offscreen = true;
  options.width = kFrameW;
  options.height = kFrameH;
  auto backend = engine::SdlBackend::create(options);
  if (!backend) {
    state.SkipWithError("no SDL backend");
    return;
  }
  engine::setBackend(std::move(backend));
  engine::Director* director = engine::Director::getInstance();
  director->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::FixedWidth);
  director->setFixedDeltaTime(1.f / 60);
  engine::Texture2D* texture = engine::Texture2D::createWithImage(ballImage(), engine::PixelFormat::RGBA8888);
  engine::Scene* scene = engine::Scene::create();
  for (int i = 0; i < kSprites; ++i) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    float x, y, deg;
    placement(i, x, y, deg);
    sprite->setPosition(x, y);
    sprite->setRotation(deg);
    scene->addChild(sprite);
  }
  director->runWithScene(scene);
  // A still scene is not drawn again; the measure is of whole frames, as while things move.
  for (auto _ : state) {
    director->redrawAll();
    director->drawScene();
  }
  state.counters["draw_calls"] = engine::currentBackend()->drawCallsLastFrame();
  director->reset();
  engine::AutoreleasePool::instance().clear();
  engine::setBackend(nullptr);
}
BENCHMARK(BM_EngineDraw300Sprites)->Unit(benchmark::kMicrosecond);

void BM_RawSdlDraw300Quads(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    state.SkipWithError("no software renderer");
    return;
  }
  const engine::Image image = ballImage();
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
  SDL_UpdateTexture(texture, nullptr, image.data(), 32 * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // The same quads in window pixels (design points halved, y flipped), worked out once.
  std::vector<SDL_Vertex> quads;
  for (int i = 0; i < kSprites; ++i) {
    float x, y, deg;
    placement(i, x, y, deg);
    const float r = -deg * 3.14159265f / 180, c = std::cos(r), s = std::sin(r);
    const float corners[4][4] = {{-16, -16, 0, 1}, {16, -16, 1, 1}, {-16, 16, 0, 0}, {16, 16, 1, 0}};
    for (const auto& k : corners) {
      const float px = x + k[0] * c - k[1] * s, py = y + k[0] * s + k[1] * c;
      quads.push_back({{px * 0.5f, kFrameH - py * 0.5f}, {255, 255, 255, 255}, {k[2], k[3]}});
    }
  }
  const int indices[6] = {0, 1, 2, 2, 1, 3};
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kSprites; ++i) SDL_RenderGeometry(renderer, texture, &quads[i * 4], 4, indices, 6);
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSdlDraw300Quads)->Unit(benchmark::kMicrosecond);

}  // namespace
