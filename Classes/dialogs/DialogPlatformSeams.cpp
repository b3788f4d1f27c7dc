/*
 * Holds the one set of platform hooks, built on the first call and handed out by reference.
 */
#include "Classes/dialogs/DialogPlatformSeams.h"

DialogPlatformSeams& dialogPlatformSeams() {
  static DialogPlatformSeams seams;
  return seams;
}
