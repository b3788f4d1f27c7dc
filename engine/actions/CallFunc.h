#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function once. The target stays alive during the call even if the function removes it.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  void update(float t) override;
  CallFunc* clone() const override;
  CallFunc* reverse() const override;

 private:
  CallFunc() = default;
  std::function<void()> function_;
};

}  // namespace engine
