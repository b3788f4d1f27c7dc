#pragma once

namespace engine {
class Node;
}

// What a level button or a map dialog tells the map: a tap, then the dialog it opened closing.
class OnClickListener {
 public:
  virtual ~OnClickListener() = default;
  // True tells the caller not to act (the map answers true while one of its dialogs is open).
  virtual bool onClick(engine::Node* node) = 0;
  virtual void onDialogClose(engine::Node* node) = 0;
};
