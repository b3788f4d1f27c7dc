/*
 * Builds a panel's node tree from a layout file, using a library made for this one read that adds
 * the caller's loaders to the defaults.
 */
#include "Classes/panel/PanelLoader.h"

#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

engine::Node* loadPanel(const std::string& layoutPath, const std::string& className,
                        engine::NodeLoader* loader, std::initializer_list<NamedLoader> extraLoaders) {
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
  if (!library) return nullptr;
  if (loader) library->registerNodeLoader(className, loader);
  for (const NamedLoader& extra : extraLoaders) {
    // A pair lacking either its name or its loader is skipped, and the rest still register.
    if (extra.first && extra.second) library->registerNodeLoader(extra.first, extra.second);
  }
  auto* reader = new engine::LayoutReader(library);
  engine::Node* root = reader->readNodeGraphFromFile(layoutPath);
  reader->release();
  return root;
}
