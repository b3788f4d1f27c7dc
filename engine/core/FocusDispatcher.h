#pragma once

#include <vector>

#include "engine/base/KeyCode.h"
#include "engine/base/Ref.h"
#include "engine/core/Focusable.h"

namespace engine {

class FocusRing;
class Node;
class TouchDispatcher;

// Where the keys and a gamepad's buttons go: the focus. Whatever a finger could reach now is
// what the focus can reach: the touch delegates in dispatch order offer their focusables (a
// menu its items, the field its bead cursor) up to the first one that claims every touch (a
// dialog), which owns the focus ring. The arrows move the focus to the nearest focusable that
// way (along a walk, for the map's levels), Tab in screen order, Enter presses it; the action
// and menu keys press the button that declares them. Each dialog remembers its focus, so the
// screen below gets its own back when the dialog closes. The ring shows from the first key on
// and hides while the mouse is used; the first key after the mouse only shows it.
class FocusDispatcher {
 public:
  explicit FocusDispatcher(TouchDispatcher& touches);
  ~FocusDispatcher();
  FocusDispatcher(const FocusDispatcher&) = delete;
  FocusDispatcher& operator=(const FocusDispatcher&) = delete;

  // A key or pad button; false when it is none of the focus's (the scrolling keys).
  bool handleKey(KeyCode key);
  // The mouse (a finger) was used: the ring and the cursor hide until the next key.
  void pointerUsed();
  // Once a frame, after timers and actions: follows dialogs opening and closing and buttons
  // going, and keeps the ring on the focused button. Costs nothing while the ring is hidden.
  void update();

  // The focused focusable of the topmost screen or dialog now, or null.
  Focusable* focused();
  bool isShown() const { return shown_; }
  // Forgets everything (the Director's reset).
  void reset();

  // The focusables the focus could land on now, in dispatch order; `blocker` is the delegate
  // node that claims every touch (the topmost dialog), or null. Tools list these.
  std::vector<Focusable*> reachable(Node** blocker = nullptr) const;

 private:
  struct Memory {
    RefPtr<Node> scope;
    RefPtr<Node> node;  // keeps `focusable` alive
    Focusable* focusable;
  };
  enum class Step { Next, Previous };

  // Brings the scope and its focus up to date with what is on screen.
  void resolve();
  void setCurrent(Focusable* next, const Vec2* from);
  void move(FocusDirection direction);
  void tab(Step step);
  void press(Focusable* target);
  void pressShortcut(FocusShortcut shortcut);
  void placeRing();
  void revealCurrent();
  Focusable* recall(Node* scope, const std::vector<Focusable*>& items) const;
  void remember(Focusable* focusable);

  TouchDispatcher& touches_;
  RefPtr<Node> scope_;  // the topmost dialog, or the running scene
  RefPtr<Node> currentNode_;
  Focusable* current_ = nullptr;
  std::vector<Memory> memories_;
  RefPtr<FocusRing> ring_;
  bool shown_ = false;
  bool provisional_ = false;  // chosen by the screen, not by the player
  Vec2 lastPoint_;            // where the focus was last seen, in world points
};

}  // namespace engine
