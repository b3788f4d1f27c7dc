#pragma once

#include <map>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class NodeLoader;

// The loaders a layout reader may use, by the kind or class name a layout file gives.
// The library holds one reference on each registered loader.
class NodeLoaderLibrary : public Ref {
 public:
  // An empty library (autoreleased).
  static NodeLoaderLibrary* library();
  // A library holding the loaders of every built-in kind: Node, Layer, LayerColor, Sprite,
  // LabelTTF, Menu, MenuItemImage, ScrollView (autoreleased).
  static NodeLoaderLibrary* newDefaultNodeLoaderLibrary();
  ~NodeLoaderLibrary() override;

  void registerDefaultNodeLoaders();
  // Registering a name again replaces (and releases) the loader it had.
  void registerNodeLoader(const std::string& className, NodeLoader* loader);
  void unregisterNodeLoader(const std::string& className);
  // Null when nothing is registered under the name.
  NodeLoader* getNodeLoader(const std::string& className) const;

 private:
  NodeLoaderLibrary() = default;
  std::map<std::string, NodeLoader*> loaders_;
};

}  // namespace engine
