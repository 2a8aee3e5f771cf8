/*
 * Turns toolkit colours and font descriptions into GDI values. The two handle functions look in
 * their own static map first and create an object only on a miss, so callers share the handles and
 * must not delete them.
 */
#include "platform/win32/gui/Win32Graphics.h"

#include "platform/win32/os/Win32Text.h"

#include <map>
#include <tuple>

namespace {

// The forms are designed in "宋体", the Chinese name of SimSun.
std::u16string FaceName(const std::u16string& name) {
    return name == u"宋体" ? u"SimSun" : name;
}

} // namespace

// A system colour keeps its index in the low byte.
COLORREF ColorRef(TColor color) {
    if (color & clSystemColor)
        return GetSysColor(static_cast<int>(color & 0xFF));
    return static_cast<COLORREF>(color & 0xFFFFFF);
}

HFONT FontHandle(const TFontData& font) {
    static std::map<std::tuple<std::u16string, int, TFontStyles>, HFONT> fonts;
    // Font.Color is left out, as a GDI font carries no colour.
    const auto key = std::make_tuple(font.Name, font.Height, font.Style);
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    // The negative height asks for character height without internal leading: Height 12 is passed
    // as -12.
    HFONT handle =
        CreateFontW(-font.Height, 0, 0, 0, (font.Style & fsBold) ? FW_BOLD : FW_NORMAL,
                    (font.Style & fsItalic) != 0, (font.Style & fsUnderline) != 0, 0, ANSI_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                    DEFAULT_PITCH | FF_DONTCARE, W(FaceName(font.Name)));
    if (!handle)
        handle = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    fonts.emplace(key, handle);
    return handle;
}

HBRUSH BrushHandle(TColor color) {
    static std::map<TColor, HBRUSH> brushes;
    if (const auto found = brushes.find(color); found != brushes.end())
        return found->second;
    HBRUSH brush = CreateSolidBrush(ColorRef(color));
    brushes.emplace(color, brush);
    return brush;
}
