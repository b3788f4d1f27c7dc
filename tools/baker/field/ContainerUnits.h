#pragma once

#include "tools/baker/BakeContext.h"
#include "tools/baker/field/ContainerCatalogue.h"
#include "tools/baker/field/ContainerFit.h"

#include <string>
#include <vector>

namespace baker {

struct MeasuredContainer {
  Container container;
  ContainerFit fit;
};

// Every container with its measured drop values (measured once per run).
const std::vector<MeasuredContainer>& measuredContainers();

// map/mapshapes.plist, map/map_N.png, map/map_1_foot.png and map/containers.json.
void bakeContainers(BakeContext& context);

// The container table for docs/assets.md.
std::string containerDocNotes();

}  // namespace baker
