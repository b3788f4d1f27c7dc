#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Removes the target from its parent (with cleanup unless asked otherwise).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  void update(float t) override;
  RemoveSelf* clone() const override;

 private:
  RemoveSelf() = default;
  bool cleanup_ = true;
};

}  // namespace engine
