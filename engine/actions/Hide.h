#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Makes the target invisible; reverses to Show.
class Hide : public ActionInstant {
 public:
  static Hide* create();
  void update(float t) override;
  Hide* clone() const override;
  ActionInstant* reverse() const override;

 private:
  Hide() = default;
};

}  // namespace engine
