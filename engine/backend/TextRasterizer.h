#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Image;
struct FontFace;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

// How a text is drawn. Sizes are in points; one point is one pixel of the picture.
struct TextStyle {
  std::string fontName;  // a name of the font alias table, or a font file
  float fontSize = 12;
  Color3B fillColor = Color3B::white();
  // 0 x 0 fits the picture to the text; a width wraps the text into it (a height of 0 then grows
  // with the lines); with both, the picture is exactly that box and the text is aligned inside.
  Size dimensions;
  TextHAlignment hAlignment = TextHAlignment::Left;
  TextVAlignment vAlignment = TextVAlignment::Top;

  bool shadow = false;
  Size shadowOffset;        // points, y up: (3, -3) falls right and down
  float shadowOpacity = 0;  // 0-255
  float shadowBlur = 0;     // radius in points

  bool stroke = false;
  Color3B strokeColor;
  float strokeWidth = 0;  // points around every glyph
};

// Where a laid-out text stands, in points of its picture.
struct TextMetrics {
  Size size;  // of the picture, as rasterize() makes it
  // The lines' own box (glyph cells, without stroke or shadow), x right and y down from the
  // picture's top-left corner; outside the picture where a fixed box is too small for the lines.
  Rect lines;
  int lineCount = 0;
  bool wrapped = false;       // a paragraph was broken into lines by the wrapping width
  bool brokenWord = false;    // a word wider than the wrapping width was broken between its letters
  bool loneLastWord = false;  // a paragraph that wrapped ends on a line of a single word
};

// Draws texts into RGBA8888 pictures with SDL_ttf: fonts through FontAliases (a CJK face whenever
// the text holds CJK characters), word wrapping (long CJK runs break between characters), shadow
// and stroke. Needs no window, so headless and windowed runs measure texts alike. Main thread.
class TextRasterizer {
 public:
  static TextRasterizer& instance();
  ~TextRasterizer();
  TextRasterizer(const TextRasterizer&) = delete;
  TextRasterizer& operator=(const TextRasterizer&) = delete;

  // False (with one log line naming the font) when no font can be opened; `out` is then empty.
  // An empty text with no box gives an empty picture and true.
  bool rasterize(const std::string& text, const TextStyle& style, Image& out);

  // The size rasterize() would give, without drawing a pixel.
  bool measure(const std::string& text, const TextStyle& style, Size& out);
  // The same, with where the lines stand and how they broke.
  bool measure(const std::string& text, const TextStyle& style, TextMetrics& out);

  static bool containsCjk(const std::string& utf8);
  // Drops the open fonts (tests that swap the alias table).
  void closeFonts();

 private:
  // Where every line goes in the picture, shared by measure() and rasterize().
  struct TextLayout {
    TTF_Font* font = nullptr;
    std::vector<std::string> lines;
    std::vector<int> widths;
    std::vector<std::pair<int, int>> origins;  // top-left of each line
    int lineSkip = 0;
    int width = 0, height = 0;
    float strokeWidth = 0;
    bool shadow = false;
    int shadowDx = 0, shadowDy = 0;
    int blur = 0;  // box radius of each of the two blur passes
    int textHeight = 0;
    bool wrapped = false, brokenWord = false, loneLastWord = false;
  };

  TextRasterizer() = default;
  bool layout(const std::string& text, const TextStyle& style, TextLayout& out);
  TTF_Font* openFont(const FontFace& face, int pixelSize);
  // The lines of `text` wrapped at `wrapWidth` (0: only at its line feeds); `out` learns whether
  // a word was broken or a wrapped paragraph left one word alone on its last line.
  void layoutLines(TTF_Font* font, const std::string& text, int wrapWidth, TextLayout& out) const;

  bool ttfReady_ = false;
  std::map<std::string, TTF_Font*> fonts_;
  // Sizes already measured, by text and style: a label measures itself at every change of text,
  // and a score or a clock goes through the same few texts again and again.
  std::map<std::string, TextMetrics> measured_;
  unsigned measuredGeneration_ = 0;  // of the font alias table the sizes were measured with
  std::map<std::string, bool> failed_;
};

}  // namespace engine
