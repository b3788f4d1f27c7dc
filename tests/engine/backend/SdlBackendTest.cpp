/*
 * Drives an SdlBackend without a display and judges it by the pixels it leaves and the events it
 * translates. A drawing test draws between beginFrame and endFrame, then reads the frame back and
 * samples single pixels. Design points have y up while pixel rows count from the top, so the
 * expected rows are flipped. The event tests depend on the order of their calls, because the
 * backend remembers whether the button is down and whether the game is in the background.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "tests/engine/HeadlessSdl.h"
#include "tests/engine/backend/FrameScenario.h"

namespace engine {
namespace {

// EXPECT_NEAR compares as doubles, so byte channels cannot wrap when subtracted. A failure is
// reported at these lines and not at the caller's, so a loop needs a SCOPED_TRACE to tell its
// cases apart.
void expectNear(Color4B actual, Color4B expected, int tolerance = 2) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class SdlOffscreen : public ::testing::Test {
 protected:
  void SetUp() override {
    SdlBackendOptions options;
    options.offscreen = true;
    options.width = 64;
    options.height = 96;
    backend = SdlBackend::create(options);
    // Has to be fatal: a null backend would be dereferenced just below, and gtest skips the test
    // body when SetUp fails fatally.
    ASSERT_TRUE(backend);
    // Design 640 x 960 onto 64 x 96 pixels.
    backend->setViewTransform(0.1f, 0.1f, Vec2(0, 0));
  }
  Image frame() {
    Image shot;
    // EXPECT, because a gtest ASSERT returns without a value and does not compile in a function
    // that returns one.
    EXPECT_TRUE(backend->readPixels(shot));
    return shot;
  }
  std::unique_ptr<SdlBackend> backend;
};

TEST_F(SdlOffscreen, MapsDesignPointsToPixelsWithYUp) {
  EXPECT_FALSE(backend->isHeadless());
  EXPECT_EQ(backend->frameSize(), Size(64, 96));
  const TextureHandle red =
      backend->createTexture(solid(2, 2, Color4B(255, 0, 0, 255)), PixelFormat::RGBA8888);
  ASSERT_NE(red, 0u);
  backend->beginFrame(Color4B(0, 0, 40, 255));
  drawRect(*backend, red, Rect(100, 100, 200, 200), Color4B(255, 255, 255, 255), BlendMode::Normal);
  backend->endFrame();
  EXPECT_EQ(backend->drawCallsLastFrame(), 1);
  const Image shot = frame();
  ASSERT_EQ(shot.width(), 64);
  ASSERT_EQ(shot.height(), 96);
  // Design (100..300, 100..300) is pixels x 10..30, rows 66..86 counted from the top.
  expectNear(shot.pixelAt(20, 76), Color4B(255, 0, 0, 255));
  // These samples lie above, left of and below the square. With y the wrong way up the square
  // would cover rows 10..30, and the first of them would be red.
  expectNear(shot.pixelAt(20, 20), Color4B(0, 0, 40, 255));
  expectNear(shot.pixelAt(5, 76), Color4B(0, 0, 40, 255));
  expectNear(shot.pixelAt(20, 90), Color4B(0, 0, 40, 255));
}

TEST_F(SdlOffscreen, ViewOriginShiftsTheScene) {
  backend->setViewTransform(0.1f, 0.1f, Vec2(100, 100));
  backend->beginFrame(Color4B(0, 0, 0, 255));
  // With the origin at (100, 100) the rectangle lands at x 0..5, rows 91..96; unshifted it would
  // be at x 10..15, rows 81..86. Texture 0 stands for no texture: the vertex colour alone fills
  // the shape.
  drawRect(*backend, 0, Rect(100, 100, 50, 50), Color4B(0, 255, 0, 255), BlendMode::Normal);
  backend->endFrame();
  const Image shot = frame();
  expectNear(shot.pixelAt(2, 93), Color4B(0, 255, 0, 255));
  expectNear(shot.pixelAt(12, 93), Color4B(0, 0, 0, 255));
}

TEST_F(SdlOffscreen, BlendsNormallyModulatedAndAdditively) {
  const TextureHandle white =
      backend->createTexture(solid(2, 2, Color4B(255, 255, 255, 255)), PixelFormat::RGBA8888);
  backend->beginFrame(Color4B(0, 0, 0, 255));
  // Half-opaque white over black, then additive green over a red square.
  drawRect(*backend, white, Rect(0, 0, 200, 200), Color4B(255, 255, 255, 128), BlendMode::Normal);
  drawRect(*backend, white, Rect(300, 0, 200, 200), Color4B(200, 0, 0, 255), BlendMode::Normal);
  drawRect(*backend, white, Rect(300, 0, 200, 200), Color4B(0, 100, 0, 255), BlendMode::Additive);
  backend->endFrame();
  // The first two draws share texture and blend mode and still count separately.
  EXPECT_EQ(backend->drawCallsLastFrame(), 3);
  const Image shot = frame();
  expectNear(shot.pixelAt(10, 86), Color4B(128, 128, 128, 255), 3);
  expectNear(shot.pixelAt(40, 86), Color4B(200, 100, 0, 255), 3);
}

TEST_F(SdlOffscreen, Rgb565TexturesAreReallyQuantised) {
  const Color4B colour(13, 77, 201, 255);
  const TextureHandle full = backend->createTexture(solid(2, 2, colour), PixelFormat::RGBA8888);
  const TextureHandle packed = backend->createTexture(solid(2, 2, colour), PixelFormat::RGB565);
  backend->beginFrame(Color4B(0, 0, 0, 255));
  drawRect(*backend, full, Rect(0, 0, 200, 200), Color4B(), BlendMode::Normal);
  drawRect(*backend, packed, Rect(300, 0, 200, 200), Color4B(), BlendMode::Normal);
  backend->endFrame();
  const Image shot = frame();
  // The RGBA texture must come back exact, so the loss measured below belongs to the 565 format
  // and not to the drawing.
  expectNear(shot.pixelAt(10, 86), colour, 0);
  // 5-6-5 bits: red 13 keeps only 1 << 3, blue 201 becomes 25 << 3.
  const Color4B quantised = shot.pixelAt(40, 86);
  EXPECT_NEAR(quantised.r, 8, 1);
  EXPECT_NEAR(quantised.g, 77, 2);
  // The tolerance admits both ways of widening 5 bits: 25 << 3 is 200, and filling the low bits
  // from the high ones gives 200 + (25 >> 2) = 206.
  EXPECT_NEAR(quantised.b, 206, 6);
  EXPECT_NE(quantised.r, colour.r);
}

// An upright rectangle is drawn as a copy (much faster in software than triangles): at one
// texel a pixel each pixel is its texel, flipped, tinted and blended as the triangles would be.
TEST_F(SdlOffscreen, UprightRectanglesAreCopiedTexelForTexel) {
  backend->setViewTransform(1, 1, Vec2(0, 0));
  Image picture;
  picture.initWithColor(32, 48, Color4B(0, 0, 0, 0));
  // Red, green and alpha change across the picture and stay within a byte (at most 248, 235 and
  // 224), so a shifted or mirrored copy shows in the samples.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 32; ++x) picture.setPixel(x, y, Color4B(8 * x, 5 * y, 200, 100 + 4 * x));
  const Color4B ground(30, 60, 90, 255);
  for (PixelFormat format : {PixelFormat::RGBA8888, PixelFormat::RGB565}) {
    const TextureHandle tex = backend->createTexture(picture, format);
    const bool opaque = format == PixelFormat::RGB565;
    for (const Color4B tint : {Color4B(255, 255, 255, 255), Color4B(200, 120, 255, 150)}) {
      for (int flips = 0; flips < 4; ++flips) {
        SCOPED_TRACE(std::to_string(static_cast<int>(format)) + " tint " + std::to_string(tint.a) +
                     " flips " + std::to_string(flips));
        // Bit 0 of flips mirrors u, bit 1 mirrors v. Unflipped, the bottom edge has v = 1, the
        // picture's last row, because design y points up.
        const float u0 = flips & 1 ? 1 : 0, u1 = 1 - u0, v0 = flips & 2 ? 0 : 1, v1 = 1 - v0;
        const Vertex quad[4] = {
            {0, 0, tint, u0, v0}, {32, 0, tint, u1, v0}, {0, 48, tint, u0, v1}, {32, 48, tint, u1, v1}};
        const int idx[6] = {0, 1, 2, 2, 1, 3};
        backend->beginFrame(ground);
        backend->drawTriangles(tex, quad, 4, idx, 6, BlendMode::Normal);
        backend->endFrame();
        const Image shot = frame();
        for (int y = 0; y < 48; y += 5)
          for (int x = 0; x < 32; x += 3) {
            const Color4B t = picture.pixelAt(flips & 1 ? 31 - x : x, flips & 2 ? 47 - y : y);
            // RGB565 stores no alpha, so there the tint's alpha counts alone. For an RGBA texel at
            // x = 9 (red 72, alpha 136) under the second tint, a is 0.314 and red becomes 56.5 *
            // 0.314 + 30 * 0.686 = 38.3, stored as 38.
            const float a = (opaque ? 1.f : t.a / 255.f) * tint.a / 255.f;
            auto mix = [&](int texel, int tintc, int back) {
              return static_cast<uint8_t>(texel * tintc / 255.f * a + back * (1 - a) + 0.5f);
            };
            const Color4B want(mix(t.r, tint.r, ground.r), mix(t.g, tint.g, ground.g),
                               mix(t.b, tint.b, ground.b), 255);
            // The picture fills the bottom 48 of 96 rows, so its row y is frame row 48 + y. RGB565
            // needs the wider tolerance: cutting a channel to 5 bits can take up to 7 levels.
            expectNear(shot.pixelAt(x, 96 - 48 + y), want, opaque ? 9 : 3);
          }
      }
    }
  }
}

TEST_F(SdlOffscreen, ForgetsDestroyedTexturesAndSkipsDrawsWithThem) {
  const TextureHandle tex =
      backend->createTexture(solid(1, 1, Color4B(255, 0, 0, 255)), PixelFormat::RGBA8888);
  EXPECT_EQ(backend->liveTextureCount(), 1);
  backend->destroyTexture(tex);
  backend->destroyTexture(tex);  // twice is harmless
  EXPECT_EQ(backend->liveTextureCount(), 0);
  EXPECT_EQ(backend->createTexture(Image(), PixelFormat::RGBA8888), 0u);
  backend->beginFrame(Color4B(0, 0, 0, 255));
  // A stale handle must not fall back to the plain fill that texture 0 gets. The rectangle covers
  // the whole frame, so a draw that slipped through would change the sampled pixel.
  drawRect(*backend, tex, Rect(0, 0, 640, 960), Color4B(), BlendMode::Normal);
  backend->endFrame();
  EXPECT_EQ(backend->drawCallsLastFrame(), 0);
  expectNear(frame().pixelAt(30, 30), Color4B(0, 0, 0, 255), 0);
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event windowEvent(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event key(SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat;
  return e;
}

// A frame where one thing moved draws only the pixels it touched (old and new place), and they
// come out exactly as a whole frame draws them; a frame that changed nothing is not shown.
TEST_F(SdlOffscreen, RedrawsOnlyWhatChangedWithTheSamePixelsAsAWholeFrame) {
  // The scenario replaces the fixture's view transform with one point per pixel and relies on the
  // 64 x 96 frame.
  expectPartialFramesMatchWholeFrames(*backend, 0);
}

TEST_F(SdlOffscreen, MouseIsOneFingerOnlyWhileTheLeftButtonIsDown) {
  using T = BackendEvent::Type;
  BackendEvent out;
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 5;
  motion.motion.y = 6;
  EXPECT_FALSE(backend->translateEvent(motion, out)) << "hovering is no touch";
  EXPECT_FALSE(backend->translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), out));
  ASSERT_TRUE(backend->translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), out));
  EXPECT_EQ(out.type, T::TouchDown);
  EXPECT_EQ(out.windowPoint, Vec2(10, 20));
  // The same motion event was refused above: the answer depends on the remembered button, not on
  // the event.
  ASSERT_TRUE(backend->translateEvent(motion, out));
  EXPECT_EQ(out.type, T::TouchMove);
  EXPECT_EQ(out.windowPoint, Vec2(5, 6));
  ASSERT_TRUE(backend->translateEvent(mouseButton(SDL_MOUSEBUTTONUP, 7, 8), out));
  EXPECT_EQ(out.type, T::TouchUp);
  EXPECT_FALSE(backend->translateEvent(mouseButton(SDL_MOUSEBUTTONUP, 7, 8), out)) << "no second lift";
  EXPECT_FALSE(backend->translateEvent(motion, out));
}

TEST_F(SdlOffscreen, TranslatesKeysAndLifecycle) {
  using T = BackendEvent::Type;
  BackendEvent out;
  for (SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_AC_BACK}) {
    ASSERT_TRUE(backend->translateEvent(key(code), out)) << code;
    EXPECT_EQ(out.type, T::BackKey);
  }
  EXPECT_FALSE(backend->translateEvent(key(SDL_SCANCODE_ESCAPE, 1), out)) << "auto-repeat";
  EXPECT_FALSE(backend->translateEvent(key(SDL_SCANCODE_A), out));

  // Lost focus and minimised arrive together: one Background, then one Foreground.
  ASSERT_TRUE(backend->translateEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), out));
  ASSERT_TRUE(backend->translateEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), out));
  EXPECT_EQ(out.type, T::Background);
  EXPECT_FALSE(backend->translateEvent(windowEvent(SDL_WINDOWEVENT_MINIMIZED), out));
  ASSERT_TRUE(backend->translateEvent(windowEvent(SDL_WINDOWEVENT_RESTORED), out));
  EXPECT_EQ(out.type, T::Foreground);
  EXPECT_FALSE(backend->translateEvent(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), out));
  EXPECT_FALSE(backend->translateEvent(mouseButton(SDL_MOUSEBUTTONUP, 1, 1), out))
      << "the touch ended when the game went away";

  ASSERT_TRUE(backend->translateEvent(windowEvent(SDL_WINDOWEVENT_EXPOSED), out));
  EXPECT_EQ(out.type, T::Expose);
  EXPECT_FALSE(backend->translateEvent(key(SDL_SCANCODE_F11), out)) << "the window's own key";
  // The event is built without a size, so 64 x 96 has to come from the backend itself.
  ASSERT_TRUE(backend->translateEvent(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), out));
  EXPECT_EQ(out.type, T::Resize);
  EXPECT_EQ(out.width, 64);
  EXPECT_EQ(out.height, 96);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  ASSERT_TRUE(backend->translateEvent(quit, out));
  EXPECT_EQ(out.type, T::Quit);
}

TEST_F(SdlOffscreen, PollsPushedEvents) {
  SDL_Event e = key(SDL_SCANCODE_ESCAPE);
  ASSERT_EQ(SDL_PushEvent(&e), 1);
  BackendEvent out;
  ASSERT_TRUE(backend->pollEvent(out));
  EXPECT_EQ(out.type, BackendEvent::Type::BackKey);
  EXPECT_FALSE(backend->pollEvent(out));
}

TEST(SdlWindow, OpensATwoByThreeWindowWithASoftwareRendererHeadless) {
  auto backend = SdlBackend::create();
  ASSERT_TRUE(backend);
  // This is an ordinary SDL window, kept off the display by SDL's own offscreen video driver, so
  // the backend does not call itself offscreen. The renderer name below relies on
  // SDL_RENDER_DRIVER, which HeadlessSdl.h sets only when the environment has no value for it.
  EXPECT_FALSE(backend->isOffscreen());
  EXPECT_EQ(backend->rendererName(), "software");
  const Size size = backend->frameSize();
  EXPECT_GT(size.width, 0);
  EXPECT_NEAR(size.height / size.width, 1.5, 0.01);
  // No view transform is set, since clearing the frame needs none.
  backend->beginFrame(Color4B(10, 20, 30, 255));
  backend->endFrame();
  Image shot;
  ASSERT_TRUE(backend->readPixels(shot));
  expectNear(shot.pixelAt(1, 1), Color4B(10, 20, 30, 255), 0);
}

}  // namespace
}  // namespace engine
