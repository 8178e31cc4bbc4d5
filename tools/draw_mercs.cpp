// The four mercenary portraits.
#include "drawing.h"

void RegisterMercs() {}
