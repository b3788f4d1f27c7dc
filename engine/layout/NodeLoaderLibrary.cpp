/*
 * Keeps a map from name to loader, with one reference held per entry from registration until
 * replacement, removal or destruction. LayoutReader looks up both custom class names and built-in
 * kinds here, so the two share a single set of names.
 */
#include "engine/layout/NodeLoaderLibrary.h"

#include "engine/layout/LabelTTFLoader.h"
#include "engine/layout/LayerColorLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/MenuItemImageLoader.h"
#include "engine/layout/MenuLoader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace engine {

NodeLoaderLibrary* NodeLoaderLibrary::library() {
  auto* l = new NodeLoaderLibrary();
  l->autorelease();
  return l;
}

NodeLoaderLibrary* NodeLoaderLibrary::newDefaultNodeLoaderLibrary() {
  NodeLoaderLibrary* l = library();
  l->registerDefaultNodeLoaders();
  return l;
}

NodeLoaderLibrary::~NodeLoaderLibrary() {
  for (auto& entry : loaders_) entry.second->release();
}

void NodeLoaderLibrary::registerDefaultNodeLoaders() {
  // Each loader() result is autoreleased; the retain in registerNodeLoader is what keeps it alive.
  // Registering one of these names again later replaces the built-in loader for that kind.
  registerNodeLoader("Node", NodeLoader::loader());
  registerNodeLoader("Layer", LayerLoader::loader());
  registerNodeLoader("LayerColor", LayerColorLoader::loader());
  registerNodeLoader("Sprite", SpriteLoader::loader());
  registerNodeLoader("LabelTTF", LabelTTFLoader::loader());
  registerNodeLoader("Menu", MenuLoader::loader());
  registerNodeLoader("MenuItemImage", MenuItemImageLoader::loader());
  registerNodeLoader("ScrollView", ScrollViewLoader::loader());
}

void NodeLoaderLibrary::registerNodeLoader(const std::string& className, NodeLoader* loader) {
  if (!loader) return;
  // Retained before the old entry is released, so registering the same loader again under its name
  // cannot destroy it in between.
  loader->retain();
  auto it = loaders_.find(className);
  if (it != loaders_.end()) {
    it->second->release();
    it->second = loader;
  } else {
    loaders_.emplace(className, loader);
  }
}

void NodeLoaderLibrary::unregisterNodeLoader(const std::string& className) {
  auto it = loaders_.find(className);
  if (it == loaders_.end()) return;
  it->second->release();
  loaders_.erase(it);
}

// The pointer is borrowed: no reference is added, so a caller that keeps it past an unregister or
// replacement must retain it.
NodeLoader* NodeLoaderLibrary::getNodeLoader(const std::string& className) const {
  auto it = loaders_.find(className);
  return it == loaders_.end() ? nullptr : it->second;
}

}  // namespace engine
