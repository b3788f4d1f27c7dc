#pragma once

#include <functional>
#include <vector>

#include "engine/base/KeyCode.h"

namespace engine {

class KeypadDelegate;

// Tells every registered delegate, in order of registration, that the back key (or another key,
// or the wheel) was used.
// Delegates that are also Refs are retained while registered. Adding or removing delegates
// while dispatching is safe: added ones hear the next press, removed ones hear nothing more.
class KeypadDispatcher {
 public:
  KeypadDispatcher() = default;
  ~KeypadDispatcher();
  KeypadDispatcher(const KeypadDispatcher&) = delete;
  KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

  void addDelegate(KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  void removeAllDelegates();
  bool isRegistered(const KeypadDelegate* delegate) const;
  std::size_t delegateCount() const;

  // While set, only this delegate hears the back key (an overlay above every screen). Not
  // retained: the capturer clears it before it goes. removeAllDelegates clears it too.
  void setCapture(KeypadDelegate* delegate) { capture_ = delegate; }
  KeypadDelegate* getCapture() const { return capture_; }

  void dispatchBackClicked();
  void dispatchKeyPressed(KeyCode key);
  void dispatchMouseWheel(float notches);

 private:
  struct Entry {
    KeypadDelegate* delegate;
    bool removed;
  };
  void compact();
  void dispatch(const std::function<void(KeypadDelegate&)>& call);

  std::vector<Entry> entries_;
  int dispatchDepth_ = 0;
  KeypadDelegate* capture_ = nullptr;
};

}  // namespace engine
