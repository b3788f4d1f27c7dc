#pragma once

namespace engine {
class Node;
}

// The use-prop strip as the prop demonstrations show it: the real strip over the page, with no
// listener, and taking no touches (its band at the bottom would eat the page's own buttons).
namespace GuideDemoStrip {

// Closes a strip already up, then shows the one of `propKind` over `page`.
void show(engine::Node* page, int zOrder, int propKind);
void hide();
bool isShowing();
// Hides the strip if it is up over `page` (a page that goes takes its strip along, and the
// strip's class must not think it is still showing).
void hideOver(const engine::Node* page);

}  // namespace GuideDemoStrip
