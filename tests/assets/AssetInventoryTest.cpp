// Every name the game asks for resolves, and every sheet and frame loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/shell/AnimationManager.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/SpriteFrame.h"
#include "engine/resources/SpriteFrameCache.h"
#include "engine/resources/Texture2D.h"
#include "tests/assets/AssetTestSupport.h"

namespace {

// Sets up and drops the resources around each test, so a sheet cached by one test cannot make the
// other pass.
class AssetInventory : public ::testing::Test {
 protected:
  void SetUp() override { assets_test::useBakedResources(); }
  void TearDown() override { assets_test::releaseBakedResources(); }
};

TEST_F(AssetInventory, EveryListedNameResolves) {
  std::vector<std::string> names = assets_test::bakerList("inventory.txt");
  // bakerList() gives an empty list for a file it cannot open, and the loop below would then pass
  // without checking a single name.
  ASSERT_GT(names.size(), 30u) << "tools/baker/inventory.txt is missing or empty";
  for (const std::string& name : assets_test::bakerList("inventory_ui.txt")) names.push_back(name);
  for (const std::string& name : names) {
    EXPECT_FALSE(engine::FileUtils::getInstance()->fullPathForFilename(name).empty()) << name;
  }
}

TEST_F(AssetInventory, SheetsLoadAndHoldEveryFrameTheGameAsksFor) {
  // The sheets go into the cache first, because the frames below are looked up there by name
  // alone.
  for (const char* sheet : AnimationManager::kSheets) {
    EXPECT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet)) << sheet;
  }
  const std::vector<std::string> frames = assets_test::bakerList("frames.txt");
  ASSERT_GT(frames.size(), 80u);
  for (const std::string& name : frames) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    // Stops the test here, as the checks after it dereference the frame.
    ASSERT_NE(frame, nullptr) << name;
    EXPECT_GT(frame->getRect().size.width, 0) << name;
    // A frame must lie inside its sheet, or the sprite would sample outside the picture.
    EXPECT_LE(frame->getRect().getMaxX(), frame->getTexture()->getPixelsWide()) << name;
    // Touching the edge is allowed: a frame starting at 200 and 56 high ends at 256 and fits a
    // sheet 256 high.
    EXPECT_LE(frame->getRect().getMaxY(), frame->getTexture()->getPixelsHigh()) << name;
  }
}

}  // namespace
