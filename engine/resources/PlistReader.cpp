/*
 * Turns property-list XML into Value trees. The file readers load the bytes and reach parse(),
 * which lets tinyxml2 build the document, steps past an outer plist element and hands the value
 * inside to a Converter. The Converter recurses through dictionaries and arrays and records the
 * first error as text. That error stops the loops at each level, so parse() logs one line and
 * returns a null Value instead of a half-built tree. The map and vector readers then check the
 * root's type before taking its contents.
 */
#include "engine/resources/PlistReader.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/base/FileBytes.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

using tinyxml2::XMLElement;

// Converts one element; on failure fills `error` and returns none.
class Converter {
 public:
  // Picks the conversion by tag name; dict() and array() call back into it for their children, so
  // nesting is followed by recursion.
  Value convert(const XMLElement* e) {
    const char* tag = e->Name();
    if (std::strcmp(tag, "dict") == 0) return dict(e);
    if (std::strcmp(tag, "array") == 0) return array(e);
    // GetText() is null for an element without text, such as a self-closed string, which therefore
    // reads as "". Data stays in its encoded text form.
    if (std::strcmp(tag, "string") == 0 || std::strcmp(tag, "date") == 0 || std::strcmp(tag, "data") == 0) {
      return Value(std::string(e->GetText() ? e->GetText() : ""));
    }
    if (std::strcmp(tag, "integer") == 0) return integer(e);
    if (std::strcmp(tag, "real") == 0) return real(e);
    if (std::strcmp(tag, "true") == 0) return Value(true);
    if (std::strcmp(tag, "false") == 0) return Value(false);
    fail(e, std::string("unknown element <") + tag + ">");
    return Value();
  }

  bool failed() const { return !error.empty(); }
  // Empty means no failure so far; the loops below test it through failed() after each child.
  std::string error;

 private:
  // Keeps the first message, which names the innermost cause and its line in the XML.
  void fail(const XMLElement* e, const std::string& what) {
    if (error.empty()) error = what + " at line " + std::to_string(e->GetLineNum());
  }

  Value dict(const XMLElement* e) {
    ValueMap map;
    // Children come in pairs: key, value, key, value. The body moves `key` onto the value it
    // consumed, so the loop's own step lands on the next key.
    for (const XMLElement* key = e->FirstChildElement(); key && !failed(); key = key->NextSiblingElement()) {
      if (std::strcmp(key->Name(), "key") != 0) {
        fail(key, std::string("<") + key->Name() + "> where a <key> belongs");
        break;
      }
      const XMLElement* value = key->NextSiblingElement();
      if (!value) {
        fail(key, "key without a value");
        break;
      }
      // A repeated key keeps its first place and takes the later value.
      map[key->GetText() ? key->GetText() : ""] = convert(value);
      key = value;
    }
    // A failure in a nested value discards the entries gathered so far, here and in each enclosing
    // container.
    return failed() ? Value() : Value(std::move(map));
  }

  Value array(const XMLElement* e) {
    ValueVector items;
    for (const XMLElement* c = e->FirstChildElement(); c && !failed(); c = c->NextSiblingElement()) {
      items.push_back(convert(c));
    }
    return failed() ? Value() : Value(std::move(items));
  }

  Value integer(const XMLElement* e) {
    const char* text = e->GetText() ? e->GetText() : "";
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so a stale ERANGE would
    // reject a good number.
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    // Text with no digits leaves `end` at the start; "12px" stops at "px" and fails, while "12"
    // followed by a newline passes. ERANGE catches values beyond long long.
    if (end == text || !onlySpace(end) || errno == ERANGE) {
      fail(e, std::string("integer '") + text + "' is not a number");
      return Value();
    }
    // Integers beyond int keep their magnitude as a real.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
      // With a 32-bit int, 3000000000 is above 2147483647 and becomes the real 3000000000.0.
      return Value(static_cast<double>(v));
    }
    return Value(static_cast<int>(v));
  }

  Value real(const XMLElement* e) {
    const char* text = e->GetText() ? e->GetText() : "";
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // strtod also accepts "inf" and "nan", and turns "1e999" into infinity; the finite test
    // refuses all three.
    if (end == text || !onlySpace(end) || !std::isfinite(v)) {
      fail(e, std::string("real '") + text + "' is not a finite number");
      return Value();
    }
    return Value(v);
  }

  static bool onlySpace(const char* s) {
    while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r') ++s;
    return *s == '\0';
  }
};

}  // namespace

// The elements belong to `doc` and die with it on return; the Converter copies their text into
// strings, so the result does not depend on the document.
Value PlistReader::parse(const std::string& xml, const std::string& name) {
  tinyxml2::XMLDocument doc;
  if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    logError("property list " + name + ": malformed XML (" + (doc.ErrorStr() ? doc.ErrorStr() : "?") + ")");
    return Value();
  }
  const XMLElement* root = doc.RootElement();
  // The usual form wraps the value in <plist>; a bare <dict> or <array> is accepted too.
  if (root && std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
  if (!root) {
    logError("property list " + name + ": no value inside <plist>");
    return Value();
  }
  Converter converter;
  Value value = converter.convert(root);
  if (converter.failed()) {
    logError("property list " + name + ": " + converter.error);
    return Value();
  }
  return value;
}

ValueMap PlistReader::readMapFromString(const std::string& xml, const std::string& name) {
  Value root = parse(xml, name);
  // parse() has already logged the reason for a null root, so a second line is not added here.
  if (root.isNull()) return {};
  if (root.getType() != Value::Type::Map) {
    logError("property list " + name + ": the root is not a dictionary");
    return {};
  }
  return std::move(root.asValueMap());
}

ValueMap PlistReader::readMapFromFile(const std::string& fullPath) {
  std::string xml;
  if (!readFileBytes(fullPath, xml)) {
    logError("property list " + fullPath + ": cannot open the file");
    return {};
  }
  // The path doubles as the label in later log lines.
  return readMapFromString(xml, fullPath);
}

ValueVector PlistReader::readVectorFromFile(const std::string& fullPath) {
  std::string xml;
  if (!readFileBytes(fullPath, xml)) {
    logError("property list " + fullPath + ": cannot open the file");
    return {};
  }
  Value root = parse(xml, fullPath);
  if (root.isNull()) return {};
  if (root.getType() != Value::Type::Vector) {
    logError("property list " + fullPath + ": the root is not an array");
    return {};
  }
  return std::move(root.asValueVector());
}

}  // namespace engine
