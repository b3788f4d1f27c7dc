/*
 * Joins the groups' unit lists into one, with the field units first and desktop last.
 */
#include "tools/baker/BakeUnits.h"

namespace baker {

std::vector<BakeUnit> allBakeUnits() {
  std::vector<BakeUnit> units = fieldBakeUnits();
  for (const auto& group : {uiBakeUnits(), soundBakeUnits(), desktopBakeUnits()}) {
    units.insert(units.end(), group.begin(), group.end());
  }
  return units;
}

}  // namespace baker
