// The gem board.
#include "drawing.h"

void RegisterGems() {}
