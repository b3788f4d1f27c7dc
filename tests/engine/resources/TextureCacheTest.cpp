/*
 * Checks the texture cache against real files in a temporary folder and a null backend that counts
 * live textures and notes their formats. Direct loads return a texture or null at once;
 * asynchronous ones are queued, decoded, and handed to their callbacks only by
 * processAsyncCompletions, in the order of the requests. The tests call waitForAsyncDecodes first
 * so that the outcome does not depend on thread timing. The cache, the file utilities and the
 * default pixel format are global state, which TearDown resets for the next test.
 */
#include "engine/resources/TextureCache.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/backend/null/NullBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceTestSupport.h"
#include "engine/resources/Texture2D.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

// Remembers the pixel format each texture was made with.
class FormatRecordingBackend : public NullBackend {
 public:
  // Overrides the creation call only to note the format under the new handle; the null backend
  // still does the work. Entries stay after a texture is freed, so look up handles of live
  // textures.
  TextureHandle createTexture(const Image& image, PixelFormat format) override {
    const TextureHandle handle = NullBackend::createTexture(image, format);
    formats[handle] = format;
    return handle;
  }
  std::map<TextureHandle, PixelFormat> formats;
};

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<FormatRecordingBackend>();
    backend = owned.get();
    setBackend(std::move(owned));
    // With this root and search path, "ball.png" is found as pics/ball.png inside the temporary
    // folder.
    FileUtils::getInstance()->setResourceRoot(dir.path());
    FileUtils::getInstance()->setSearchPaths({"pics"});
    cache = TextureCache::getInstance();
  }
  void TearDown() override {
    // The cache lets go of its textures first, then the pool drops what is left, and the backend
    // goes last because freeing a texture gives its handle back to it.
    TextureCache::destroyInstance();
    AutoreleasePool::instance().clear();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
    FileUtils::destroyInstance();
    setBackend(nullptr);
  }

  // A member, so the folder outlives TearDown and is removed only when the fixture is destroyed.
  TempDir dir;
  // Owned by setBackend; not to be used after TearDown.
  FormatRecordingBackend* backend = nullptr;
  TextureCache* cache = nullptr;
};

TEST_F(TextureCacheTest, AddImageCachesByFullPath) {
  const std::string full = dir.png("pics/ball.png", 8, 4);
  Texture2D* texture = cache->addImage("ball.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->getPixelsWide(), 8);
  EXPECT_EQ(texture->getContentSize(), Size(8, 4));
  EXPECT_NE(texture->getHandle(), 0u);
  // Entries are stored under the resolved path, so the short name and the full path lead to one
  // texture and the count stays at 1.
  EXPECT_EQ(cache->addImage(full), texture);  // the same file by another name
  EXPECT_EQ(cache->textureForKey("ball.png"), texture);
  EXPECT_EQ(cache->textureForKey(full), texture);
  EXPECT_EQ(cache->textureCount(), 1u);
  EXPECT_EQ(cache->textureForKey("other.png"), nullptr);
}

TEST_F(TextureCacheTest, MissingOrBrokenPicturesGiveNullAndOneLine) {
  // Starts like a PNG but has no valid content, so it is found and then fails in decoding, while
  // absent.png fails at the lookup.
  dir.write("pics/broken.png", "\x89PNG but not really");
  for (const char* name : {"absent.png", "broken.png"}) {
    SCOPED_TRACE(name);
    // A new capture for each name, so the count of 1 applies to that failure alone.
    LogCapture log;
    EXPECT_EQ(cache->addImage(name), nullptr);
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(log.countContaining(name), 1u);
  }
  // Failures leave no entry behind.
  EXPECT_EQ(cache->textureCount(), 0u);
}

TEST_F(TextureCacheTest, DefaultPixelFormatIsHonouredAtCreation) {
  dir.png("pics/bg.png", 4, 4);
  dir.png("pics/icon.png", 4, 4);
  // The default is read when a texture is created, so it can be switched for one picture and
  // switched back without changing that picture.
  Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGB565);
  Texture2D* background = cache->addImage("bg.png");
  Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
  Texture2D* icon = cache->addImage("icon.png");
  ASSERT_TRUE(background && icon);
  EXPECT_EQ(background->getPixelFormat(), PixelFormat::RGB565);
  // Checks what the backend was given as well as what the texture reports, since the two could
  // differ.
  EXPECT_EQ(backend->formats[background->getHandle()], PixelFormat::RGB565);
  EXPECT_EQ(icon->getPixelFormat(), PixelFormat::RGBA8888);
  EXPECT_EQ(backend->formats[icon->getHandle()], PixelFormat::RGBA8888);
}

