#pragma once
// The access key a caption gives: the character after a single "&" ("&&" is an "&" shown as it
// is), in upper case for the comparison with the key pressed; 0 when the caption gives none.

#include <string_view>

inline char16_t UpperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

inline char16_t AccessKey(std::u16string_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (caption[i + 1] != u'&')
            return UpperAscii(caption[i + 1]);
        ++i;
    }
    return 0;
}
