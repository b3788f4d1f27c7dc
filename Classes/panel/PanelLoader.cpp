#include "Classes/panel/PanelLoader.h"

#include "Classes/panel/ScreenCheck.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
// The name the reader reads: a path without ".ccbi" gets it.
std::string layoutFileName(const std::string& path) {
  const std::string extension = ".ccbi";
  const bool has = path.size() >= extension.size() &&
                   path.compare(path.size() - extension.size(), extension.size(), extension) == 0;
  return has ? path : path + extension;
}
}  // namespace

engine::Node* loadPanel(const std::string& layoutPath, const std::string& className,
                        engine::NodeLoader* loader, std::initializer_list<NamedLoader> extraLoaders) {
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
  if (!library) return nullptr;
  if (loader) library->registerNodeLoader(className, loader);
  for (const NamedLoader& extra : extraLoaders) {
    if (extra.first && extra.second) library->registerNodeLoader(extra.first, extra.second);
  }
  auto* reader = new engine::LayoutReader(library);
  engine::Node* root = reader->readNodeGraphFromFile(layoutPath);
  // A panel without its layout, or missing a picture the layout names, is no panel to show.
  std::string bad = root ? reader->firstUnusableFile() : layoutFileName(layoutPath);
  reader->release();
  if (bad.empty()) return root;
  ScreenCheck::refuse(className.empty() ? "a panel" : className, bad);
  return nullptr;
}
