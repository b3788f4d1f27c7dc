/*
 * Holds the one hook set, built empty on first call.
 */
#include "Classes/title/TitleSeams.h"

TitleSeams& titleSeams() {
  static TitleSeams seams;
  return seams;
}
