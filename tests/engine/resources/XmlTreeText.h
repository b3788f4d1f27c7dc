#pragma once

#include <string>

#include "engine/resources/XmlDocument.h"

namespace engine {

// Everything a reader of an XmlDocument sees (names, lines, attributes in order, leading texts,
// the nesting and the top-level siblings), an element a line: two readings compare as strings.
inline void describeXml(const XmlElement* e, int depth, std::string& out) {
  for (; e; e = e->NextSiblingElement()) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += e->Name();
    out += " @" + std::to_string(e->GetLineNum());
    for (std::size_t i = 0; i < e->attributeCount(); ++i) {
      const auto [name, value] = e->attribute(i);
      out += std::string(" ") + name + "=[" + value + "]";
      if (e->Attribute(name) != value && std::string(e->Attribute(name)) != value) out += "(shadowed)";
    }
    if (const char* text = e->GetText()) out += " text=[" + std::string(text) + "]";
    const XmlElement* last = e->LastChildElement();
    if (last) out += std::string(" last=") + last->Name();
    out += "\n";
    describeXml(e->FirstChildElement(), depth + 1, out);
  }
}

inline std::string describeXml(const XmlDocument& doc) {
  std::string out;
  describeXml(doc.RootElement(), 0, out);
  return out;
}

}  // namespace engine
