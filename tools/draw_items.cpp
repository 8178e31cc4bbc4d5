// The item pictures of the picture bank and the upgrading guide's arrow.
#include "drawing.h"

void RegisterItems() {}
