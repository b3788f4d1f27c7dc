#pragma once

#include "tools/baker/BakeContext.h"

namespace baker {

// The field's sprite sheets, one unit each or per family.
void bakeBallSheet(BakeContext& context);  // image/ball_all
void bakeEffectSheets(
    BakeContext& context);  // line, lightning, lightning_anim, crosslightning_anim, meteor, fire
void bakeDragonSheets(BakeContext& context);  // fail_anim, complete_anim, spitfire_anim
void bakePetSheets(BakeContext& context);     // petlovely_anima, petevil_anima
void bakeParticles(BakeContext& context);     // effect/bomb.plist, effect/meteorbomb.plist

}  // namespace baker
