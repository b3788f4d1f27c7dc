#pragma once

// Where a new ball or goods item drops in: a random x between a level's two drop bounds.
class DropRange {
 public:
  // The bounds are ordered first, so the defaults (640, 0) mean the whole field width and a
  // reversed range is read the right way round; an empty range drops at its one value.
  static int pickX(int minRange, int maxRange);
};
