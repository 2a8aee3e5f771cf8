/*
 * Turns named markers into positional ones in a single pass from left to right. ParseParamMarkers
 * looks at the current character and the next to choose a branch; CopyQuoted and CopyUntil copy
 * whole spans and move the shared index past them. Text and Names grow together, so the n-th name
 * belongs to the n-th "?" written for a marker.
 */
#include "toolkit/data/DbParamMarkers.h"

namespace {

bool IsNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c > 127;
}

// Copies a span that ends with the closing character (doubled closers stay inside).
void CopyQuoted(std::u16string_view text, std::size_t& i, char16_t close, std::u16string& out) {
    out += text[i++];
    // A span that is not closed runs to the end of the text without an error.
    while (i < text.size()) {
        out += text[i];
        if (text[i++] == close) {
            if (i < text.size() && text[i] == close) {
                out += text[i++];
                continue;
            }
            return;
        }
    }
}

void CopyUntil(std::u16string_view text, std::size_t& i, std::u16string_view end,
               std::u16string& out) {
    const std::size_t hit = text.find(end, i);
    const std::size_t stop = hit == std::u16string_view::npos ? text.size() : hit + end.size();
    out.append(text.substr(i, stop - i));
    i = stop;
}

} // namespace

TParamMarkers ParseParamMarkers(std::u16string_view text) {
    TParamMarkers result;
    std::u16string& out = result.Text;
    std::size_t i = 0;
    while (i < text.size()) {
        const char16_t c = text[i];
        // Zero stands for the end of the text and is no name character, so a last lone colon is
        // copied as it is.
        const char16_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (c == u'\'' || c == u'"') {
            CopyQuoted(text, i, c, out);
        } else if (c == u'[') {
            CopyQuoted(text, i, u']', out);
        } else if (c == u'-' && next == u'-') {
            CopyUntil(text, i, u"\n", out);
        } else if (c == u'/' && next == u'*') {
            CopyUntil(text, i, u"*/", out);
        } else if (c == u':' && next == u':') {
            out += u':';
            i += 2;
        } else if (c == u':' && IsNameChar(next)) {
            std::size_t end = i + 1;
            while (end < text.size() && IsNameChar(text[end]))
                ++end;
            // A repeated name is listed again: a=:x or b=:x gives a=? or b=? with x twice in
            // Names.
            result.Names.emplace_back(text.substr(i + 1, end - i - 1));
            out += u'?';
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return result;
}
