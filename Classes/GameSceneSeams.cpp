/*
 * Holds the one set of game scene hooks, built on the first call and handed out by reference.
 */
#include "Classes/GameSceneSeams.h"

GameSceneSeams& gameSceneSeams() {
  static GameSceneSeams seams;
  return seams;
}
