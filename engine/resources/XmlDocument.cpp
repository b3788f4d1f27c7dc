/*
 * Reads XML into flat arrays of elements and attributes linked by index, which the lookups walk by
 * sibling chain. parse() first tries readPlain(), which scans a private copy once and points
 * names, texts and values straight into it. Whatever that pass declines goes to readWithLibrary(),
 * which parses the caller's text with tinyxml2 and copies the strings out. A false from
 * readPlain() therefore means only "hand it over", and error_ is filled by the library pass alone.
 * Strings handed out last until the next clear() or parse().
 */
#include "engine/resources/XmlDocument.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstring>

namespace engine {

namespace {

// tinyxml2 refuses deeper nesting; the one pass hands such a text over rather than decide.
constexpr std::size_t kMaxDepth = 500;

// tinyxml2's character classes (isspace, isalpha and isdigit of the C locale; any byte of a
// UTF-8 sequence starts or continues a name).
bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isNameStart(unsigned char c) {
  // Setting bit 32 folds upper case onto lower: 'A' (65) becomes 97, which is 'a'. The neighbours
  // stay outside: '@' gives 96 and '[' gives 123, one past 'z'.
  return c >= 128 || ((c | 32) >= 'a' && (c | 32) <= 'z') || c == ':' || c == '_';
}
bool isNameChar(unsigned char c) {
  return isNameStart(c) || (c >= '0' && c <= '9') || c == '.' || c == '-';
}

int newlines(const char* from, const char* to) {
  return static_cast<int>(std::count(from, to, '\n'));
}

bool sameName(const char* a, const char* b) {
  // A null wanted name matches every element, which is how the lookups below step through children
  // of whatever name.
  return !b || std::strcmp(a, b) == 0;
}

}  // namespace

const char* XmlElement::Attribute(const char* name) const {
  for (uint32_t i = 0; i < attributeCount_; ++i) {
    // An element's attributes lie side by side in the shared array, so a start and a count are
    // enough to find them.
    const auto& a = doc_->attributes_[firstAttribute_ + i];
    if (std::strcmp(a.first, name) == 0) return a.second;
  }
  return nullptr;
}

std::pair<const char*, const char*> XmlElement::attribute(std::size_t i) const {
  // The index is not checked; it must be below this element's attribute count.
  return doc_->attributes_[firstAttribute_ + i];
}

const XmlElement* XmlElement::FirstChildElement(const char* name) const {
  for (int32_t i = firstChild_; i != kNone; i = doc_->elements_[i].nextSibling_)
    if (sameName(doc_->elements_[i].name_, name)) return &doc_->elements_[i];
  return nullptr;
}

const XmlElement* XmlElement::LastChildElement(const char* name) const {
  // The whole chain is walked, since the last child may have a different name from the one wanted.
  const XmlElement* last = nullptr;
  for (int32_t i = firstChild_; i != kNone; i = doc_->elements_[i].nextSibling_)
    if (sameName(doc_->elements_[i].name_, name)) last = &doc_->elements_[i];
  return last;
}

const XmlElement* XmlElement::NextSiblingElement(const char* name) const {
  for (int32_t i = nextSibling_; i != kNone; i = doc_->elements_[i].nextSibling_)
    if (sameName(doc_->elements_[i].name_, name)) return &doc_->elements_[i];
  return nullptr;
}

void XmlDocument::clear() {
  buffer_.clear();
  elements_.clear();
  attributes_.clear();
  owned_.clear();
  root_ = 0;
  error_.clear();
  onePass_ = false;
}

bool XmlDocument::parse(const char* text, std::size_t length, bool libraryOnly) {
  clear();
  if (!libraryOnly) {
    // A copy, because the one pass writes NULs into the text it reads.
    buffer_.assign(text, length);
    if (readPlain()) {
      onePass_ = true;
      return true;
    }
    // The declined pass may have left half a tree, and the library pass would append its elements
    // after it.
    clear();
  }
  return readWithLibrary(text, length);
}

bool XmlDocument::readPlain() {
  char* p = buffer_.data();
  // The buffer's own terminating NUL sits at end. It is neither a space nor a name character, so
  // the scanning loops below stop there without testing for the end.
  char* const end = p + buffer_.size();
  const std::size_t n = buffer_.size();
  // What the one pass leaves to tinyxml2: entities, carriage returns (both rewritten there),
  // NUL bytes (where tinyxml2 stops reading) and a byte-order mark.
  if (std::memchr(p, '&', n) || std::memchr(p, '\r', n) || std::memchr(p, '\0', n) ||
      (n > 0 && static_cast<unsigned char>(p[0]) == 0xEF))
    return false;

  // The writing waits because the end of a name or text is often a character the scan still has to
  // test, such as '>', '=' or the next '<'. No string is terminated before the pass succeeds.
  std::vector<char*> ends;           // where a NUL goes once the whole text is read
  std::vector<int32_t> open;         // elements whose end tag is still to come
  std::vector<uint32_t> nameLength;  // per element, until the NULs are written
  std::vector<uint32_t> attrLength;  // per attribute name, the same
  std::vector<char> hasChild;        // per element: a child element or text seen
  elements_.reserve(n / 48);
  ends.reserve(n / 8);
  int line = 1;
  bool beganDocument = false;  // a node other than a declaration at document level
  int32_t lastTop = XmlElement::kNone;

  while (true) {
    char* lt = static_cast<char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
    char* const textEnd = lt ? lt : end;
    const bool text = std::any_of(p, textEnd, [](char c) { return !isSpace(c); });
    if (text) {
      if (open.empty()) return false;  // text beside the root: tinyxml2's call
      const int32_t parent = open.back();
      // Only text that comes before any child element or earlier text is kept, with its
      // surrounding blanks. Text made up of blanks alone never gets here.
      if (!hasChild[parent]) {
        elements_[parent].text_ = p;
        ends.push_back(textEnd);
      }
      hasChild[parent] = 1;
    }
    line += newlines(p, textEnd);
    if (!lt) break;
    p = lt + 1;

    if (*p == '!') {
      // The second test reads p[2] only when p[1] is a dash, so a text that breaks off here is not
      // read past its NUL.
      if (p[1] != '-' || p[2] != '-') return false;  // CDATA, DOCTYPE and the like
      const char* close = std::strstr(p + 3, "-->");
      if (!close) return false;
      line += newlines(p, close);
      // tinyxml2's text of an element skips its comments: they take no child's place.
      if (open.empty()) beganDocument = true;
      p = const_cast<char*>(close) + 3;
      continue;
    }
    if (*p == '?') {
      // A declaration stands only before everything else.
      if (!open.empty() || beganDocument) return false;
      const char* close = std::strstr(p + 1, "?>");
      if (!close) return false;
      line += newlines(p, close);
      p = const_cast<char*>(close) + 2;
      continue;
    }
    if (*p == '/') {
      char* name = p + 1;
      char* q = name;
      if (!isNameStart(static_cast<unsigned char>(*q))) return false;
      while (isNameChar(static_cast<unsigned char>(*q))) ++q;
      const std::size_t length = static_cast<std::size_t>(q - name);
      while (isSpace(*q)) line += *q++ == '\n';
      if (*q != '>' || open.empty()) return false;
      const int32_t closing = open.back();
      // Compared by length and bytes, as the opening name has no NUL behind it yet.
      if (nameLength[closing] != length || std::memcmp(elements_[closing].name_, name, length) != 0)
        return false;
      open.pop_back();
      p = q + 1;
      continue;
    }

    // A start tag.
    if (!isNameStart(static_cast<unsigned char>(*p)) || open.size() >= kMaxDepth) return false;
    const int32_t index = static_cast<int32_t>(elements_.size());
    elements_.emplace_back();
    hasChild.push_back(0);
    XmlElement& element = elements_.back();
    element.doc_ = this;
    element.line_ = line;
    element.name_ = p;
    char* q = p;
    while (isNameChar(static_cast<unsigned char>(*q))) ++q;
    nameLength.push_back(static_cast<uint32_t>(q - p));
    ends.push_back(q);
    element.firstAttribute_ = static_cast<uint32_t>(attributes_.size());
    // Further top-level elements are accepted and chained as siblings of the first, which stays
    // the root.
    if (open.empty()) {
      if (lastTop == XmlElement::kNone)
        root_ = index;
      else
        elements_[lastTop].nextSibling_ = index;
      lastTop = index;
      beganDocument = true;
    } else {
      const int32_t parent = open.back();
      XmlElement& up = elements_[parent];
      // lastChild_ lets a child be appended without walking the chain, so the old last child must
      // be linked before the field is overwritten.
      if (up.firstChild_ == XmlElement::kNone)
        up.firstChild_ = index;
      else
        elements_[up.lastChild_].nextSibling_ = index;
      up.lastChild_ = index;
      hasChild[parent] = 1;
    }
    bool opened = false;
    while (true) {
      while (isSpace(*q)) line += *q++ == '\n';
      if (*q == '>') {
        opened = true;
        ++q;
        break;
      }
      if (*q == '/') {
        if (q[1] != '>') return false;
        q += 2;
        break;
      }
      if (!isNameStart(static_cast<unsigned char>(*q))) return false;
      char* attrName = q;
      while (isNameChar(static_cast<unsigned char>(*q))) ++q;
      const uint32_t attrNameLength = static_cast<uint32_t>(q - attrName);
      char* attrNameEnd = q;
      while (isSpace(*q)) line += *q++ == '\n';
      if (*q != '=') return false;
      ++q;
      while (isSpace(*q)) line += *q++ == '\n';
      if (*q != '"' && *q != '\'') return false;
      char* value = q + 1;
      // Looks for the same quote that opened the value, so the other kind may appear inside. An
      // angle bracket in the value is skipped as well, because the search for the next tag resumes
      // after this one.
      char* valueEnd = static_cast<char*>(std::memchr(value, *q, static_cast<std::size_t>(end - value)));
      if (!valueEnd) return false;
      line += newlines(value, valueEnd);
      // The same name twice: tinyxml2 decides.
      XmlElement& owner = elements_[index];
      for (uint32_t i = 0; i < owner.attributeCount_; ++i) {
        const uint32_t k = owner.firstAttribute_ + i;
        if (attrLength[k] == attrNameLength &&
            std::memcmp(attributes_[k].first, attrName, attrNameLength) == 0)
          return false;
      }
      attributes_.emplace_back(attrName, value);
      attrLength.push_back(attrNameLength);
      ++owner.attributeCount_;
      ends.push_back(attrNameEnd);
      ends.push_back(valueEnd);
      q = valueEnd + 1;
    }
    // A self-closed element is not pushed, as no end tag will follow it.
    if (opened) open.push_back(index);
    p = q;
  }
  // Unclosed elements, or a text without elements, go to tinyxml2, which supplies the error
  // message.
  if (!open.empty() || elements_.empty()) return false;
  for (char* at : ends) *at = '\0';
  return true;
}

bool XmlDocument::readWithLibrary(const char* text, std::size_t length) {
  // This document is local and takes its strings with it, so each one that is kept must be copied.
  tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
  if (doc.Parse(text, length) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
    // A text can parse well and still hold no element, for example just a comment; tinyxml2
    // reports no error then, so a message is supplied here.
    error_ = doc.ErrorID() == tinyxml2::XML_SUCCESS || !doc.ErrorStr() ? "no root element" : doc.ErrorStr();
    return false;
  }
  auto keep = [this](const char* s) -> const char* {
    if (!s) return nullptr;
    // Relies on owned_ leaving its strings in place as it grows, since the returned pointers are
    // stored in elements and attributes.
    owned_.emplace_back(s);
    return owned_.back().c_str();
  };
  // Elements in document order, each linked to its parent's last child or the last top element.
  struct Pending {
    const tinyxml2::XMLElement* source;
    int32_t parent;
  };
  std::vector<Pending> stack;
  int32_t lastTop = XmlElement::kNone;
  // Pushed last to first so they are popped first to last: for A, B, C the stack holds C, B, A
  // with A on top.
  for (const tinyxml2::XMLElement* e = doc.LastChildElement(); e; e = e->PreviousSiblingElement())
    stack.push_back({e, XmlElement::kNone});
  while (!stack.empty()) {
    // Taken by value, because the slot is popped at once and the pushes below may reuse it.
    const Pending next = stack.back();
    stack.pop_back();
    const int32_t index = static_cast<int32_t>(elements_.size());
    elements_.emplace_back();
    XmlElement& element = elements_.back();
    element.doc_ = this;
    element.name_ = keep(next.source->Name());
    element.text_ = keep(next.source->GetText());
    element.line_ = next.source->GetLineNum();
    // All attributes of this element are appended before another element is visited, which keeps
    // them in one unbroken run.
    element.firstAttribute_ = static_cast<uint32_t>(attributes_.size());
    for (const tinyxml2::XMLAttribute* a = next.source->FirstAttribute(); a; a = a->Next()) {
      attributes_.emplace_back(keep(a->Name()), keep(a->Value()));
      ++element.attributeCount_;
    }
    if (next.parent == XmlElement::kNone) {
      if (lastTop == XmlElement::kNone)
        root_ = index;
      else
        elements_[lastTop].nextSibling_ = index;
      lastTop = index;
    } else {
      XmlElement& up = elements_[next.parent];
      if (up.firstChild_ == XmlElement::kNone)
        up.firstChild_ = index;
      else
        elements_[up.lastChild_].nextSibling_ = index;
      up.lastChild_ = index;
    }
    // Children go on top of the waiting siblings, so a whole subtree is stored before the next
    // sibling. The explicit stack also keeps deep nesting off the call stack.
    for (const tinyxml2::XMLElement* c = next.source->LastChildElement(); c; c = c->PreviousSiblingElement())
      stack.push_back({c, index});
  }
  return true;
}

}  // namespace engine
