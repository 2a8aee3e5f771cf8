#pragma once
// Replacing and removing the first occurrence of a text, as the wizard's titles need.

#include <string>
#include <string_view>

// The text with its first occurrence of from replaced by to (unchanged when there is none).
std::u16string ReplaceFirst(std::u16string_view text, std::u16string_view from,
                            std::u16string_view to);
inline std::u16string RemoveFirst(std::u16string_view text, std::u16string_view part) {
    return ReplaceFirst(text, part, {});
}
