#pragma once
// The warning sign of the confirmation dialog: a yellow triangle with a dark border and an
// exclamation mark, 33 × 34 pixels, on a magenta background that its bottom-left pixel makes
// transparent. Drawn here, as the bytes of a 24-bit Windows bitmap file.

#include "core/Text.h"

TBytes WarningPicture();
