/*
 * Checks that a caller cannot tell the one-pass XML reading from the one forced through tinyxml2.
 * A table of small texts goes through both: acceptance is compared first, then, for accepted
 * texts, the element trees as describeXml writes them out. Each row also pins which way the
 * default parse went, so a text that changes path fails even when its tree is right. A second test
 * does the same with the real level file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/resources/XmlDocument.h"
#include "tests/engine/resources/XmlTreeText.h"

namespace engine {
namespace {

// Every text is read twice, by the one pass (where it takes it) and by tinyxml2 alone: both
// readings accept or refuse it alike and, accepted, see the same elements. The cases are what
// the one pass reads itself (plain files) and what it must hand over (entities, CDATA, ...).
TEST(XmlDocumentTest, ReadsAsTinyxml2DoesWhetherInOnePassOrNot) {
  struct Case {
    const char* what;
    // A std::string and not a plain pointer, because parse gets the size separately and one case
    // holds a NUL that would cut a C string short.
    std::string xml;
    // Whether the default parse must finish without handing over. Refused texts have false here
    // too.
    bool onePass;
    bool accepted;
  };
  // 600 opening and 600 closing tags are balanced, so depth alone can be the reason for the
  // refusal.
  std::string nested;
  for (int i = 0; i < 600; ++i) nested += "<n>";
  for (int i = 0; i < 600; ++i) nested += "</n>";
  const Case cases[] = {
      {"a plain file",
       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- levels\n  of a sign -->\n<levels>\n"
       "  <group levelName=\"baiyang\">\n    <level>\n      <levelNum>1</levelNum>\n"
       "      <dropRange minValue='150' maxValue = \"490\"/>\n      <balls><ball x=\"1\" y=\"2\"/></balls>\n"
       "    </level>\n  </group>\n</levels>\n",
       true, true},
      {"a comment before the text", "<a><!--c-->1<b/></a>", true, true},
      {"text then elements then text", "<a> 12 <b/>tail<c/></a>", true, true},
      {"blanks only", "<a>  \n\t </a>", true, true},
      {"attributes without a blank between", "<a x=\"1\"y='2'/>", true, true},
      {"a value over two lines, and lines after it", "<r>\n<a x=\"1\n2\"/>\n<b/>\n</r>", true, true},
      {"two top elements", "<a/>\n<b>t</b>", true, true},
      {"a UTF-8 name and text", "<caf\xc3\xa9 n\xc3\xa9=\"\xe2\x98\x85\">\xe6\x98\x9f</caf\xc3\xa9>", true,
       true},
      {"a close tag with blanks", "<a>1</a  >", true, true},
      {"two declarations", "<?xml version=\"1.0\"?><?other?><a/>", true, true},
      {"entities", "<a n=\"&quot;x&quot;\">&lt;1&#x41;&amp;</a>", false, true},
      {"an unknown entity", "<a>&nope;</a>", false, true},
      {"CDATA", "<a><![CDATA[<x>]]></a>", false, true},
      {"a DOCTYPE", "<!DOCTYPE levels><levels/>", false, true},
      {"a byte-order mark", "\xef\xbb\xbf<a>1</a>", false, true},
      {"carriage returns", "<a>\r\n1\r\n</a>\r\n<b x=\"1\r2\"/>", false, true},
      {"a blank after <", "< a>1</a>", false, true},
      {"the same attribute twice", "<a x=\"1\" x=\"2\"/>", false, false},
      {"a declaration after an element", "<a/><?xml version=\"1.0\"?>", false, false},
      {"text beside the root", "x<a/>", false, true},
      {"mismatched tags", "<a><b></a></b>", false, false},
      {"an unclosed element", "<a><b/>", false, false},
      {"a stray end tag", "</a>", false, false},
      {"nothing", "", false, false},
      {"only a comment", "<!-- -->", false, false},
      {"an unquoted value", "<a x=1/>", false, false},
      {"an unclosed comment", "<a><!-- x</a>", false, false},
      {"a NUL inside", std::string("<a>1</a>\0<b>", 12), false, true},
      {"too deep", nested, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New documents for each case, so no tree or error is left over from the case before.
    XmlDocument fast, library;
    const bool fastOk = fast.parse(c.xml.data(), c.xml.size());
    const bool libraryOk = library.parse(c.xml.data(), c.xml.size(), true);
    EXPECT_EQ(fastOk, libraryOk);
    EXPECT_EQ(fastOk, c.accepted);
    EXPECT_EQ(fast.readInOnePass(), c.onePass);
    EXPECT_FALSE(library.readInOnePass());
    // The trees are compared only when both readings succeeded; a refused text is judged by its
    // error.
    if (fastOk && libraryOk) EXPECT_EQ(describeXml(fast), describeXml(library));
    if (!fastOk) EXPECT_STRNE(fast.ErrorStr(), "") << "a refusal says why";
  }
}

TEST(XmlDocumentTest, TheShippedLevelFileIsReadInOnePassAsTinyxml2ReadsIt) {
  // Binary mode keeps the bytes as they are on disk, so that both readings get exactly what the
  // file holds.
  std::ifstream in(std::string(STARVEIL_SOURCE_DIR) + "/resources/level/levels.xml", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  const std::string xml = text.str();
  // Also catches a file that could not be opened: the text is then empty and the test stops here.
  ASSERT_GT(xml.size(), 100000u);
  XmlDocument fast, library;
  ASSERT_TRUE(fast.parse(xml.data(), xml.size()));
  ASSERT_TRUE(library.parse(xml.data(), xml.size(), true));
  EXPECT_TRUE(fast.readInOnePass());
  EXPECT_EQ(describeXml(fast), describeXml(library));
  const XmlElement* level = fast.RootElement()->FirstChildElement("group")->FirstChildElement("level");
  ASSERT_TRUE(level);
  EXPECT_STREQ(level->FirstChildElement("levelNum")->GetText(), "1");
  // First and last being the same element shows that the level has a single levelNum.
  EXPECT_EQ(level->LastChildElement("levelNum"), level->FirstChildElement("levelNum"));
  EXPECT_EQ(level->Attribute("nothing"), nullptr);
}

}  // namespace
}  // namespace engine
