/*
 * Builds one scene that exercises many drawing paths at once, renders a single frame offscreen and
 * compares the pixels with a stored golden picture. The pictures are computed from small colour
 * functions, which paint samples into an Image and texture turns into a Texture2D, so only the
 * fonts come from resource files. The fixture installs an SDL backend before the scene is built,
 * because textures are made through it, and tears down in the opposite order. Changing a number in
 * the scene changes the frame and therefore calls for a new golden.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/backend/FontAliases.h"
#include "engine/backend/Image.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/resources/Texture2D.h"
#include "engine/scene/LabelTTF.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatchNode.h"
#include "tests/engine/GoldenShot.h"
#include "tests/engine/HeadlessSdl.h"

namespace engine {
namespace {

// Rounds to nearest after limiting to 0..255, so 127.5 gives 128 and 300 gives 255. The limit
// comes first because a cast of an out-of-range value would wrap.
uint8_t clampByte(float v) {
  return static_cast<uint8_t>(std::lround(std::fmin(255.f, std::fmax(0.f, v))));
}

// Samples colour at pixel centres, hence the added 0.5: in a 48 wide picture the two middle
// columns give 23.5 and 24.5, equally far from 24, which keeps symmetric shapes symmetric.
Image paint(int w, int h, const std::function<Color4B(float x, float y)>& colour) {
  Image image;
  image.initWithColor(w, h, Color4B(0, 0, 0, 0));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.setPixel(x, y, colour(x + 0.5f, y + 0.5f));
  return image;
}

// A glossy disc with a darker rim, antialiased edge, in a size x size square.
Color4B gem(float x, float y, float size, Color3B base) {
  const float r = size / 2, dx = x - r, dy = y - r, d = std::sqrt(dx * dx + dy * dy);
  // The edge fades over one pixel: with size 32, r is 16 and a sample at distance 15.5 gets
  // coverage 0.5, or alpha 128. Beyond the radius it is 0, which leaves the square's corners
  // transparent.
  const float coverage = std::fmin(1.f, std::fmax(0.f, r - d));
  // Falls from 1 at the centre to 0.55 at the rim.
  const float shade = 1.0f - 0.45f * d / r;
  // A highlight centred up and to the left by 0.35 r, fading to nothing at 0.4 r. It is added as
  // white, so bright bases run past 255 and rely on clampByte.
  const float gloss = std::fmax(0.f, 1 - std::hypot(dx + r * 0.35f, dy + r * 0.35f) / (r * 0.4f));
  return Color4B(clampByte(base.r * shade + 255 * gloss), clampByte(base.g * shade + 255 * gloss),
                 clampByte(base.b * shade + 255 * gloss), clampByte(coverage * 255));
}

Texture2D* texture(const Image& image, PixelFormat format = PixelFormat::RGBA8888) {
  return Texture2D::createWithImage(image, format);
}

// Everything the engine draws in one frame: RGB565 backdrop, nested transforms, a batch with an
// additive cover, a translucent colour layer, styled labels in English and Chinese, a menu.
Scene* buildScene() {
  Scene* scene = Scene::create();

  // 64 x 96 scaled by 10 is exactly the 640 x 960 design size. The gradient stays below 255 in
  // each channel, so no part of it is flattened by clamping.
  Sprite* sky =
      Sprite::createWithTexture(texture(paint(64, 96,
                                              [](float x, float y) {
                                                return Color4B(clampByte(20 + y), clampByte(10 + y * 0.6f),
                                                               clampByte(60 + y * 1.2f + x * 0.3f), 255);
                                              }),
                                        PixelFormat::RGB565));
  sky->setScale(10);
  sky->setPosition(320, 480);
  scene->addChild(sky);

  LayerColor* band = LayerColor::create(Color4B(0, 0, 0, 110), 640, 220);
  band->setPosition(0, 360);
  scene->addChild(band);

  // A turned, scaled parent holding turned, scaled and flipped sprites.
  Texture2D* arrow = texture(paint(48, 48, [](float x, float y) {
    // The head widens by one pixel on each side per row: none at y 0.5, two at 1.5, 46 at 23.5.
    // The shaft below is 14 pixels wide. Edges are hard, so any smoothing in the frame comes from
    // the transforms.
    const bool inHead = y < 24 && std::fabs(x - 24) < y;
    const bool inShaft = y >= 24 && std::fabs(x - 24) < 7;
    return inHead || inShaft ? Color4B(250, 200, 40, 255) : Color4B(0, 0, 0, 0);
  }));
  Node* group = Node::create();
  group->setPosition(180, 700);
  group->setRotation(25);
  group->setScale(1.6f);
  scene->addChild(group);
  const float offsets[3] = {-60, 0, 60};
  for (int i = 0; i < 3; ++i) {
    Sprite* s = Sprite::createWithTexture(arrow);
    s->setPosition(offsets[i], 0);
    // The three sprites share one texture but differ in turn (0, -40, -80 degrees) and x scale
    // (0.6, 0.9, 1.2), all on top of the group's own turn and scale. Only the last is flipped, so
    // a wrong order of combining transforms shows up.
    s->setRotation(-40.f * i);
    s->setScaleX(0.6f + 0.3f * i);
    s->setFlipY(i == 2);
    group->addChild(s);
  }

  // A ball sheet of four colours, batched, one ball with an additive cover on the same sheet.
  const Color3B colours[4] = {{230, 40, 50}, {40, 200, 80}, {50, 110, 240}, {255, 255, 255}};
  // The lambda may capture the local colours by reference because paint has finished calling it
  // before it returns.
  Texture2D* sheet = texture(paint(128, 32, [&](float x, float y) {
    const int cell = static_cast<int>(x) / 32;
    // x is made relative to its cell, so each ball is drawn as if alone: 70.5 lies in cell 2 and
    // becomes 6.5.
    return gem(x - cell * 32, y, 32, colours[cell]);
  }));
  SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet, 60);
  batch->setPosition(460, 520);
  batch->setRotation(-15);
  batch->setScale(1.2f);
  scene->addChild(batch);
  for (int i = 0; i < 6; ++i) {
    // Columns 0 to 2 pick the red, green and blue cells. The white cell is left for the cover
    // below.
    Sprite* ball = Sprite::createWithTexture(sheet, Rect(32.f * (i % 3), 0, 32, 32));
    ball->setPosition(-70 + 45.f * (i % 3), -30 + 60.f * (i / 3));
    ball->setScale(1.0f + 0.15f * i);
    batch->addChild(ball);
    if (i == 4) {
      // The cover uses the white cell at x 96 of the same sheet, so it differs from the balls in
      // blending and not in texture. (16, 16) is the middle of the 32 x 32 ball it is attached to,
      // whose scale of 1.6 it inherits.
      Sprite* cover = Sprite::createWithTexture(sheet, Rect(96, 0, 32, 32));
      cover->setPosition(16, 16);
      cover->setBlendMode(BlendMode::Additive);
      cover->setOpacity(160);
      ball->addChild(cover, 101);
    }
  }

  LabelTTF* english = LabelTTF::create("Ready!", "fonts/Marker Felt.ttf", 60);
  english->setFontFillColor(Color3B(255, 255, 0));
  english->enableShadow(Size(3, -3), 125, 5);
  english->enableStroke(Color3B(255, 139, 116), 0.5f);
  english->setPosition(320, 300);
  scene->addChild(english);

  LabelTTF* chinese = LabelTTF::create("关卡完成!", "fonts/Marker Felt.ttf", 60);
  chinese->setFontFillColor(Color3B(255, 255, 0));
  chinese->enableShadow(Size(3, -3), 125, 5);
  chinese->enableStroke(Color3B(255, 139, 116), 0.5f);
  chinese->setPosition(320, 210);
  chinese->setRotation(-5);
  scene->addChild(chinese);

  LabelTTF* wrapped =
      LabelTTF::create("No more crush starbead! Shake the jar.", "fonts/WhoaNellyNF Medium.ttf", 30,
                       Size(260, 0), TextHAlignment::Center);
  wrapped->setColor(Color3B(154, 200, 255));
  wrapped->setPosition(180, 450);
  scene->addChild(wrapped);

  Image buttonImage = paint(200, 70, [](float x, float y) {
    // Distance to the nearest border. At pixel centres the outermost ring has 0.5, so alpha 128,
    // and the next is already opaque; the rim takes the five rings from 0.5 to 4.5.
    const float edge = std::fmin(std::fmin(x, 200 - x), std::fmin(y, 70 - y));
    const float a = std::fmin(1.f, std::fmax(0.f, edge));
    const bool rim = edge < 5;
    return rim ? Color4B(230, 180, 60, clampByte(a * 255)) : Color4B(60, 30, 110, 235);
  });
  Sprite* normal = Sprite::createWithTexture(texture(buttonImage));
  Sprite* selected = Sprite::createWithTexture(texture(buttonImage));
  selected->setColor(Color3B(180, 180, 180));
  LabelTTF* caption = LabelTTF::create("Play", "fonts/Marker Felt.ttf", 36);
  caption->setPosition(100, 35);
  // The caption hangs on the normal picture only, at the middle of its 200 x 70 area; the selected
  // one has none.
  normal->addChild(caption);
  MenuItemSprite* play = MenuItemSprite::create(normal, selected);
  play->setPosition(320, 100);
  Menu* menu = Menu::createWithItems({play});
  menu->setPosition(0, 0);
  scene->addChild(menu);
  return scene;
}

class GoldenSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FontAliases::instance().loadFile(std::string(STARVEIL_SOURCE_DIR) + "/resources/fonts/aliases.json");
    SdlBackendOptions options;
    options.offscreen = true;
    options.width = 320;
    options.height = 480;
    auto backend = SdlBackend::create(options);
    ASSERT_TRUE(backend);
    // Borrowed pointer, taken before ownership moves to setBackend. It is valid until TearDown
    // installs a null backend.
    sdl = backend.get();
    setBackend(std::move(backend));
    director = Director::getInstance();
    // A 320 pixel wide target for 640 design units halves everything, and 480 pixels then show the
    // full 960 units of height.
    director->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
    // A fixed step keeps anything that depends on time the same on each run.
    director->setFixedDeltaTime(1.f / 60);
    director->setClearColor(Color4B(0, 0, 0, 255));
  }
  void TearDown() override {
    // Textures go before the backend that made them.
    director->reset();
    AutoreleasePool::instance().clear();
    setBackend(nullptr);
    director->setDesignResolutionSize(640, 960, ResolutionPolicy::FixedWidth);
  }
  SdlBackend* sdl = nullptr;
  Director* director = nullptr;
};

TEST_F(GoldenSceneTest, SampleSceneMatchesTheGolden) {
  director->runWithScene(buildScene());
  director->drawScene();
  Image shot;
  ASSERT_TRUE(sdl->readPixels(shot));
  ASSERT_EQ(shot.width(), 320);
  ASSERT_EQ(shot.height(), 480);
  // The batch costs one call for its normal balls: everything else is a call of its own.
  EXPECT_LE(sdl->drawCallsLastFrame(), 16);

  testing::expectMatchesGolden(shot, "sample_scene");
}

}  // namespace
}  // namespace engine
