#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/layout/LayerLoader.h"
#include "engine/scene/Node.h"

namespace engine {
class LayoutReader;
class NodeLoader;
}  // namespace engine

// The loader of one panel class: a layer loader whose node is the panel's own create(). A panel's
// loader is one line: class GameOverDialogLoader : public PanelLoader<GameOverDialogLoader,
// GameOverDialog> {};
template <typename Loader, typename Panel>
class PanelLoader : public engine::LayerLoader {
 public:
  // A new loader, autoreleased (the library that registers it keeps it).
  static Loader* loader() {
    auto* l = new Loader();
    l->autorelease();
    return l;
  }
  engine::Node* createNode(engine::Node* /*parent*/, engine::LayoutReader* /*reader*/) override {
    return Panel::create();
  }
};

// A loader registered under a class name, for panels that embed other panels.
using NamedLoader = std::pair<const char*, engine::NodeLoader*>;

// Reads a panel's layout: a fresh library of the default loaders plus `loader` under
// `className` (and the embedded panels' loaders), a reader with no outer roles, the node graph.
// The root (autoreleased, no parent), or null when the file is missing or unreadable or a picture
// or sheet it names does not load: then the panel is refused (ScreenCheck), naming the file.
engine::Node* loadPanel(const std::string& layoutPath, const std::string& className,
                        engine::NodeLoader* loader, std::initializer_list<NamedLoader> extraLoaders = {});

// The same, typed: null (with one log line naming the file) when the root is not a Panel.
template <typename Panel>
Panel* loadPanelAs(const std::string& layoutPath, const std::string& className, engine::NodeLoader* loader,
                   std::initializer_list<NamedLoader> extraLoaders = {}) {
  engine::Node* root = loadPanel(layoutPath, className, loader, extraLoaders);
  if (!root) return nullptr;
  auto* panel = dynamic_cast<Panel*>(root);
  if (!panel) engine::logError("layout " + layoutPath + ": the root is not a " + className + "; no panel");
  return panel;
}
