#pragma once
// Reaches up: the check must refuse it.
#include "Classes/high/High.h"
