// Share bundles (whole or absent, named by the host) and analytics lines (only with a key,
// valid JSON, capped in size, the key never written).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/LogCapture.h"
#include "host/AnalyticsLog.h"
#include "host/ShareBundleWriter.h"
#include "tests/host/HostTempDir.h"

namespace {

namespace fs = std::filesystem;
using host::AnalyticsLog;
using host::ShareBundleWriter;

// Binary mode keeps the bytes as they are; a file that can't be opened gives an empty string,
// which then fails the comparison.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A share of a text (and a picture), nothing more.
ShareBundleWriter::Share message(const std::string& service, const std::string& text,
                                 const std::string& picture = {}) {
  ShareBundleWriter::Share share;
  share.service = service;
  share.text = text;
  share.picturePath = picture;
  return share;
}

TEST(ShareBundleWriterTest, ABundleHoldsThePictureAndItsJsonUnderAHostName) {
  hosttest::TempDir dir;
  const fs::path picture = fs::path(dir.path()) / "pic.jpg";
  std::ofstream(picture, std::ios::binary) << "JPEGBYTES";
  ShareBundleWriter writer(dir.path());
  // A text that looks like a path never names anything.
  ShareBundleWriter::Share result = message("wechat", "../../evil/name", picture.string());
  result.level = 4;
  result.score = 1200;
  result.toTimeline = true;
  ASSERT_TRUE(writer.write(result));
  ASSERT_TRUE(writer.write(message("wall", "second")));
  ASSERT_EQ(writer.written(), (std::vector<std::string>{"share-0001", "share-0002"}));
  const fs::path first = fs::path(dir.path()) / "shares" / "share-0001";
  EXPECT_EQ(readAll(first / "picture.jpg"), "JPEGBYTES");
  const auto info = nlohmann::json::parse(readAll(first / "share.json"));
  EXPECT_EQ(info["text"], "../../evil/name");
  EXPECT_EQ(info["level"], 4);
  EXPECT_EQ(info["score"], 1200);
  EXPECT_EQ(info["service"], "wechat");
  EXPECT_FALSE(fs::exists(fs::path(dir.path()) / "evil"));
  int entries = 0;
  for (const auto& e : fs::directory_iterator(fs::path(dir.path()) / "shares")) entries += !e.path().empty();
  EXPECT_EQ(entries, 2);  // no temporary left behind
}

// A folder nobody may write into (as root, which writes anywhere, a file standing where the
// folder should be), or a picture that is not there: nothing is written and the writer says so.
TEST(ShareBundleWriterTest, AnUnwritableFolderOrAMissingPictureWritesNothing) {
  hosttest::TempDir dir;
  const fs::path shares = fs::path(dir.path()) / "shares";
  const bool root = geteuid() == 0;
  if (root) {
    std::ofstream(shares) << "in the way";
  } else {
    fs::create_directory(shares);
    fs::permissions(shares, fs::perms::owner_read | fs::perms::owner_exec);
  }
  engine::testing::LogCapture log;
  ShareBundleWriter writer(dir.path());
  EXPECT_FALSE(writer.write(message("wechat", "text")));
  EXPECT_TRUE(writer.written().empty());
  EXPECT_EQ(log.countContaining("share: cannot"), 1u);
  fs::remove_all(shares);
  EXPECT_FALSE(writer.write(message("wechat", "text", (fs::path(dir.path()) / "nothing.jpg").string())));
  EXPECT_TRUE(!fs::exists(shares) || fs::is_empty(shares));
}

// A bundle holds what its share carried and nothing else (no level or score a post did not
// carry), and the next name follows the highest without wrapping.
TEST(ShareBundleWriterTest, ABundleKeepsWhatTheShareCarriedAndNamesNeverWrap) {
  hosttest::TempDir dir;
  ShareBundleWriter writer(dir.path());
  ShareBundleWriter::Share wall;
  wall.service = "wall";
  wall.title = "Starveil";
  wall.caption = "Level 3";
  wall.description = "Come play";
  wall.text = "I just scored";
  wall.link = "https://example.org/?id=x";
  ASSERT_TRUE(writer.write(wall));
  const auto info =
      nlohmann::json::parse(readAll(fs::path(dir.path()) / "shares" / "share-0001" / "share.json"));
  EXPECT_EQ(info["title"], "Starveil");
  EXPECT_EQ(info["caption"], "Level 3");
  EXPECT_EQ(info["description"], "Come play");
  EXPECT_EQ(info["text"], "I just scored");
  EXPECT_EQ(info["link"], "https://example.org/?id=x");
  EXPECT_FALSE(info.contains("level"));
  EXPECT_FALSE(info.contains("score"));

  struct Case {
    const char* present;
    const char* next;
  } cases[] = {{"share-2147483647", "share-2147483648"},
               {".share-0041.tmp", "share-0042"},
               {"share-99999999999999999999999", "share-0001"},
               {"share-notanumber", "share-0001"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.present);
    hosttest::TempDir other;
    fs::create_directories(fs::path(other.path()) / "shares" / c.present);
    ShareBundleWriter next(other.path());
    ASSERT_TRUE(next.write(message("wechat", "text")));
    EXPECT_EQ(next.written().back(), c.next);
  }
}

TEST(AnalyticsLogTest, LinesOnlyWithAValidKeyAndNeverTheKey) {
  // 24 hexadecimal digits. The bad keys below each break one side of that: the length, or the
  // digits.
  const std::string key = "0123456789abcdef01234567";
  struct Case {
    const char* name;
    std::string key;
    bool records;
  } cases[] = {{"valid", key, true},
               {"none", "", false},
               {"short", "0123", false},
               {"not hex", std::string(24, 'z'), false}};
  // Each case has its own folder and its own log capture, so a file or a line from one can't count
  // for another.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hosttest::TempDir dir;
    engine::testing::LogCapture log;
    AnalyticsLog analytics(dir.path());
    analytics.start(c.key);
    analytics.record("event", {{"name", "clickshop"}});
    analytics.record("bonus", {{"amount", 5.0}, {"source", 1}});
    // A byte that isn't UTF-8 must still end up as a valid JSON line, which the parse below
    // checks.
    analytics.record("event", {{"name", std::string("bad \xff utf8")}});
    analytics.flush();
    const fs::path file = analytics.path();
    EXPECT_EQ(analytics.isRecording(), c.records);
    // Without a valid key the file isn't even created.
    EXPECT_EQ(fs::exists(file), c.records);
    // The program's own log is searched too, not only the analytics file.
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(key), std::string::npos);
    if (!c.records) continue;
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
      // With exceptions off, a bad line gives a discarded value, so the test can fail with that
      // line's text.
      const auto parsed = nlohmann::json::parse(line, nullptr, false);
      ASSERT_FALSE(parsed.is_discarded()) << line;
      EXPECT_TRUE(parsed.contains("kind"));
      EXPECT_EQ(line.find(key), std::string::npos);
    }
    EXPECT_EQ(lines, 4);  // start + three
  }
}

