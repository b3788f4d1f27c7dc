#include "engine/backend/Backend.h"

#include <utility>

#include "engine/backend/null/NullBackend.h"

namespace engine {

namespace {
// Never destroyed: textures released during exit still ask for the backend. The app closes its
// window with setBackend(nullptr) before it returns.
std::unique_ptr<Backend>& backendSlot() {
  static auto* backend = new std::unique_ptr<Backend>();
  return *backend;
}
}  // namespace

Backend* currentBackend() {
  // Code that runs before start-up chose a backend (tools, unit tests) gets a headless one rather
  // than a null pointer.
  auto& slot = backendSlot();
  if (!slot) slot = std::make_unique<NullBackend>();
  return slot.get();
}

void setBackend(std::unique_ptr<Backend> backend) {
  backendSlot() = std::move(backend);
}

}  // namespace engine