TEST_F(TextureCacheTest, BackgroundLoadsCompleteOnlyInProcessAsyncCompletions) {
  // Widths are 3, 4 and 5, so a picture delivered to the wrong callback can be told apart.
  for (int i = 1; i <= 3; ++i) dir.png("pics/map_0" + std::to_string(i) + ".png", 2 + i, 2);
  std::vector<std::string> order;
  std::vector<Texture2D*> delivered;
  // The format of the moment of the request counts, even if it changes before the completion.
  Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGB565);
  for (int i = 1; i <= 3; ++i) {
    const std::string name = "map_0" + std::to_string(i) + ".png";
    // name is captured by value because it ends with each pass of the loop, before the callback
    // runs. The two vectors outlive the callbacks and are taken by reference.
    cache->addImageAsync(name, [&order, &delivered, name](Texture2D* t) {
      order.push_back(name);
      delivered.push_back(t);
    });
  }
  Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
  cache->waitForAsyncDecodes();
  EXPECT_TRUE(order.empty());  // decoded, but nothing is delivered off the frame loop
  EXPECT_EQ(cache->textureForKey("map_03.png"), nullptr);
  // A decoded picture still counts as pending until it has been delivered.
  EXPECT_EQ(cache->pendingAsyncCount(), 3u);

  cache->processAsyncCompletions();
  EXPECT_EQ(order, (std::vector<std::string>{"map_01.png", "map_02.png", "map_03.png"}));
  ASSERT_EQ(delivered.size(), 3u);
  EXPECT_EQ(cache->textureForKey("map_03.png"), delivered[2]);
  EXPECT_EQ(delivered[2]->getPixelsWide(), 5);
  // The default has been RGBA8888 again since before delivery, so RGB565 can only come from the
  // time of the request.
  EXPECT_EQ(delivered[0]->getPixelFormat(), PixelFormat::RGB565);
  EXPECT_EQ(cache->pendingAsyncCount(), 0u);
}

TEST_F(TextureCacheTest, FailedBackgroundLoadStillReportsInOrder) {
  dir.png("pics/good.png", 2, 2);
  dir.write("pics/bad.png", "junk");
  std::vector<std::pair<std::string, bool>> results;
  LogCapture log;
  // The two failures come first, so the good picture, although it may be ready earlier, must not
  // overtake them.
  for (const char* name : {"missing.png", "bad.png", "good.png"}) {
    cache->addImageAsync(name, [&results, name](Texture2D* t) { results.emplace_back(name, t != nullptr); });
  }
  cache->waitForAsyncDecodes();
  cache->processAsyncCompletions();
  EXPECT_EQ(results, (std::vector<std::pair<std::string, bool>>{
                         {"missing.png", false}, {"bad.png", false}, {"good.png", true}}));
  // One line for each failure and none for the good picture.
  EXPECT_EQ(log.count(), 2u);
  EXPECT_EQ(log.countContaining("missing.png"), 1u);
  EXPECT_EQ(log.countContaining("bad.png"), 1u);
}

