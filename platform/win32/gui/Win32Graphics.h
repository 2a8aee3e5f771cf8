#pragma once
// Colours, fonts and brushes of the toolkit as GDI objects. Fonts and brushes are made once per
// program and kept: a dialog program uses a handful of them. User-interface thread only.

#include "platform/port/Canvas.h"

#include <windows.h>

COLORREF ColorRef(TColor color);
// Fonts in the ANSI character set of the form design; "宋体" is asked for as SimSun.
HFONT FontHandle(const TFontData& font);
HBRUSH BrushHandle(TColor color);
