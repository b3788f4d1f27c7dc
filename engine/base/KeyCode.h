#pragma once

namespace engine {

// The keys besides the back key that screens may use: the desktop's scrolling keys.
enum class KeyCode { None, PageUp, PageDown, Home, End };

}  // namespace engine
