/*
 * Builds small atlases on disk, a PNG and a plist that names it, and checks what the sprite frame
 * cache makes of them: frames found by name, lists that fail as a whole, and frames dropped when
 * the texture cache lets their texture go. Both caches and FileUtils are shared singletons, so the
 * fixture points file lookup at a fresh folder before a test and destroys the instances after it.
 * Tests write their files under res/, the one search path, and then name them relative to it.
 */
#include "engine/resources/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/backend/Image.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceTestSupport.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/Texture2D.h"
#include "engine/resources/TextureCache.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

// The rect and the offset go in as raw text with no checking, which lets a test pass a malformed
// one, as the bad_rect case does with "garbage".
std::string frameEntry(const std::string& name, const std::string& rect, bool rotated = false,
                       const std::string& offset = "{0,0}", const std::string& source = "") {
  return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
         "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" +
         (rotated ? "<true/>" : "<false/>") + "<key>sourceSize</key><string>" + source + "</string></dict>";
}

// Joins one or more frameEntry results into a whole list. The size is written as 64 by 32 whatever
// the picture measures; the 16 by 16 pictures used below load with it all the same.
std::string atlas(const std::string& frames, const std::string& picture) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" +
         frames +
         "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</"
         "key><string>" +
         picture + "</string><key>size</key><string>{64,32}</string></dict></dict></plist>";
}

class SpriteFrameCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FileUtils::getInstance()->setResourceRoot(dir.path());
    FileUtils::getInstance()->setSearchPaths({"res"});
    frames = SpriteFrameCache::getInstance();
  }
  void TearDown() override {
    // Frames hold textures, so the frame cache is emptied before the texture cache, and the pool
    // is cleared after both to drop references still pending. FileUtils goes last, once no cache
    // is left that could look up a path.
    SpriteFrameCache::destroyInstance();
    TextureCache::destroyInstance();
    AutoreleasePool::instance().clear();
    FileUtils::destroyInstance();
  }

  // As a member it is destroyed after TearDown, so the folder still exists while the caches are
  // being taken down.
  TempDir dir;
  SpriteFrameCache* frames = nullptr;
};

TEST_F(SpriteFrameCacheTest, ReadsFramesWithThePictureBesideTheList) {
  // The picture's name is relative to the list's own folder, not to the search paths.
  dir.png("res/image/ball_all.png", 64, 32);
  dir.png("res/ball_all.png", 8, 8);  // a decoy under the search path root
  dir.write("res/image/ball_all.plist",
            atlas(frameEntry("ball_1.png", "{{0,0},{30,30}}") +
                      frameEntry("ball_2.png", "{{32,0},{20,30}}", true, "{1,-2}", "{34,34}"),
                  "ball_all.png"));

  ASSERT_TRUE(frames->addSpriteFramesWithFile("image/ball_all.plist"));
  SpriteFrame* one = frames->spriteFrameByName("ball_1.png");
  SpriteFrame* two = frames->spriteFrameByName("ball_2.png");
  ASSERT_TRUE(one && two);
  // The picture beside the list is 64 wide and the decoy 8, so a lookup that went through the
  // search path would show up here as 8.
  EXPECT_EQ(one->getTexture()->getPixelsWide(), 64);
  EXPECT_EQ(one->getTexture(), two->getTexture());
  EXPECT_EQ(one->getRect(), Rect(0, 0, 30, 30));
  EXPECT_FALSE(one->isRotated());
  EXPECT_EQ(one->getOriginalSize(), Size(30, 30));  // untrimmed when no source size is given
  // The rect comes back just as the list gives it, 20 by 30. Rotation is reported by the flag
  // alone and does not swap width and height.
  EXPECT_EQ(two->getRect(), Rect(32, 0, 20, 30));
  EXPECT_TRUE(two->isRotated());
  EXPECT_EQ(two->getOffset(), Vec2(1, -2));
  EXPECT_EQ(two->getOriginalSize(), Size(34, 34));
  EXPECT_TRUE(frames->isSpriteFramesWithFileLoaded("image/ball_all.plist"));
  EXPECT_EQ(frames->spriteFrameByName("ball_9.png"), nullptr);

  // Loading it again adds nothing; removing the frames lets the texture go.
  EXPECT_TRUE(frames->addSpriteFramesWithFile("image/ball_all.plist"));
  EXPECT_EQ(frames->frameCount(), 2u);
  frames->removeSpriteFrames();
  EXPECT_EQ(frames->spriteFrameByName("ball_1.png"), nullptr);
  EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("image/ball_all.plist"));
}

