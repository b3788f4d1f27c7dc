#pragma once

#include "engine/base/Color.h"

namespace host {

// The look the host's stand-in screens (demo video, demo offer wall) share.
namespace OverlayLook {
inline constexpr const char* kFont = "fonts/Marker Felt.ttf";
inline constexpr engine::Color3B kGold{255, 214, 110};
inline constexpr engine::Color3B kPale{225, 230, 255};
}  // namespace OverlayLook

}  // namespace host
