#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class XmlDocument;

// An element of an XmlDocument. Its calls are tinyxml2's element calls of the same names, so code
// written against tinyxml2's elements reads these unchanged. Strings live as long as the document.
class XmlElement {
 public:
  const char* Name() const { return name_; }
  const char* Value() const { return name_; }
  // The value of the first attribute of that name, or null.
  const char* Attribute(const char* name) const;
  // The text when the element's first child other than comments is text (all of it, blanks
  // included), else null.
  const char* GetText() const { return text_; }
  // Child and sibling elements, the first (or last) of that name when one is given.
  const XmlElement* FirstChildElement(const char* name = nullptr) const;
  const XmlElement* LastChildElement(const char* name = nullptr) const;
  const XmlElement* NextSiblingElement(const char* name = nullptr) const;
  // The line of its start tag, counted from 1.
  int GetLineNum() const { return line_; }
  // Its attributes in the order written: name and value.
  std::size_t attributeCount() const { return attributeCount_; }
  std::pair<const char*, const char*> attribute(std::size_t i) const;

 private:
  friend class XmlDocument;
  static constexpr int32_t kNone = -1;

  const XmlDocument* doc_ = nullptr;
  const char* name_ = "";
  const char* text_ = nullptr;
  uint32_t firstAttribute_ = 0, attributeCount_ = 0;
  int32_t firstChild_ = kNone, lastChild_ = kNone, nextSibling_ = kNone;
  int line_ = 0;
};

// An XML text read into elements, their attributes and their leading text (comments, the
// declaration and text between child elements are not kept), with tinyxml2's reading of it:
// the same elements, attributes, texts and line numbers, the same refusals. Plain files (no
// entities, CDATA, DOCTYPE, carriage returns or byte-order mark: what our tools write) are read
// in one pass by the reader here, several times faster than tinyxml2 builds its tree; anything
// else, or anything the pass does not accept, is read by tinyxml2 itself and taken from its tree.
class XmlDocument {
 public:
  // False when the text is not XML tinyxml2 would read (ErrorStr() then says why). With
  // `libraryOnly` tinyxml2 reads it whatever it holds (tests compare the two readings).
  bool parse(const char* text, std::size_t length, bool libraryOnly = false);
  // The first element of the document, or null.
  const XmlElement* RootElement() const { return elements_.empty() ? nullptr : &elements_[root_]; }
  const char* ErrorStr() const { return error_.c_str(); }
  // Whether the last parse was the one-pass reading (tests, benchmarks).
  bool readInOnePass() const { return onePass_; }

 private:
  friend class XmlElement;
  // The one pass; false (and nothing kept) where it does not accept the text.
  bool readPlain();
  bool readWithLibrary(const char* text, std::size_t length);
  void clear();

  std::string buffer_;  // the text, with a NUL written after every name, value and text
  std::vector<XmlElement> elements_;
  std::vector<std::pair<const char*, const char*>> attributes_;
  std::deque<std::string> owned_;  // strings taken from tinyxml2's tree (they never move)
  int32_t root_ = 0;
  std::string error_;
  bool onePass_ = false;
};

}  // namespace engine