TEST_F(SpriteFrameCacheTest, FramesFromSeveralAtlasesAreFoundByName) {
  dir.png("res/effect/line.png", 16, 16);
  dir.png("res/effect/fire.png", 16, 16);
  dir.write("res/effect/line.plist", atlas(frameEntry("line1.png", "{{0,0},{8,8}}"), "line.png"));
  dir.write("res/effect/fire.plist", atlas(frameEntry("fire_1.png", "{{8,8},{8,8}}"), "fire.png"));
  ASSERT_TRUE(frames->addSpriteFramesWithFile("effect/line.plist"));
  ASSERT_TRUE(frames->addSpriteFramesWithFile("effect/fire.plist"));
  ASSERT_TRUE(frames->spriteFrameByName("line1.png") && frames->spriteFrameByName("fire_1.png"));
  // The two pictures have the same size and colour, so the textures are told apart by pointer.
  EXPECT_NE(frames->spriteFrameByName("line1.png")->getTexture(),
            frames->spriteFrameByName("fire_1.png")->getTexture());
}

TEST_F(SpriteFrameCacheTest, BadAtlasesAddNothingAndLogOneLineNamingTheFile) {
  dir.png("res/ok.png", 16, 16);
  dir.write("res/broken_picture.png", "junk");
  const std::pair<const char*, std::string> cases[] = {
      {"absent.plist", ""},
      {"malformed.plist", "<plist><dict><key>frames</key>"},
      {"no_frames.plist", "<plist version=\"1.0\"><dict><key>metadata</key><dict/></dict></plist>"},
      {"missing_picture.plist", atlas(frameEntry("a.png", "{{0,0},{4,4}}"), "nowhere.png")},
      {"bad_rect.plist",
       atlas(frameEntry("b.png", "{{0,0},{4,4}}") + frameEntry("c.png", "garbage"), "ok.png")},
  };
  for (const auto& [name, contents] : cases) {
    SCOPED_TRACE(name);
    // The absent case has no contents, so no file is made for it and the load meets a path that
    // does not exist.
    if (!contents.empty()) dir.write(std::string("res/") + name, contents);
    // Made anew in each pass, so the counts below cover this one load and not the cases before it.
    LogCapture log;
    EXPECT_FALSE(frames->addSpriteFramesWithFile(name));
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(log.countContaining(name), 1u);
  }
  EXPECT_EQ(frames->frameCount(), 0u);  // the bad rect left its good sibling out too

  // This case stays out of the table because its log line must name the picture rather than the
  // list. The list itself parses; it is the junk in the PNG that fails. Compare missing_picture,
  // where the line names the list.
  dir.write("res/broken.plist", atlas(frameEntry("d.png", "{{0,0},{4,4}}"), "broken_picture.png"));
  LogCapture log;
  EXPECT_FALSE(frames->addSpriteFramesWithFile("broken.plist"));
  EXPECT_EQ(log.count(), 1u);
  EXPECT_EQ(log.countContaining("broken_picture.png"), 1u);
}

