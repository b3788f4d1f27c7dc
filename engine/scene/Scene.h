#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of what is on screen; as large as the Director's win size, origin at the bottom-left.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;

 protected:
  Scene() = default;
};

}  // namespace engine
