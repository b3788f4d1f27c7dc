/*
 * Builds the XML as one growing string: the constructor puts in the header, each later call
 * appends an indented line, and the closing plist tag is added only to the returned copy. Nesting
 * depth is the only other state. Callers keep the structure valid by pairing begins with ends and
 * writing a key before each dictionary value.
 */
#include "tools/baker/common/PlistWriter.h"

#include <cmath>
#include <cstdio>

namespace baker {

PlistWriter::PlistWriter() {
  out_ =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      "<plist version=\"1.0\">\n";
}

// Content goes in verbatim, so free text must pass through escape() first.
void PlistWriter::line(const std::string& content) {
  out_.append(static_cast<size_t>(depth_) * 2, ' ');
  out_ += content;
  out_ += '\n';
}

void PlistWriter::beginDict() {
  line("<dict>");
  ++depth_;
}
void PlistWriter::endDict() {
  // Stepping out first lines the closing tag up with its opening one.
  --depth_;
  line("</dict>");
}
void PlistWriter::beginArray() {
  line("<array>");
  ++depth_;
}
void PlistWriter::endArray() {
  --depth_;
  line("</array>");
}
void PlistWriter::key(const std::string& name) {
  line("<key>" + escape(name) + "</key>");
}
void PlistWriter::string(const std::string& value) {
  line("<string>" + escape(value) + "</string>");
}
void PlistWriter::integer(long long value) {
  line("<integer>" + std::to_string(value) + "</integer>");
}
void PlistWriter::real(double value) {
  line("<real>" + formatReal(value) + "</real>");
}
void PlistWriter::boolean(bool value) {
  line(value ? "<true/>" : "<false/>");
}

std::string PlistWriter::text() const {
  return out_ + "</plist>\n";
}

// Works in one pass, so the ampersands it adds are not escaped again; UTF-8 sequences pass through
// unchanged.
std::string PlistWriter::escape(const std::string& raw) {
  std::string out;
  out.reserve(raw.size());
  for (char c : raw) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string PlistWriter::formatReal(double value) {
  if (std::fabs(value) < 5e-7) value = 0.0;  // no "-0"
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.6f", value);
  std::string text = buffer;
  // Trim trailing zeros so the files stay readable: "35.500000" -> "35.5", "128.000000" -> "128".
  while (!text.empty() && text.back() == '0') text.pop_back();
  // The point stops the zero trimming, so "100.000000" becomes "100." and then "100", not "1".
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace baker
