#pragma once

#include <string>

#include "engine/backend/TextRasterizer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextFit.h"

namespace engine {

// A sprite showing a text drawn with a TrueType font (through the font alias table): size in
// points, fill colour, an optional fixed box with alignment and wrapping, drop shadow and stroke.
// The node's colour tints the drawn text as for any sprite. Every change updates the content
// size at once (it is measured, which is cheap) and draws the text on the next frame, so a run of
// setters draws it once. Content size = the drawn picture's size, shadow and stroke included,
// in points. The picture itself is drawn at the window's pixels per point (in sixteenths), so a
// text stays sharp in a large window; it is drawn again when that scale changes.
// A text keeps to its room: a label with a box (dimensions) shrinks its font, down to a floor
// (by default kDefaultSmallestFontShare of its size), until the wrapped lines fit the box;
// one without a box does so when it is given a widest line (setFitting).
class LabelTTF : public Sprite {
 public:
  static LabelTTF* create();
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
  // `dimensions` 0 x 0 fits the text; a width alone wraps into it.
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                          const Size& dimensions, TextHAlignment hAlignment);
  static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                          const Size& dimensions, TextHAlignment hAlignment, TextVAlignment vAlignment);
  ~LabelTTF() override;

  bool init() override;
  bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                      const Size& dimensions = Size(), TextHAlignment hAlignment = TextHAlignment::Center,
                      TextVAlignment vAlignment = TextVAlignment::Top);

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  void setFontName(const std::string& fontName);
  const std::string& getFontName() const { return style_.fontName; }
  // The size wanted; the text is drawn at getDrawnFontSize(), smaller when it must shrink to fit.
  void setFontSize(float size);
  float getFontSize() const { return fontSize_; }
  float getDrawnFontSize() const { return style_.fontSize; }
  // The floor the font may shrink to (points; 0 never shrinks); for a label without a box the
  // widest its line may be, for a box of height 0 the tallest its lines may be (0: no limit).
  void setFitting(float smallestFontSize, float maxWidth = 0, float maxHeight = 0);
  TextFit getFitting() const;
  // Where the lines are drawn, in the node's own space (past the content size when even the
  // smallest font could not fit the box), and how they broke.
  Rect getTextRect() const;
  const TextMetrics& getTextMetrics() const { return metrics_; }
  void setDimensions(const Size& dimensions);
  const Size& getDimensions() const { return style_.dimensions; }
  void setHorizontalAlignment(TextHAlignment alignment);
  TextHAlignment getHorizontalAlignment() const { return style_.hAlignment; }
  void setVerticalAlignment(TextVAlignment alignment);
  TextVAlignment getVerticalAlignment() const { return style_.vAlignment; }
  // The colour of the glyphs themselves (setColor tints on top of it).
  void setFontFillColor(const Color3B& color, bool updateNow = false);
  const Color3B& getFontFillColor() const { return style_.fillColor; }

  // A black drop shadow: `offset` in points (y up, so (3, -3) falls right and down), `opacity`
  // on the 0-255 scale (125 is about half; larger values are clamped), `blur` a radius in points.
  // With `updateNow` the text is drawn at once instead of on the next frame.
  void enableShadow(const Size& offset, float opacity, float blur, bool updateNow = false);
  void disableShadow(bool updateNow = false);
  bool isShadowEnabled() const { return style_.shadow; }
  // An outline of `width` points around every glyph (fractions give a thin soft edge).
  void enableStroke(const Color3B& color, float width, bool updateNow = false);
  void disableStroke(bool updateNow = false);
  bool isStrokeEnabled() const { return style_.stroke; }
  const TextStyle& getTextStyle() const { return style_; }

  // Draws the text now if anything changed since it was last drawn.
  void updateTexture();
  void prepareToDraw() override;

 protected:
  LabelTTF() = default;

 private:
  // Remeasures (content size) and marks the picture for redrawing.
  void changed(bool updateNow = false);

  std::string text_;
  TextStyle style_;  // its font size the one drawn
  float fontSize_ = 12;
  float smallestFontSize_ = -1;  // < 0: the default share of the size
  float maxWidth_ = 0;
  float maxHeight_ = 0;
  TextMetrics metrics_;
  bool dirty_ = true;
  float rasterScale_ = 1;  // pixels per point of the picture drawn last
};

}  // namespace engine
