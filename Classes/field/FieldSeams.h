#pragma once

#include "Classes/panel/DialogSeam.h"

// The one screen the field itself closes: the use-prop strip, which goes away once its prop is
// used. The strip lives with the dialogs above the field, so the field reaches it through here.
struct FieldSeams {
  DialogSeam useProp;
};

// The one set of hooks; tests assign a fresh FieldSeams{} to start clean.
FieldSeams& fieldSeams();
