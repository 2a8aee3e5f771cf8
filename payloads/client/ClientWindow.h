#pragma once
// What the client programs share: the product's name from the branding file beside them, and
// the one window in which they show it.

#include <windows.h>

#include <string>
#include <string_view>

// The field of the branding file PInfo.dat in the program's folder, or the fallback when the
// file is missing or unreadable or the field is empty.
std::u16string BrandedName(std::u16string_view field, std::u16string_view fallback);

// Shows a window with the title and the text until the user closes it; the exit code.
int RunNameWindow(HINSTANCE instance, const std::u16string& title, const std::u16string& text,
                  int show);
