/*
 * Checks that pictures survive saving and loading, that bad input leaves an image empty, and that
 * raw bytes map to the right pixels. Files live in a temporary folder made by each test that needs
 * one, and captured log lines show how a failure is reported.
 */
#include "engine/backend/Image.h"

#include <gtest/gtest.h>

#include "engine/resources/ResourceTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

TEST(ImageTest, PngRoundTripKeepsStraightAlphaPixels) {
  TempDir dir;
  Image image;
  ASSERT_TRUE(image.initWithColor(3, 2, {0, 0, 0, 0}));
  image.setPixel(0, 0, {255, 0, 0, 255});
  image.setPixel(2, 1, {10, 200, 30, 64});  // half-transparent colour must not be premultiplied
  const std::string path = dir.path() + "/round.png";
  ASSERT_TRUE(image.savePng(path));

  Image loaded;
  ASSERT_TRUE(loaded.initWithImageFile(path));
  EXPECT_EQ(loaded.width(), 3);
  EXPECT_EQ(loaded.height(), 2);
  EXPECT_EQ(loaded.pixelAt(0, 0), Color4B(255, 0, 0, 255));
  // Premultiplied storage would have turned the green 200 into about 50 (200 * 64 / 255).
  EXPECT_EQ(loaded.pixelAt(2, 1), Color4B(10, 200, 30, 64));
  EXPECT_EQ(loaded.pixelAt(1, 0).a, 0);
  EXPECT_EQ(loaded.pixelAt(5, 5), Color4B(0, 0, 0, 0));  // outside reads transparent

  const std::string bytes = testing::readFile(path);
  Image fromBytes;
  ASSERT_TRUE(fromBytes.initWithImageData(std::vector<unsigned char>(bytes.begin(), bytes.end())));
  EXPECT_EQ(fromBytes.pixelAt(2, 1), Color4B(10, 200, 30, 64));
}

TEST(ImageTest, BadPicturesFailWithOneLineNamingTheFile) {
  TempDir dir;
  const std::string garbage = dir.write("garbage.png", "not a picture at all");
  const std::string truncated = dir.png("truncated.png", 16, 16);
  // A PNG signature and header chunk take 8 + 25 = 33 bytes, so the file still starts like a real
  // picture and breaks off afterwards.
  std::filesystem::resize_file(truncated, 40);
  for (const std::string& path : {garbage, truncated, dir.path() + "/missing.png"}) {
    SCOPED_TRACE(path);
    // Created inside the loop so that each path starts with a count of zero.
    LogCapture log;
    Image image;
    EXPECT_FALSE(image.initWithImageFile(path));
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(log.countContaining(path), 1u);
  }
  Image image;
  EXPECT_FALSE(image.initWithImageData(nullptr, 0));
  EXPECT_FALSE(image.initWithRawData(0, 4, nullptr));
}

TEST(ImageTest, RawDataIsCopied) {
  const unsigned char rgba[] = {1, 2, 3, 4, 5, 6, 7, 8};
  Image image;
  ASSERT_TRUE(image.initWithRawData(2, 1, rgba));
  // Two pixels of four bytes each; pixel (1, 0) starts at byte 4.
  EXPECT_EQ(image.dataLength(), 8u);
  EXPECT_EQ(image.pixelAt(1, 0), Color4B(5, 6, 7, 8));
}

}  // namespace
}  // namespace engine
