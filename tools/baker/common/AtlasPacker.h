#pragma once

#include "tools/baker/BakeContext.h"
#include "tools/baker/common/Canvas.h"

#include <string>
#include <vector>

namespace baker {

// Packs named frames into one sheet (shelf packing, 2 px padding, input sorted so the result
// never depends on the order frames were added) and writes the PNG and the atlas plist.
class AtlasPacker {
 public:
  struct Placed {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
  };

  // The frame name as the game asks for it, e.g. "ball_1.png". A name added twice keeps the last.
  void add(const std::string& frameName, Canvas&& picture);

  // Writes "<dir>/<stem>.png" beside the given plist path, e.g. "image/ball_all.plist".
  bool write(BakeContext& context, const std::string& plistPath, const std::string& usedBy);

  // The layout write() used (valid after write()).
  const std::vector<Placed>& placed() const { return placed_; }
  int sheetWidth() const { return sheetWidth_; }
  int sheetHeight() const { return sheetHeight_; }

  static constexpr int kPadding = 2;

 private:
  struct Entry {
    std::string name;
    Canvas picture;
  };
  void layout();
  std::vector<Entry> entries_;
  std::vector<Placed> placed_;
  int sheetWidth_ = 0;
  int sheetHeight_ = 0;
};

}  // namespace baker
