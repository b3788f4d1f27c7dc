#pragma once

#include <string>

namespace baker {

// Writes an Apple XML property list, indented, with every text XML-escaped.
// Usage: beginDict(); key("a"); string("b"); endDict(); ... then text().
class PlistWriter {
 public:
  PlistWriter();

  void beginDict();
  void endDict();
  void beginArray();
  void endArray();
  void key(const std::string& name);
  void string(const std::string& value);
  void integer(long long value);
  // Shortest text that reads back as the same double ("0.5", "128", "0.333333").
  void real(double value);
  void boolean(bool value);

  // The finished document (closes the plist element).
  std::string text() const;

  static std::string escape(const std::string& raw);
  static std::string formatReal(double value);

 private:
  void line(const std::string& content);
  std::string out_;
  int depth_ = 0;
};

}  // namespace baker
