#pragma once
// Colours, fonts and brushes of the toolkit as GDI objects. Fonts and brushes are made once per
// program and kept: a dialog program uses a handful of them. User-interface thread only.

#include "platform/port/Canvas.h"
#include "platform/port/DpiScale.h"

#include <windows.h>

COLORREF ColorRef(TColor color);
// Fonts in the ANSI character set of the form design, their height scaled to the DPI; "宋体" is
// asked for as SimSun. A font without a name, or one the system cannot make, is the system's
// message font at that height.
HFONT FontHandle(const TFontData& font, const TDpiScale& dpi);
HBRUSH BrushHandle(TColor color);
