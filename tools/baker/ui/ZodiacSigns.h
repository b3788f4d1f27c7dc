#pragma once

#include <string>
#include <vector>

#include "tools/baker/common/Paint.h"

namespace baker {

// The twelve star signs as the art needs them: file names, glyph, colour, level range and
// constellation (stars in a unit box, y down, joined by lines).
struct ZodiacSign {
  const char* name;         // level group name and picture prefix ("baiyang")
  const char* starPicture;  // map star picture ("start_shuanzi.png": the game's own spelling)
  const char* glyph;        // UTF-8 zodiac symbol
  uint32_t colour;
  int firstLevel;
  int lastLevel;
  std::vector<std::pair<double, double>> stars;
  std::vector<std::pair<int, int>> lines;

  Rgb rgb() const { return paint::hex(colour); }
};

const std::vector<ZodiacSign>& zodiacSigns();

}  // namespace baker
