/*
 * Keeps the one hook set in a function-local static, built on the first call.
 */
#include "Classes/map/MapScreens.h"

MapScreens& mapScreens() {
  static MapScreens instance;
  return instance;
}
