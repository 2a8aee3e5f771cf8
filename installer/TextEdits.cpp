/*
 * Edits a copy of the text at its first match and leaves later matches alone.
 */
#include "installer/TextEdits.h"

std::u16string ReplaceFirst(std::u16string_view text, std::u16string_view from,
                            std::u16string_view to) {
    std::u16string result(text);
    // find would match an empty from at position 0 and put to in front.
    const auto at = from.empty() ? result.npos : result.find(from);
    if (at != result.npos)
        result.replace(at, from.size(), to);
    return result;
}
