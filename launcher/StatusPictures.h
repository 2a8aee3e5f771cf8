#pragma once
// The status marks of the check window: a green tick (passed) and a red cross (failed), 24 × 24
// pixels on a magenta background that the bottom-left pixel makes transparent. Drawn here, as
// the bytes of 24-bit Windows bitmap files.

#include "core/Text.h"

TBytes TickPicture();
TBytes CrossPicture();
