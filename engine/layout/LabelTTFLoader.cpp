/*
 * Creates a text label for a layout and fills it from the layout's properties. The label's own
 * settings are applied first and the general node properties after them. Each getter is given the
 * label's current value as its default, so for most keys absence leaves the label as it was.
 */
#include "engine/layout/LabelTTFLoader.h"

#include "engine/layout/LayoutProperties.h"
#include "engine/scene/LabelTTF.h"

namespace engine {

namespace {

// An unknown word is warned about and treated like an absent key, so a typing error keeps the
// current alignment.
TextHAlignment hAlignment(const LayoutProperties& props, TextHAlignment fallback) {
  if (!props.has("hAlign")) return fallback;
  const std::string a = props.getString("hAlign");
  if (a == "left") return TextHAlignment::Left;
  if (a == "center") return TextHAlignment::Center;
  if (a == "right") return TextHAlignment::Right;
  props.warn("'hAlign' " + a + " is not left, center or right; ignored");
  return fallback;
}

TextVAlignment vAlignment(const LayoutProperties& props, TextVAlignment fallback) {
  if (!props.has("vAlign")) return fallback;
  const std::string a = props.getString("vAlign");
  if (a == "top") return TextVAlignment::Top;
  if (a == "center") return TextVAlignment::Center;
  if (a == "bottom") return TextVAlignment::Bottom;
  props.warn("'vAlign' " + a + " is not top, center or bottom; ignored");
  return fallback;
}

}  // namespace

LabelTTFLoader* LabelTTFLoader::loader() {
  auto* l = new LabelTTFLoader();
  // The caller must retain the loader to keep it beyond the current autorelease pool.
  l->autorelease();
  return l;
}

Node* LabelTTFLoader::createNode(Node* /*parent*/, LayoutReader* /*reader*/) {
  return LabelTTF::create();
}

void LabelTTFLoader::applyProperties(Node* node, const LayoutProperties& props, LayoutReader* reader) {
  // The text first: it gives the content size that the anchor and the children refer to.
  if (auto* label = dynamic_cast<LabelTTF*>(node)) {
    label->setFontName(props.getString("font", label->getFontName()));
    label->setFontSize(props.getFloat("fontSize", label->getFontSize()));
    label->setDimensions(props.getSize("dimensions", label->getDimensions()));
    label->setHorizontalAlignment(hAlignment(props, label->getHorizontalAlignment()));
    label->setVerticalAlignment(vAlignment(props, label->getVerticalAlignment()));
    // Fitting is touched only if one of its keys is present. With just minFontSize 12 the call is
    // setFitting(12, 0): the size falls back to the current one, the width to 0.
    if (props.has("minFontSize") || props.has("maxWidth"))
      label->setFitting(props.getFloat("minFontSize", label->getFitting().smallestFontSize),
                        props.getFloat("maxWidth", 0));
    label->setString(props.getString("text", label->getString()));
  }
  NodeLoader::applyProperties(node, props, reader);
}

}  // namespace engine
