#pragma once

// The player asked to rate the game: the host opens the game's store page, and the rating
// state moves from "never rated" to "rated, reward pending". From any other state it stays,
// so the 20-egg reward is paid once.
class RatePage {
 public:
  static void open();
  // Whether the host takes the player for a Chinese user (the rate request's language).
  static bool isChineseUser();
};
