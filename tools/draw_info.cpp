// The icons of the help and rules windows and the emblem of the release notes.
#include "drawing.h"

void RegisterInfo() {}