// The frame cache follows the texture cache: a texture let go (removed, or replaced under its
// key) takes its frames along, so a later load puts frames and batch nodes on one texture again;
// a texture kept keeps them.
TEST_F(SpriteFrameCacheTest, FramesGoWithTheTexturesTheTextureCacheLetsGo) {
  dir.png("res/image/ball_all.png", 64, 32);
  dir.png("res/effect/line.png", 16, 16);
  dir.write("res/image/ball_all.plist", atlas(frameEntry("ball_1.png", "{{0,0},{30,30}}"), "ball_all.png"));
  dir.write("res/effect/line.plist", atlas(frameEntry("line1.png", "{{0,0},{8,8}}"), "line.png"));
  TextureCache* textures = TextureCache::getInstance();
  // The ways a texture can leave the texture cache. The lambdas look the texture up when they run,
  // not here, because each pass of the loop loads a new one.
  const std::pair<const char*, std::function<void()>> removals[] = {
      {"removeAllTextures", [&] { textures->removeAllTextures(); }},
      {"removeTexture", [&] { textures->removeTexture(textures->textureForKey("image/ball_all.png")); }},
      {"removeTextureForKey", [&] { textures->removeTextureForKey("image/ball_all.png"); }},
      {"replaced under its key",
       [&] {
         // Storing under the file's full path hits the key the file was loaded under, which is
         // what makes this a replacement and not a second entry. The size stays 64 by 32, but the
         // width check below reads the old texture, which `held` keeps.
         Image pixels;
         pixels.initWithColor(64, 32, {0, 0, 0, 255});
         textures->addImage(pixels, FileUtils::getInstance()->fullPathForFilename("image/ball_all.png"));
       }},
  };
  for (const auto& [name, remove] : removals) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(frames->addSpriteFramesWithFile("image/ball_all.plist"));
    ASSERT_TRUE(frames->addSpriteFramesWithFile("effect/line.plist"));
    RefPtr<SpriteFrame> held(frames->spriteFrameByName("ball_1.png"));  // a sprite still showing it
    remove();
    EXPECT_EQ(frames->spriteFrameByName("ball_1.png"), nullptr);
    EXPECT_FALSE(frames->isSpriteFramesWithFileLoaded("image/ball_all.plist"));
    // Removing all textures takes line.png too. The other three removals touch ball_all.png alone,
    // so line1.png has to survive them.
    const bool all = std::string(name) == "removeAllTextures";
    EXPECT_EQ(frames->spriteFrameByName("line1.png") != nullptr, !all);
    EXPECT_EQ(held->getTexture()->getPixelsWide(), 64);  // what is on screen keeps its texture

    ASSERT_TRUE(frames->addSpriteFramesWithFile("image/ball_all.plist"));
    SpriteFrame* again = frames->spriteFrameByName("ball_1.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getTexture(), textures->textureForKey("image/ball_all.png"));
    // `held` keeps the old texture alive, so the new one cannot land on the same address and
    // comparing the pointers is meaningful.
    EXPECT_NE(again->getTexture(), held->getTexture());
    // Both caches are emptied so that the next pass loads from disk again instead of finding
    // leftovers.
    frames->removeSpriteFrames();
    textures->removeAllTextures();
  }

  // Unused textures go, an atlas with cached frames is in use and keeps them.
  ASSERT_TRUE(frames->addSpriteFramesWithFile("image/ball_all.plist"));
  dir.png("res/loose.png", 4, 4);
  ASSERT_NE(textures->addImage("loose.png"), nullptr);
  // A pending autorelease still counts as a reference, so without this step loose.png could look
  // as if it were in use and be kept.
  AutoreleasePool::instance().clear();
  textures->removeUnusedTextures();
  EXPECT_EQ(textures->textureForKey("loose.png"), nullptr);
  ASSERT_NE(frames->spriteFrameByName("ball_1.png"), nullptr);
  EXPECT_EQ(frames->spriteFrameByName("ball_1.png")->getTexture(),
            textures->textureForKey("image/ball_all.png"));
}

}  // namespace
}  // namespace engine
