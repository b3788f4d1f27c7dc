#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// Calls a function once with the target node.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> function);
  void update(float t) override;
  CallFuncN* clone() const override;
  CallFuncN* reverse() const override;

 private:
  CallFuncN() = default;
  std::function<void(Node*)> function_;
};

}  // namespace engine