// A program without threads (the browser) decodes in the frame: every request still arrives,
// in order and only through processAsyncCompletions, however many frames that takes.
TEST_F(TextureCacheTest, WithoutBackgroundDecodingTheFramesDecodeInOrder) {
  // A class-wide switch, so it has to be turned on again before this test ends.
  TextureCache::setBackgroundDecoding(false);
  dir.write("pics/bad.png", "junk");
  std::vector<std::string> names{"missing.png", "bad.png"};
  for (int i = 1; i <= 6; ++i) {
    names.push_back("p" + std::to_string(i) + ".png");
    dir.png("pics/" + names.back(), i, 2);
  }
  std::vector<std::pair<std::string, bool>> results, expected;
  LogCapture log;
  for (const std::string& name : names) {
    cache->addImageAsync(name, [&results, name](Texture2D* t) { results.emplace_back(name, t != nullptr); });
    // Only the names p1 to p6 have real pictures behind them, so the first letter tells which
    // loads succeed.
    expected.emplace_back(name, name.front() == 'p');
  }
  EXPECT_TRUE(results.empty());
  // The number of decodes per frame is left open. The limit of 100 turns a request that never
  // completes into a failed comparison instead of a hang.
  for (int frame = 0; frame < 100 && cache->pendingAsyncCount() > 0; ++frame)
    cache->processAsyncCompletions();
  // Restored before the checks, because a failing ASSERT leaves the test early and would keep
  // decoding switched off for later tests.
  TextureCache::setBackgroundDecoding(true);
  EXPECT_EQ(results, expected);
  EXPECT_EQ(log.countContaining("bad.png"), 1u);
  ASSERT_NE(cache->textureForKey("p6.png"), nullptr);
  EXPECT_EQ(cache->textureForKey("p6.png")->getPixelsWide(), 6);
}

TEST_F(TextureCacheTest, CallbackMayEmptyTheCacheAndQueueMore) {
  dir.png("pics/a.png", 2, 2);
  dir.png("pics/b.png", 2, 2);
  int widthSeen = 0;
  bool second = false;
  cache->addImageAsync("a.png", [&](Texture2D* t) {
    // Empties the cache while it is in the middle of delivering, so the texture must be kept alive
    // by something other than its cache entry.
    cache->removeAllTextures();
    widthSeen = t->getPixelsWide();  // still alive for the callback
    cache->addImageAsync("b.png", [&](Texture2D*) { second = true; });
  });
  cache->waitForAsyncDecodes();
  cache->processAsyncCompletions();
  EXPECT_EQ(widthSeen, 2);
  // A request made inside a callback is not delivered by the same processAsyncCompletions call; it
  // takes another one.
  EXPECT_FALSE(second);
  cache->waitForAsyncDecodes();
  cache->processAsyncCompletions();
  EXPECT_TRUE(second);
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsRetainedTexturesAndFreesHandles) {
  dir.png("pics/kept.png", 2, 2);
  dir.png("pics/dropped.png", 2, 2);
  Texture2D* kept = cache->addImage("kept.png");
  cache->addImage("dropped.png");
  kept->retain();  // a sprite holding it
  // Drops any references still waiting in the pool, so that dropped.png is held by the cache alone
  // and counts as unused.
  AutoreleasePool::instance().clear();
  ASSERT_EQ(backend->liveTextureCount(), 2);

  cache->removeUnusedTextures();
  EXPECT_EQ(cache->textureForKey("kept.png"), kept);
  EXPECT_EQ(cache->textureForKey("dropped.png"), nullptr);
  EXPECT_EQ(backend->liveTextureCount(), 1);

  cache->removeAllTextures();
  EXPECT_EQ(cache->textureCount(), 0u);
  // removeAllTextures gives up only the cache's own reference. The live count goes 2, 1, 1 and
  // reaches 0 with the last release, after which kept must not be used.
  EXPECT_EQ(backend->liveTextureCount(), 1);  // the holder still has it
  kept->release();
  EXPECT_EQ(backend->liveTextureCount(), 0);
}

TEST_F(TextureCacheTest, RemoveByKeyOrTextureAndInMemoryImages) {
  dir.png("pics/x.png", 2, 2);
  Image pixels;
  pixels.initWithColor(3, 3, {1, 2, 3, 4});
  // A picture made in memory has no file, so the given key is used for later lookups.
  Texture2D* label = cache->addImage(pixels, "label:hello");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(cache->textureForKey("label:hello"), label);
  cache->removeTexture(label);
  EXPECT_EQ(cache->textureForKey("label:hello"), nullptr);

  ASSERT_NE(cache->addImage("x.png"), nullptr);
  // Removal takes the short name too and resolves it to the same entry as addImage did.
  cache->removeTextureForKey("x.png");
  EXPECT_EQ(cache->textureForKey("x.png"), nullptr);
}

}  // namespace
}  // namespace engine
