// The zodiac map: one frame in mid-scroll through the engine (scroll view culling, 364 level
// buttons, 24 pictures) against the same visible pictures and buttons drawn with SDL itself,
// and building the map scene from cached textures.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Classes/levels/LevelXmlParse.h"
#include "Classes/map/LevelItemView.h"
#include "Classes/map/MapSceneLayer.h"
#include "Classes/play/PlayResources.h"
#include "Classes/shell/AppDelegate.h"
#include "bench/BenchStore.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

namespace {

// The engine's window and the raw SDL surface share this size, so both frame benchmarks fill the
// same number of pixels.
constexpr int kFrameW = 640, kFrameH = 960;
// Half-way up the map, between two pictures, so two of them and a dozen buttons show.
constexpr float kMidScrollOffset = -11000;

// Installs the backend only once it exists, so a failed creation leaves the current one in place.
// The final 0 keeps a render driver already named in the environment.
bool useOffscreenWindow() {
  setenv("SDL_RENDER_DRIVER", "software", 0);
  engine::SdlBackendOptions options;
  options.offscreen = true;
  options.width = kFrameW;
  options.height = kFrameH;
  auto backend = engine::SdlBackend::create(options);
  if (!backend) return false;
  engine::setBackend(std::move(backend));
  return true;
}

// Brings the game up to the point where a map can be built. The store is static, so its folder
// serves each launch of the process and goes at exit. It is pointed there before the application
// starts, so that saves made during launch land in the folder, and the backend is installed before
// the Director and the application use it.
bool launch() {
  static BenchStore store;
  if (!store.use() || !useOffscreenWindow()) return false;
  engine::FileUtils::getInstance()->setResourceRoot(STARVEIL_RESOURCE_DIR);
  engine::Director::getInstance()->reset();
  engine::Director::getInstance()->setFixedDeltaTime(1.f / 60);
  AppDelegate().applicationDidFinishLaunching();
  PlayResources::ensureLoaded();
  return !LevelXmlParse::getGameLevelData().empty();
}

// Takes things down from user to provider: the scene, the objects waiting in the pool, the
// textures, and last the backend they were drawn with.
void tearDown() {
  engine::Director::getInstance()->reset();
  engine::AutoreleasePool::instance().clear();
  engine::TextureCache::destroyInstance();
  engine::setBackend(nullptr);
}

// Draws one frame first so the new scene is running, then jumps to the offset without animation,
// so the next frame is already there. The returned pointer is plain: it must not be used after
// tearDown(). Null means the scene's first child is not the map layer.
MapSceneLayer* openMapMidScroll() {
  engine::Scene* scene = MapSceneLayer::createScene();
  engine::Director::getInstance()->replaceScene(scene);
  engine::Director::getInstance()->drawScene();
  auto* map =
      scene->getChildren().empty() ? nullptr : dynamic_cast<MapSceneLayer*>(scene->getChildren().front());
  if (map) map->getScrollView()->setContentOffset(engine::Vec2(0, kMidScrollOffset), false);
  return map;
}

void BM_MapFrame(benchmark::State& state) {
  if (!launch()) {
    state.SkipWithError("no window or resources (build the game first)");
    return;
  }
  if (!openMapMidScroll()) {
    state.SkipWithError("the map did not open");
    tearDown();
    return;
  }
  engine::Director* director = engine::Director::getInstance();
  for (auto _ : state) director->drawScene();
  state.counters["draw_calls"] = engine::currentBackend()->drawCallsLastFrame();
  tearDown();
}
BENCHMARK(BM_MapFrame)->Unit(benchmark::kMicrosecond);

// What a frame of the map must draw at that offset, in window pixels: each visible picture or
// icon with its file and rectangle, read from a map scene built for the purpose.
struct Quad {
  std::string file;
  SDL_FRect rect;
  // Picks the texture in the raw benchmark: RGB565 copied without blending when true, 32-bit with
  // alpha blending when false.
  bool opaque;
};

// Starts the game, measures the map and tears all of it down again before returning, so the list
// keeps file names and rectangles but no pointers into the scene. An empty list means that the
// launch or the map failed.
std::vector<Quad> visibleQuads() {
  std::vector<Quad> quads;
  if (!launch()) return quads;
  MapSceneLayer* map = openMapMidScroll();
  if (!map) {
    tearDown();
    return quads;
  }
  const engine::Rect view(0, 0, kFrameW, kFrameH);
  // Two opposite corners are enough for the rectangle as long as the sprite is not rotated. World
  // y grows upwards and SDL's downwards, so the top edge is flipped: a sprite at y 100 with height
  // 200 starts at 960 - 100 - 200 = 660.
  auto add = [&](engine::Sprite* sprite, const std::string& file, bool opaque) {
    const engine::Size s = sprite->getContentSize();
    const engine::Vec2 lo = sprite->convertToWorldSpace(engine::Vec2::zero());
    const engine::Vec2 hi = sprite->convertToWorldSpace(engine::Vec2(s.width, s.height));
    const engine::Rect r(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
    if (!r.intersectsRect(view)) return;
    quads.push_back(
        {file, {r.origin.x, kFrameH - r.origin.y - r.size.height, r.size.width, r.size.height}, opaque});
  };
  engine::Node* content = map->getScrollView()->getContainer();
  // Relies on the container's first children being the pictures in order, picture n at index n -
  // 1.
  for (int n = 1; n <= MapSceneLayer::kMapPictureCount; ++n) {
    auto* picture = dynamic_cast<engine::Sprite*>(content->getChildren()[static_cast<size_t>(n - 1)]);
    if (picture) add(picture, "ui/pics/" + MapSceneLayer::mapPictureName(n), true);
  }
  // Icons come after the pictures because the list is also the painting order.
  for (int level = 1; level <= MapSceneLayer::kLevelCount; ++level) {
    LevelItemView* button = map->levelButton(level);
    if (button && button->getIcon()) add(button->getIcon(), "ui/pics/start_huise.png", false);
  }
  tearDown();
  return quads;
}

void BM_RawSdlMapFrame(benchmark::State& state) {
  const std::vector<Quad> quads = visibleQuads();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (quads.empty() || !renderer) {
    state.SkipWithError("no map or no software renderer");
    return;
  }
  // One texture per quad, even where icons share a file, so textures[i] belongs to quads[i].
  std::vector<SDL_Texture*> textures;
  for (const Quad& q : quads) {
    engine::Image image;
    image.initWithImageFile(std::string(STARVEIL_RESOURCE_DIR) + "/" + q.file);
    const int w = image.width(), h = image.height();
    SDL_Texture* t = nullptr;
    if (q.opaque) {
      // The map pictures are 16-bit textures in the game too.
      std::vector<Uint16> packed(static_cast<size_t>(w) * h);
      // Pitches are in bytes: a row of 640 pixels takes 2560 in the source and 1280 once packed.
      SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ABGR8888, image.data(), w * 4, SDL_PIXELFORMAT_RGB565,
                        packed.data(), w * 2);
      t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STATIC, w, h);
      SDL_UpdateTexture(t, nullptr, packed.data(), w * 2);
    } else {
      t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
      SDL_UpdateTexture(t, nullptr, image.data(), w * 4);
    }
    SDL_SetTextureBlendMode(t, q.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    textures.push_back(t);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (size_t i = 0; i < quads.size(); ++i) SDL_RenderCopyF(renderer, textures[i], nullptr, &quads[i].rect);
    // SDL may queue draw commands; the flush makes the drawing happen inside the timed iteration.
    SDL_RenderFlush(renderer);
  }
  state.counters["quads"] = static_cast<double>(quads.size());
  // Textures go before the renderer, which would destroy them itself, and the surface goes last
  // because the renderer draws into it.
  for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_RawSdlMapFrame)->Unit(benchmark::kMicrosecond);

void BM_MapSceneCreate(benchmark::State& state) {
  if (!launch()) {
    state.SkipWithError("no window or resources (build the game first)");
    return;
  }
  // The first build loads every picture; the measured ones find them cached.
  if (!openMapMidScroll()) {
    state.SkipWithError("the map did not open");
    tearDown();
    return;
  }
  // The scene is never run, so clearing the pool drops it each round; that release is part of the
  // measured time.
  for (auto _ : state) {
    engine::Scene* scene = MapSceneLayer::createScene();
    benchmark::DoNotOptimize(scene);
    engine::AutoreleasePool::instance().clear();
  }
  tearDown();
}
BENCHMARK(BM_MapSceneCreate)->Unit(benchmark::kMillisecond);

}  // namespace
