// On Windows the system ANSI code page is the process code page.
#include "core/Text.h"

#include <windows.h>

// The process code page is fixed from outside, so the setting has no effect here.
void SetAnsiCodePage(unsigned) {}
unsigned AnsiCodePage() {
    return GetACP();
}

std::string TextToAnsi(std::u16string_view text) {
    // The conversion call treats a length of 0 as an error.
    if (text.empty())
        return {};
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int n = static_cast<int>(text.size());
    // The call without a buffer returns the byte count needed; with an explicit length no
    // terminator is counted.
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, n, nullptr, 0, nullptr, nullptr);
    std::string out(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, n, out.data(), size, nullptr, nullptr);
    return out;
}

std::u16string AnsiToText(std::string_view ansi) {
    if (ansi.empty())
        return {};
    const int n = static_cast<int>(ansi.size());
    // A double-byte character becomes one unit, so the length must be asked for.
    const int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), n, nullptr, 0);
    std::u16string out(size, u'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), n, reinterpret_cast<wchar_t*>(out.data()), size);
    return out;
}
