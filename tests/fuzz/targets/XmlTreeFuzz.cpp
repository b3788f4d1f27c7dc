// The XML reader's one pass against tinyxml2 on any bytes: both accept or refuse alike and,
// accepted, see the same elements, attributes, texts and lines.
#include <cstdlib>

#include "engine/resources/XmlDocument.h"
#include "fuzz/FuzzTarget.h"
#include "tests/engine/resources/XmlTreeText.h"

STARVEIL_FUZZ_TARGET(xml_tree) {
  const char* text = reinterpret_cast<const char*>(data);
  engine::XmlDocument fast, library;
  const bool fastOk = fast.parse(text, size);
  const bool libraryOk = library.parse(text, size, true);
  if (fastOk != libraryOk) std::abort();
  if (fastOk && engine::describeXml(fast) != engine::describeXml(library)) std::abort();
  return 0;
}
