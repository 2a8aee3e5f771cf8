#pragma once
// Simplified-to-traditional conversion hook. The text is returned unchanged: callers mark
// where Simplified Chinese text enters Traditional Chinese surroundings.

#include <string>
#include <string_view>

std::u16string ToTraditional(std::u16string_view text);
