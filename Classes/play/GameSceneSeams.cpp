/*
 * Builds the one hook set on first call and shares it.
 */
#include "Classes/play/GameSceneSeams.h"

GameSceneSeams& gameSceneSeams() {
  static GameSceneSeams seams;
  return seams;
}
