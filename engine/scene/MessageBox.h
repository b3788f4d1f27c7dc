#pragma once

#include <string>
#include <vector>

namespace engine {

// The game's only way of telling the player something outside its panels: a modal box with a
// title, a message and an OK button, over the running scene. Constructing one shows it:
//   engine::MessageBox(message, title);
// The box dims the scene, swallows every touch below it (priority kTouchPriority + 1) and its
// OK button (at kTouchPriority) closes it. An open box stays up across scene changes (it moves
// to the scene that replaces the one it was shown on). Headless (null backend) the box is built
// and takes touches but nothing is drawn; without any backend it is only recorded. Every box is
// recorded for tests and the headless driver.
class MessageBox {
 public:
  struct Record {
    std::string title;
    std::string message;
    bool operator==(const Record& o) const { return title == o.title && message == o.message; }
  };
  static constexpr int kTouchPriority = -1000;
  static constexpr int kZOrder = 10000;
  // The selector name of every box's OK button.
  static constexpr const char* kOkSelector = "messageOk";

  MessageBox(const std::string& message, const std::string& title);
  static void show(const std::string& message, const std::string& title);

  // Oldest first.
  static const std::vector<Record>& shown();
  // Forgets every box shown so far and closes those still open (tests).
  static void clearShown();
  // Boxes now on screen, oldest first; the last one is on top.
  static const std::vector<Record>& open();
  static int openCount();
  // Closes every open box as its OK button would; what was shown stays recorded.
  static void closeAll();
};

}  // namespace engine
