/*
 * Checks how property list XML becomes maps, lists and typed values, and what happens when it is
 * malformed. The plist helper wraps a body in the standard header and root element, so each test
 * states only the part it is about. Strings are parsed directly in the first two tests, files by
 * path in the third, and the last goes through the search paths of FileUtils. Failures show up as
 * an empty result plus one log line naming the file.
 */
#include "engine/resources/PlistReader.h"

#include <gtest/gtest.h>

#include "engine/resources/FileUtils.h"
#include "engine/resources/ResourceTestSupport.h"

namespace engine {
namespace {

using testing::LogCapture;
using testing::TempDir;

// The body goes in unescaped and unchecked, which lets tests pass broken XML; text in it must
// already be escaped, as in a &amp; b.
std::string plist(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">" +
         body + "</plist>";
}

TEST(PlistReaderTest, EveryScalarArrivesAndReadsAsAString) {
  const ValueMap map = PlistReader::readMapFromString(plist(R"(<dict>
      <key>count</key><integer>42</integer>
      <key>negative</key><integer>-3</integer>
      <key>huge</key><integer>5000000000</integer>
      <key>ratio</key><real>0.25</real>
      <key>whole</key><real>128.0</real>
      <key>yes</key><true/>
      <key>no</key><false/>
      <key>name</key><string>a &amp; b</string>
      <key>empty</key><string></string>
      <key>when</key><date>2014-05-01T10:00:00Z</date>
    </dict>)"),
                                                      "scalars.plist");
  // Some entries are less plain than they look: 5000000000 does not fit in 32 bits and must keep
  // all its digits, the real 128.0 prints without a fraction, and the date stays as its text.
  const std::pair<const char*, const char*> expected[] = {
      {"count", "42"},        {"negative", "-3"},
      {"huge", "5000000000"}, {"ratio", "0.25"},
      {"whole", "128"},       {"yes", "true"},
      {"no", "false"},        {"name", "a & b"},
      {"empty", ""},          {"when", "2014-05-01T10:00:00Z"}};
  for (const auto& [key, text] : expected) EXPECT_EQ(map.at(key).asString(), text) << key;
  // Reading as a string does not erase the type: integers and reals are still told apart.
  EXPECT_EQ(map.at("count").getType(), Value::Type::Int);
  EXPECT_EQ(map.at("ratio").getType(), Value::Type::Double);
  EXPECT_EQ(map.at("count").asInt(), 42);
  EXPECT_FLOAT_EQ(map.at("ratio").asFloat(), 0.25f);
  EXPECT_TRUE(map.at("yes").asBool());
}

TEST(PlistReaderTest, NestedCollectionsKeepFileOrder) {
  const ValueMap map = PlistReader::readMapFromString(plist(R"(<dict>
      <key>zulu</key><dict><key>b</key><integer>2</integer><key>a</key><integer>1</integer></dict>
      <key>alpha</key><array><string>x</string><array><integer>7</integer></array><dict/></array>
      <key>mike</key><string>m</string>
    </dict>)"),
                                                      "nested.plist");
  std::vector<std::string> keys;
  for (const auto& e : map) keys.push_back(e.first);
  // Sorted keys would come out as alpha, mike, zulu, so this order can only come from the file.
  // The inner map, with b before a, checks the same one level down.
  EXPECT_EQ(keys, (std::vector<std::string>{"zulu", "alpha", "mike"}));
  EXPECT_EQ(map.at("zulu").asValueMap().begin()->first, "b");
  const ValueVector& list = map.at("alpha").asValueVector();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1].asValueVector().at(0).asInt(), 7);
  // An empty dict is still a map and keeps its place in the list.
  EXPECT_EQ(list[2].getType(), Value::Type::Map);
}

TEST(PlistReaderTest, BadFilesGiveEmptyResultsAndOneLineNamingTheFile) {
  TempDir dir;
  // Several of these are well-formed XML and fail only on plist rules, such as a key with no value
  // or an array where a map is wanted. 12abc must be refused whole, not read as 12. In the
  // truncated case the helper still adds its closing tag, so the dict is left open inside it.
  const std::pair<const char*, std::string> cases[] = {
      {"not_xml.plist", "this is not xml <"},
      {"truncated.plist", plist("<dict><key>a</key><integer>1</integer>")},
      {"unknown_element.plist", plist("<dict><key>a</key><blob>1</blob></dict>")},
      {"key_without_value.plist", plist("<dict><key>a</key></dict>")},
      {"value_without_key.plist", plist("<dict><string>a</string><string>b</string></dict>")},
      {"bad_integer.plist", plist("<dict><key>a</key><integer>12abc</integer></dict>")},
      {"bad_real.plist", plist("<dict><key>a</key><real>fast</real></dict>")},
      {"root_is_array.plist", plist("<array><integer>1</integer></array>")},
      {"empty_plist.plist", plist("")},
      {"empty_file.plist", ""},
  };
  for (const auto& [name, contents] : cases) {
    SCOPED_TRACE(name);
    const std::string path = dir.write(name, contents);
    // Made anew for each case, so the single line counted belongs to this file.
    LogCapture log;
    EXPECT_TRUE(PlistReader::readMapFromFile(path).empty());
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(log.countContaining(name), 1u);
  }
  LogCapture log;
  EXPECT_TRUE(PlistReader::readMapFromFile(dir.path() + "/absent.plist").empty());
  EXPECT_EQ(log.countContaining("absent.plist"), 1u);
}

TEST(PlistReaderTest, FileUtilsReadsListsThroughTheSearchPaths) {
  TempDir dir;
  dir.write("data/list.plist", plist("<array><string>a</string><integer>2</integer></array>"));
  dir.write("data/map.plist", plist("<dict><key>k</key><string>v</string></dict>"));
  FileUtils* files = FileUtils::getInstance();
  files->setResourceRoot(dir.path());
  // A relative search path is taken from the resource root, so this means the data folder inside
  // the temporary one.
  files->setSearchPaths({"data"});
  EXPECT_EQ(files->getValueVectorFromFile("list.plist").size(), 2u);
  EXPECT_EQ(files->getValueMapFromFile("map.plist").at("k").asString(), "v");
  {
    LogCapture log;
    // The name cannot be resolved to a path, yet the log line still carries the name that was
    // asked for.
    EXPECT_TRUE(files->getValueMapFromFile("nowhere.plist").empty());
    EXPECT_EQ(log.count(), 1u);
    EXPECT_EQ(log.countContaining("nowhere.plist"), 1u);
  }
  // The shared instance still points at this test's temporary folder, so it is dropped before the
  // folder object goes out of scope.
  FileUtils::destroyInstance();
}

}  // namespace
}  // namespace engine