// The daily award is paid while the first scene is built, before the kit starts: such lines are
// held (so many at most) and written after the start line once the key is valid, else dropped.
TEST(AnalyticsLogTest, LinesBeforeStartWaitForAValidKey) {
  for (const bool valid : {true, false}) {
    SCOPED_TRACE(valid ? "valid key" : "no key");
    hosttest::TempDir dir;
    AnalyticsLog analytics(dir.path());
    analytics.record("bonus", {{"amount", 5.0}, {"source", 1}});
    for (std::size_t i = 0; i < AnalyticsLog::kMaxHeldLines + 10; ++i)
      analytics.record("event", {{"name", "early"}});
    analytics.flush();
    EXPECT_FALSE(fs::exists(analytics.path()));  // nothing before start
    analytics.start(valid ? "0123456789abcdef01234567" : "");
    analytics.record("event", {{"name", "after"}});
    analytics.flush();
    EXPECT_EQ(fs::exists(analytics.path()), valid);
    if (!valid) continue;
    std::vector<nlohmann::json> lines;
    std::ifstream in(analytics.path());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), AnalyticsLog::kMaxHeldLines + 2);
    EXPECT_EQ(lines[0]["kind"], "start");
    EXPECT_EQ(lines[1]["kind"], "bonus");
    EXPECT_EQ(lines[1]["amount"], 5.0);
    EXPECT_EQ(lines.back()["name"], "after");
  }
}

TEST(AnalyticsLogTest, PastOneMegabyteTheFileTurnsIntoTheOneOldFile) {
  hosttest::TempDir dir;
  AnalyticsLog analytics(dir.path());
  // Capital and small hexadecimal digits may be mixed in a key.
  analytics.start("ABCDEF0123456789abcdef01");
  const std::string filler(1000, 'x');
  // 2500 lines of over 1000 bytes make more than 2.5 million, enough to pass one megabyte twice.
  // The second time, the old file has to be replaced, since no ".2" may appear.
  for (int i = 0; i < 2500; ++i) {
    analytics.record("event", {{"name", filler}});
    // Flushing every 100 events writes in batches of about 100 kilobytes, so the limit has to hold
    // for batches as well as single lines.
    if (i % 100 == 0) analytics.flush();
  }
  analytics.flush();
  const fs::path file = analytics.path();
  ASSERT_TRUE(fs::exists(file.string() + ".1"));
  EXPECT_LE(fs::file_size(file), AnalyticsLog::kMaxBytes);
  EXPECT_LE(fs::file_size(file.string() + ".1"), AnalyticsLog::kMaxBytes);
  EXPECT_FALSE(fs::exists(file.string() + ".2"));
}

}  // namespace
