/*
 * Turns the toolkit's colours and font descriptions into GDI values and handles. Fonts and brushes
 * are looked up in static maps first and made only on a miss, so callers share the handles and
 * must not delete them.
 */
#include "platform/win32/gui/Win32Graphics.h"

#include "platform/win32/gui/Win32Dpi.h"
#include "platform/win32/os/Win32Text.h"

#include <map>
#include <tuple>

namespace {

// The forms are designed in "宋体", the Chinese name of SimSun.
std::u16string FaceName(const std::u16string& name) {
    return name == u"宋体" ? u"SimSun" : name;
}

} // namespace

COLORREF ColorRef(TColor color) {
    // With the system flag set the low byte is an index for GetSysColor; otherwise the low 24 bits
    // are the colour itself.
    if (color & clSystemColor)
        return GetSysColor(static_cast<int>(color & 0xFF));
    return static_cast<COLORREF>(color & 0xFFFFFF);
}

HFONT FontHandle(const TFontData& font, const TDpiScale& dpi) {
    static std::map<std::tuple<std::u16string, int, TFontStyles>, HFONT> fonts;
    // The key holds the scaled height, so one design font has separate handles at 96 and 144 DPI:
    // a height of 12 is kept as 12 and as 18.
    const int height = dpi.ToScreen(font.Height);
    const auto key = std::make_tuple(font.Name, height, font.Style);
    if (const auto found = fonts.find(key); found != fonts.end())
        return found->second;
    LOGFONTW system = MessageFont(dpi);
    // A negative height tells GDI to match the height of the characters, not of the whole cell.
    system.lfHeight = -height;
    system.lfWeight = (font.Style & fsBold) ? FW_BOLD : FW_NORMAL;
    system.lfItalic = (font.Style & fsItalic) != 0;
    system.lfUnderline = (font.Style & fsUnderline) != 0;
    HFONT handle = nullptr;
    if (!font.Name.empty())
        handle = CreateFontW(-height, 0, 0, 0, system.lfWeight, system.lfItalic, system.lfUnderline,
                             0, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, W(FaceName(font.Name)));
    if (!handle)
        handle = CreateFontIndirectW(&system);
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
