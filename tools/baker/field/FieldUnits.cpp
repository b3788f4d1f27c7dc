/*
 * Gathers the field's bake functions into one list for the caller to run, and passes on the
 * container notes as the field's documentation.
 */
#include "tools/baker/BakeUnits.h"
#include "tools/baker/field/BodyShapeUnits.h"
#include "tools/baker/field/ContainerUnits.h"
#include "tools/baker/field/FieldSheetUnits.h"

namespace baker {

std::vector<BakeUnit> fieldBakeUnits() {
  return {bakeBallSheet, bakeEffectSheets, bakeDragonSheets, bakePetSheets,
          bakeParticles, bakeBodyShapes,   bakeContainers};
}

std::string fieldDocNotes() {
  return containerDocNotes();
}

}  // namespace baker
