/*
 * The hooks are built on the first call and then shared.
 */
#include "Classes/field/FieldSeams.h"

FieldSeams& fieldSeams() {
  static FieldSeams seams;
  return seams;
}
