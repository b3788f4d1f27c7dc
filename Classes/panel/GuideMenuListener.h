#pragma once

namespace engine {
class Ref;
}

// What the help overlay's page buttons tell the screen that opened it.
class GuideMenuListener {
 public:
  virtual ~GuideMenuListener() = default;
  virtual void onPrev(engine::Ref* sender) = 0;
  virtual void onNext(engine::Ref* sender) = 0;
  virtual void onDone(engine::Ref* sender) = 0;
};
