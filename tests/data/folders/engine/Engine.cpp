// The engine reaching into the game: refused too.
#include "Classes/low/Low.h"
