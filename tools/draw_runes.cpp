// The 33 rune stones.
#include "drawing.h"

void RegisterRunes() {}
