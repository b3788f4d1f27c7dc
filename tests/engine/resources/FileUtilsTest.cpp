/*
 * Checks how file names become full paths and how contents are read back. The fixture points the
 * shared FileUtils at a fresh temporary folder with no search paths; tests write files there and
 * compare lookups with the paths that write returned. A lookup goes through the search paths in
 * order and then the resource root, and a miss gives an empty result.
 */
#include "engine/resources/FileUtils.h"

#include <gtest/gtest.h>

#include "engine/resources/ResourceTestSupport.h"

namespace engine {
namespace {

using testing::TempDir;

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files = FileUtils::getInstance();
    files->setResourceRoot(dir.path());
    files->setSearchPaths({});
  }
  // The instance is shared by the whole process, so it is destroyed to keep this root and these
  // paths out of other tests. The temporary folder is a member and outlives this call.
  void TearDown() override { FileUtils::destroyInstance(); }

  TempDir dir;
  FileUtils* files = nullptr;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheRoot) {
  const std::string inFirst = dir.write("resources/first/shared.txt", "first");
  const std::string inSecond = dir.write("resources/second/shared.txt", "second");
  const std::string onlySecond = dir.write("resources/second/only.txt", "only");
  const std::string atRoot = dir.write("root.txt", "root");

  files->addSearchPath("resources/first");
  files->addSearchPath("resources/second/");
  // The file exists in both folders, so the path returned shows which one was tried first. The
  // trailing slash on the second folder makes no difference.
  EXPECT_EQ(files->fullPathForFilename("shared.txt"), inFirst);
  EXPECT_EQ(files->fullPathForFilename("only.txt"), onlySecond);
  EXPECT_EQ(files->fullPathForFilename("root.txt"), atRoot);
  EXPECT_EQ(files->getStringFromFile("shared.txt"), "first");

  // Reordering takes effect at once, even for names looked up before.
  files->setSearchPaths({"resources/second", "resources/first"});
  EXPECT_EQ(files->fullPathForFilename("shared.txt"), inSecond);
  // This folder is already last in the list; adding it at the front still lets it win.
  files->addSearchPath("resources/first", /*front=*/true);
  EXPECT_EQ(files->fullPathForFilename("shared.txt"), inFirst);
}

TEST_F(FileUtilsTest, ResolvesSubfoldersAbsolutePathsAndMisses) {
  const std::string nested = dir.write("level/levels.xml", "<levels/>");
  const std::string elsewhere = dir.write("other/abs.txt", "abs");
  files->addSearchPath(dir.path() + "/other");  // an absolute search path stands as it is

  EXPECT_EQ(files->fullPathForFilename("level/levels.xml"), nested);
  EXPECT_EQ(files->fullPathForFilename("abs.txt"), elsewhere);
  // A full path to an existing file comes back unchanged.
  EXPECT_EQ(files->fullPathForFilename(nested), nested);
  EXPECT_TRUE(files->isFileExist(nested));

  EXPECT_EQ(files->fullPathForFilename("missing.txt"), "");
  EXPECT_EQ(files->fullPathForFilename(dir.path() + "/missing.txt"), "");
  EXPECT_EQ(files->fullPathForFilename(""), "");
  EXPECT_EQ(files->fullPathForFilename("level"), "");  // a folder is not a file
  EXPECT_FALSE(files->isFileExist("missing.txt"));
  EXPECT_EQ(files->getStringFromFile("missing.txt"), "");
  EXPECT_TRUE(files->getDataFromFile("missing.txt").empty());
}

TEST_F(FileUtilsTest, ForgetsAFileThatWasRemoved) {
  const std::string path = dir.write("gone.txt", "x");
  // This lookup has to succeed first, so that a remembered path would show up as a wrong answer
  // after the removal.
  ASSERT_EQ(files->fullPathForFilename("gone.txt"), path);
  std::filesystem::remove(path);
  EXPECT_EQ(files->fullPathForFilename("gone.txt"), "");
}

TEST_F(FileUtilsTest, ReadsBinaryDataExactly) {
  // The explicit length is needed because the data contains a zero byte, where a plain C string
  // would end.
  const std::string bytes("a\0b\xff", 4);
  dir.write("blob.bin", bytes);
  const std::vector<unsigned char> data = files->getDataFromFile("blob.bin");
  EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
}

TEST(FileUtilsPathTest, DirectoryOf) {
  // The slash is kept so that a file name can be appended directly; with no folder the result is
  // empty and appending still works.
  EXPECT_EQ(FileUtils::directoryOf("/a/b/c.plist"), "/a/b/");
  EXPECT_EQ(FileUtils::directoryOf("image/ball_all.plist"), "image/");
  EXPECT_EQ(FileUtils::directoryOf("bare.plist"), "");
}

}  // namespace
}  // namespace engine
