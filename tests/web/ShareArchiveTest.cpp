/*
 * Checks the zip writer and the share downloads by letting a separate Python process list the
 * archives they produce. Both tests take the finished archive as a string and compare readBack's
 * text with an exact listing, which pins member order, byte counts and short contents at once.
 * python3 has to be on the path: without it the listing comes back empty and the comparisons fail.
 */
#include "apps/web/StoredZip.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "apps/web/ShareDownloads.h"
#include "engine/resources/ResourceTestSupport.h"

namespace {

using engine::testing::LogCapture;
using engine::testing::TempDir;

// Python's zipfile, an independent reader: the names, sizes and contents of every member, one
// "name size text" line each (text for short members only), or "damaged".
std::string readBack(const TempDir& dir, const std::string& archive) {
  const std::string path = dir.write("archive.zip", archive);
  // testzip() reads every member and checks its CRC. The 40-byte limit also keeps binary data away
  // from decode(), and print still puts a space before the empty text, hence the trailing space in
  // expected lines such as "picture.jpg 5000 ".
  const std::string script = dir.write("read.py",
                                       "import sys, zipfile\n"
                                       "z = zipfile.ZipFile(sys.argv[1])\n"
                                       "if z.testzip() is not None: print('damaged'); sys.exit()\n"
                                       "for i in z.infolist():\n"
                                       "    data = z.read(i)\n"
                                       "    print(i.filename, len(data), data.decode() if len(data) < 40 else '')\n");
  std::string out;
  if (FILE* pipe = popen(("python3 '" + script + "' '" + path + "'").c_str(), "r")) {
    char buf[256];
    while (fgets(buf, sizeof buf, pipe)) out += buf;
    pclose(pipe);
  }
  return out;
}

TEST(StoredZipTest, OtherReadersOpenWhatItWrites) {
  EXPECT_EQ(web::StoredZip::crc32("123456789"), 0xCBF43926u);  // the standard check value
  EXPECT_EQ(web::StoredZip::crc32(""), 0u);
  TempDir dir;
  web::StoredZip zip;
  zip.add("share-0001/share.json", "{\"level\": 1}");
  zip.add("share-0001/picture.jpg", std::string(5000, '\xff'));
  zip.add("share-0001/empty", "");
  // Python reads a member name as UTF-8 when the entry's flag says so and as code page 437
  // otherwise, so a missing flag would garble this name.
  zip.add("share-0001/\xe6\x98\x9f.txt", "star");  // UTF-8 names
  std::string archive;
  ASSERT_TRUE(zip.finish(archive));
  EXPECT_EQ(readBack(dir, archive),
            "share-0001/share.json 12 {\"level\": 1}\n"
            "share-0001/picture.jpg 5000 \n"
            "share-0001/empty 0 \n"
            "share-0001/\xe6\x98\x9f.txt 4 star\n");
}

TEST(ShareDownloadsTest, EachWrittenBundleIsOfferedOnceAsOneArchive) {
  TempDir dir;
  dir.write("shares/share-0001/share.json", "{}");
  dir.write("shares/share-0001/picture.jpg", "JPEG");
  dir.write("shares/share-0003/share.json", "{\"n\": 3}");
  std::vector<std::pair<std::string, std::string>> offered;
  auto offer = [&offered](const std::string& name, const std::string& bytes) { offered.emplace_back(name, bytes); };
  web::ShareDownloads downloads;
  LogCapture log;
  // The second bundle is gone (or never whole): said once, and the next is still offered.
  downloads.poll({"share-0001", "share-0002"}, dir.path() + "/shares", offer);
  // The same list again must add neither an offer nor a second message about share-0002.
  downloads.poll({"share-0001", "share-0002"}, dir.path() + "/shares", offer);
  downloads.poll({"share-0001", "share-0002", "share-0003"}, dir.path() + "/shares", offer);
  ASSERT_EQ(offered.size(), 2u);
  EXPECT_EQ(offered[0].first, "starveil-share-0001.zip");
  EXPECT_EQ(offered[1].first, "starveil-share-0003.zip");
  EXPECT_EQ(log.countContaining("share-0002"), 1u);
  // picture.jpg comes first although share.json was written first: members are expected in name
  // order.
  EXPECT_EQ(readBack(dir, offered[0].second), "share-0001/picture.jpg 4 JPEG\nshare-0001/share.json 2 {}\n");
}

}  // namespace
