#pragma once

#include "tools/baker/BakeContext.h"

namespace baker {

// image/ballsshape.plist, lineshape, crystalshape, eggshape, rockshape and petshape.
void bakeBodyShapes(BakeContext& context);

}  // namespace baker
