/*
 * Keeps a list of texts and notifies the owning control after changes. Whole-list assignment and
 * Clear stay silent when nothing would differ, while Add always notifies. SetText builds its lines
 * apart and assigns them at once, so the owner hears of one change at most.
 */
#include "toolkit/forms/StringList.h"

#include "core/Errors.h"
#include "core/Format.h"

TStrings& TStrings::operator=(const std::vector<std::u16string>& items) {
    if (FItems != items) {
        FItems = items;
        Changed();
    }
    return *this;
}

const std::u16string& TStrings::operator[](int index) const {
    if (index < 0 || index >= Count())
        throw Exception(Format(u"List index out of bounds (%d)", {index}));
    return FItems[static_cast<std::size_t>(index)];
}

void TStrings::Add(std::u16string_view text) {
    FItems.emplace_back(text);
    Changed();
}

void TStrings::Clear() {
    if (FItems.empty())
        return;
    FItems.clear();
    Changed();
}

std::u16string TStrings::Text() const {
    std::u16string text;
    for (const auto& item : FItems)
        text += item + u"\r\n";
    return text;
}

void TStrings::SetText(std::u16string_view text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(u"\r\n", start);
        if (end == std::u16string_view::npos)
            end = text.size();
        lines.emplace_back(text.substr(start, end - start));
        // CR LF counts as one break: "a\r\n\r\nb" gives "a", an empty line and "b", not four
        // lines.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() &&
            text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    *this = lines;
}
