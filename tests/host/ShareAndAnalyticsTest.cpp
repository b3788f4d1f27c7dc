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

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(ShareBundleWriterTest, ABundleHoldsThePictureAndItsJsonUnderAHostName) {
  hosttest::TempDir dir;
  const fs::path picture = fs::path(dir.path()) / "pic.jpg";
  std::ofstream(picture, std::ios::binary) << "JPEGBYTES";
  ShareBundleWriter writer(dir.path());
  // A text that looks like a path never names anything.
  ASSERT_TRUE(writer.write({"wechat", "../../evil/name", picture.string(), 4, 1200, true}));
  ASSERT_TRUE(writer.write({"wall", "second", "", 0, 0, false}));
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
  EXPECT_FALSE(writer.write({"wechat", "text", "", 1, 1, false}));
  EXPECT_TRUE(writer.written().empty());
  EXPECT_EQ(log.countContaining("share: cannot"), 1u);
  fs::remove_all(shares);
  EXPECT_FALSE(
      writer.write({"wechat", "text", (fs::path(dir.path()) / "nothing.jpg").string(), 1, 1, false}));
  EXPECT_TRUE(!fs::exists(shares) || fs::is_empty(shares));
}

TEST(AnalyticsLogTest, LinesOnlyWithAValidKeyAndNeverTheKey) {
  const std::string key = "0123456789abcdef01234567";
  struct Case {
    const char* name;
    std::string key;
    bool records;
  } cases[] = {{"valid", key, true},
               {"none", "", false},
               {"short", "0123", false},
               {"not hex", std::string(24, 'z'), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hosttest::TempDir dir;
    engine::testing::LogCapture log;
    AnalyticsLog analytics(dir.path());
    analytics.start(c.key);
    analytics.record("event", {{"name", "clickshop"}});
    analytics.record("bonus", {{"amount", 5.0}, {"source", 1}});
    analytics.record("event", {{"name", std::string("bad \xff utf8")}});
    analytics.flush();
    const fs::path file = analytics.path();
    EXPECT_EQ(analytics.isRecording(), c.records);
    EXPECT_EQ(fs::exists(file), c.records);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find(key), std::string::npos);
    if (!c.records) continue;
    std::ifstream in(file);
    int lines = 0;
    for (std::string line; std::getline(in, line); ++lines) {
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
  analytics.start("ABCDEF0123456789abcdef01");
  const std::string filler(1000, 'x');
  for (int i = 0; i < 2500; ++i) {
    analytics.record("event", {{"name", filler}});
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
