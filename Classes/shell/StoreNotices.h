#pragma once

// Tells the player, in a message box, when the store cannot keep what this run changes: once at
// launch when the store cannot be written (saying why: read-only, a full disk, a damaged file
// beside it), and once a run when a write finally fails; and once, at the launch that found it,
// that a damaged store was moved aside and where it lies. The log lines stay for maintainers;
// these are the player's only sign.
class StoreNotices {
 public:
  // Watches the store's writes and shows the launch notice if it is due. Called at launch.
  static void install();
  // Tests: the next notice shows again.
  static void resetForTests();
};
