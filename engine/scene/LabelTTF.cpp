#include "engine/scene/LabelTTF.h"

#include <algorithm>
#include <cmath>

#include "engine/backend/Backend.h"
#include "engine/backend/FontAliases.h"
#include "engine/backend/Image.h"

#include "engine/core/Director.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Texture2D.h"

namespace engine {

namespace {

// The window's pixels per design point, in sixteenths: a window dragged larger draws its texts
// again every few dozen pixels, not at every one.
float outputScale() {
  const float scale = Director::getInstance()->getScaleX();
  if (!(scale > 0) || !std::isfinite(scale)) return 1;
  return std::clamp(std::round(scale * 16) / 16, 1.f / 16, 16.f);
}

// The style with every length in pixels of a picture drawn `scale` pixels a point.
TextStyle scaledStyle(const TextStyle& style, float scale) {
  if (scale == 1) return style;
  TextStyle s = style;
  s.fontSize *= scale;
  s.dimensions = Size(style.dimensions.width * scale, style.dimensions.height * scale);
  s.shadowOffset = Size(style.shadowOffset.width * scale, style.shadowOffset.height * scale);
  s.shadowBlur *= scale;
  s.strokeWidth *= scale;
  return s;
}

// The alias table lives with the game's resources; the first label that finds it loads it.
void loadFontAliasesOnce() {
  FontAliases& aliases = FontAliases::instance();
  if (aliases.isLoaded()) return;
  const std::string path = FileUtils::getInstance()->fullPathForFilename("fonts/aliases.json");
  // Nothing is recorded in this case, so each later label repeats the lookup until the file is
  // found.
  if (path.empty()) return;  // built-in faces only
  aliases.loadFile(path);
}

}  // namespace

LabelTTF* LabelTTF::create() {
  auto* label = new LabelTTF();
  if (!label->init()) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
  return create(text, fontName, fontSize, Size(), TextHAlignment::Center, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment) {
  return create(text, fontName, fontSize, dimensions, hAlignment, TextVAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  auto* label = new LabelTTF();
  if (!label->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment)) {
    delete label;
    return nullptr;
  }
  label->autorelease();
  return label;
}

LabelTTF::~LabelTTF() = default;

// Takes the same path as the full initializer, with no fixed box and the default alignment, so a
// label made this way can be completed with setters alone.
bool LabelTTF::init() {
  return initWithString("", "", 12);
}

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment) {
  if (!Sprite::initWithTexture(nullptr, Rect())) return false;
  loadFontAliasesOnce();
  text_ = text;
  style_ = TextStyle();
  style_.fontName = fontName;
  fontSize_ = fontSize;
  smallestFontSize_ = -1;
  maxWidth_ = 0;
  maxHeight_ = 0;
  style_.dimensions = dimensions;
  style_.hAlignment = hAlignment;
  style_.vAlignment = vAlignment;
  changed();
  return true;
}

void LabelTTF::changed(bool updateNow) {
  dirty_ = true;
  markDrawnChange();
  // A font that cannot be opened has logged itself; the label then stays empty.
  style_.fontSize = fontSize_;
  metrics_ = fitText(text_, style_, getFitting());
  setContentSize(metrics_.size);
  // At once only where frames are drawn: a headless run nobody looks at never needs the picture
  // (it is made when first drawn, as any other change).
  const Backend* backend = currentBackend();
  if (updateNow && (!backend || backend->wantsFrames())) updateTexture();
}

// Setting the same text again costs nothing; the other setters remeasure even when the value is
// unchanged.
void LabelTTF::setString(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  changed();
}

void LabelTTF::setFontName(const std::string& fontName) {
  style_.fontName = fontName;
  changed();
}

void LabelTTF::setFontSize(float size) {
  fontSize_ = size;
  changed();
}

void LabelTTF::setFitting(float smallestFontSize, float maxWidth, float maxHeight) {
  smallestFontSize_ = std::max(0.f, smallestFontSize);
  maxWidth_ = std::max(0.f, maxWidth);
  maxHeight_ = std::max(0.f, maxHeight);
  changed();
}

TextFit LabelTTF::getFitting() const {
  TextFit fit;
  fit.smallestFontSize = smallestFontSize_ >= 0 ? smallestFontSize_ : fontSize_ * kDefaultSmallestFontShare;
  fit.maxWidth = maxWidth_;
  fit.maxHeight = maxHeight_;
  return fit;
}

Rect LabelTTF::getTextRect() const {
  const Rect& lines = metrics_.lines;
  return Rect(lines.getMinX(), metrics_.size.height - lines.getMaxY(), lines.size.width, lines.size.height);
}

void LabelTTF::setDimensions(const Size& dimensions) {
  style_.dimensions = dimensions;
  changed();
}

void LabelTTF::setHorizontalAlignment(TextHAlignment alignment) {
  style_.hAlignment = alignment;
  changed();
}

void LabelTTF::setVerticalAlignment(TextVAlignment alignment) {
  style_.vAlignment = alignment;
  changed();
}

void LabelTTF::setFontFillColor(const Color3B& color, bool updateNow) {
  style_.fillColor = color;
  changed(updateNow);
}

void LabelTTF::enableShadow(const Size& offset, float opacity, float blur, bool updateNow) {
  style_.shadow = true;
  style_.shadowOffset = offset;
  style_.shadowOpacity = opacity;
  style_.shadowBlur = blur;
  changed(updateNow);
}

void LabelTTF::disableShadow(bool updateNow) {
  // Only the flag drops; offset, opacity and blur stay in style_ until enableShadow() overwrites
  // them.
  style_.shadow = false;
  changed(updateNow);
}

void LabelTTF::enableStroke(const Color3B& color, float width, bool updateNow) {
  style_.stroke = true;
  style_.strokeColor = color;
  style_.strokeWidth = width;
  changed(updateNow);
}

void LabelTTF::disableStroke(bool updateNow) {
  style_.stroke = false;
  changed(updateNow);
}

void LabelTTF::prepareToDraw() {
  if (outputScale() != rasterScale_) dirty_ = true;
  updateTexture();
}

void LabelTTF::updateTexture() {
  if (!dirty_) return;
  dirty_ = false;
  const float scale = outputScale();
  rasterScale_ = scale;
  Image image;
  Texture2D* texture = nullptr;
  if (TextRasterizer::instance().rasterize(text_, scaledStyle(style_, scale), image) && !image.empty()) {
    // Text is never a background: it keeps its alpha whatever the default format is.
    texture = Texture2D::createWithImage(image, PixelFormat::RGBA8888);
    if (texture && scale != 1) {
      // The finer picture covers exactly the box measured in points, which the layout keeps
      // (rounding at the larger size may have made it a pixel or two wider or narrower).
      Size measured;
      TextRasterizer::instance().measure(text_, style_, measured);
      texture->setContentSize(measured);
    }
  }
  const Size size = texture ? texture->getContentSize() : Size();
  Sprite::setTexture(texture);
  setTextureRect(Rect(0, 0, size.width, size.height));
}

}  // namespace engine
