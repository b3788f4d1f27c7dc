#pragma once

namespace engine {

// Receives the back key (Escape on desktop, the back key on phones).
class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
};

}  // namespace engine
