// The layout reader on any bytes, with the engine's default loaders and the two bar panels the
// game registers, so member binding and the panels' loaded hooks meet every kind of node.
#include "Classes/play/ChainsAndScoreBarLoader.h"
#include "Classes/play/PropAndTargetBarLoader.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

STARVEIL_FUZZ_TARGET(layout) {
  fuzz::headlessEngine();
  engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::newDefaultNodeLoaderLibrary();
  library->registerNodeLoader("ChainsAndScoreBar", ChainsAndScoreBarLoader::loader());
  library->registerNodeLoader("PropAndTargetBar", PropAndTargetBarLoader::loader());
  auto* reader = new engine::LayoutReader(library);
  // The root comes back autoreleased: the pool's drain frees it with the library.
  reader->readNodeGraphFromString(fuzz::asString(data, size), "fuzz.ccbi", nullptr, engine::Size(640, 960));
  reader->release();
  engine::AutoreleasePool::instance().clear();
  return 0;
}
