#include "platform/win32/gui/Win32Canvas.h"

#include "platform/win32/gui/Win32Graphics.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

UINT DrawTextFormat(unsigned textFlags) {
    UINT format = DT_EXPANDTABS | DT_NOPREFIX;
    if (textFlags & tfWordBreak)
        format |= DT_WORDBREAK;
    if (textFlags & tfCenter)
        format |= DT_CENTER;
    if (textFlags & tfRight)
        format |= DT_RIGHT;
    if (textFlags & tfSingleLine)
        format |= DT_SINGLELINE;
    // GDI centres vertically only in single-line mode, so the one flag brings the other with it.
    if (textFlags & tfVCenter)
        format |= DT_VCENTER | DT_SINGLELINE;
    return format;
}

RECT ToRect(const TRect& area) {
    return {area.Left, area.Top, area.Right(), area.Bottom()};
}

// The design pixels a line from one point to another covers, its end point left out (as
// LineTo leaves it out); only for lines along an axis.
TRect LineRun(int fromX, int fromY, int toX, int toY) {
    if (fromY == toY)
        return {std::min(fromX, toX + 1), fromY, std::abs(toX - fromX), 1};
    return {fromX, std::min(fromY, toY + 1), 1, std::abs(toY - fromY)};
}

// Where a picture of that size lands in the area.
TRect PictureArea(const TRect& area, int width, int height, unsigned pictureFlags) {
    if (pictureFlags & pfStretch)
        return area;
    // A 16 by 16 picture in a 100 by 20 area at the origin lands at (42, 2). One larger than the
    // area gets a negative offset and sticks out on both sides.
    if (pictureFlags & pfCenter)
        return {area.Left + (area.Width - width) / 2, area.Top + (area.Height - height) / 2, width,
                height};
    return {area.Left, area.Top, width, height};
}

} // namespace

TWin32Canvas::TWin32Canvas(HDC dc, TDpiScale dpi) : FDC(dc), FDpi(dpi), FSaved(SaveDC(dc)) {
    SetBkMode(FDC, TRANSPARENT);
    SetFont(FFont);
}

// Pens stay alive until the device context is restored: a restore may select them again.
TWin32Canvas::~TWin32Canvas() {
    // Going back to the level saved at construction also drops the levels of children still open,
    // and deselects the pens, which GDI needs before they can be deleted.
    RestoreDC(FDC, FSaved);
    for (HPEN pen : FPens)
        DeleteObject(pen);
}

void TWin32Canvas::SetFont(const TFontData& font) {
    FFont = font;
    SelectObject(FDC, FontHandle(font, FDpi));
}

TSize TWin32Canvas::TextExtent(std::u16string_view text) {
    SIZE size{};
    GetTextExtentPoint32W(FDC, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    return FDpi.ExtentToDesign({size.cx, size.cy});
}

void TWin32Canvas::SetPenColor(TColor color) {
    FPenColor = color;
    SelectPen();
}

// Each call makes a new pen and leaves the earlier ones in FPens, since a saved level of the
// device context may still refer to them.
void TWin32Canvas::SelectPen() {
    HPEN pen = CreatePen(PS_SOLID, 1, ColorRef(FPenColor));
    SelectObject(FDC, pen);
    FPens.push_back(pen);
}

void TWin32Canvas::MoveTo(int x, int y) {
    FPenX = x;
    FPenY = y;
    MoveToEx(FDC, FDpi.ToScreen(x), FDpi.ToScreen(y), nullptr);
}

// A line along an axis fills the screen pixels of the design pixels it covers, so that it is as
// thick as one design pixel and lines drawn beside each other stay beside each other.
void TWin32Canvas::LineTo(int x, int y) {
    if (x == FPenX || y == FPenY)
        FillRect(LineRun(FPenX, FPenY, x, y), FPenColor);
    else
        ::LineTo(FDC, FDpi.ToScreen(x), FDpi.ToScreen(y));
    MoveTo(x, y);
}

void TWin32Canvas::FillRect(const TRect& area, TColor color) {
    const RECT rect = ToRect(FDpi.ToScreen(area));
    ::FillRect(FDC, &rect, BrushHandle(color));
}

// A disabled caption is etched: highlight one pixel down and right, shadow on top.
void TWin32Canvas::TextRect(const TRect& area, std::u16string_view text, unsigned textFlags) {
    const auto* chars = reinterpret_cast<const wchar_t*>(text.data());
    const int count = static_cast<int>(text.size());
    const UINT format = DrawTextFormat(textFlags);
    RECT rect = ToRect(FDpi.ToScreen(area));
    if (textFlags & tfDisabled) {
        RECT shifted = rect;
        OffsetRect(&shifted, 1, 1);
        SetTextColor(FDC, ColorRef(clBtnHighlight));
        DrawTextW(FDC, chars, count, &shifted, format);
        SetTextColor(FDC, ColorRef(clBtnShadow));
    } else {
        SetTextColor(FDC, ColorRef(FFont.Color));
    }
    DrawTextW(FDC, chars, count, &rect, format);
}

void TWin32Canvas::DrawPicture(const TRect& area, const std::vector<std::uint8_t>& bitmap,
                               unsigned pictureFlags) {
    BITMAPFILEHEADER file;
    std::memcpy(&file, bitmap.data(), sizeof file);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bitmap.data() + sizeof file);
    const void* bits = bitmap.data() + file.bfOffBits;
    int width = 0;
    int height = 0;
    if (info->bmiHeader.biSize == sizeof(BITMAPCOREHEADER)) {
        const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(info);
        width = core->bcWidth;
        height = core->bcHeight;
    } else {
        width = info->bmiHeader.biWidth;
        height = std::abs(info->bmiHeader.biHeight);
    }
    const TRect target = FDpi.ToScreen(PictureArea(area, width, height, pictureFlags));
    if (!(pictureFlags & pfTransparent)) {
        SetStretchBltMode(FDC, HALFTONE);
        SetBrushOrgEx(FDC, 0, 0, nullptr);
        StretchDIBits(FDC, target.Left, target.Top, target.Width, target.Height, 0, 0, width,
                      height, bits, info, DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    HDC memory = CreateCompatibleDC(FDC);
    HBITMAP picture = CreateCompatibleBitmap(FDC, width, height);
    HGDIOBJ previous = SelectObject(memory, picture);
    StretchDIBits(memory, 0, 0, width, height, 0, 0, width, height, bits, info, DIB_RGB_COLORS,
                  SRCCOPY);
    const COLORREF transparent = GetPixel(memory, 0, height - 1);
    GdiTransparentBlt(FDC, target.Left, target.Top, target.Width, target.Height, memory, 0, 0,
                      width, height, transparent);
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
}

void TWin32Canvas::BeginChild(const TRect& area) {
    FChildren.push_back({FFont, FPenColor});
    SaveDC(FDC);
    POINT origin{};
    GetViewportOrgEx(FDC, &origin);
    const TRect screen = FDpi.ToScreen(area);
    SetViewportOrgEx(FDC, origin.x + screen.Left, origin.y + screen.Top, nullptr);
    IntersectClipRect(FDC, 0, 0, screen.Width, screen.Height);
}

// Restoring the device context also reselects the font and pen of the time the child began.
void TWin32Canvas::EndChild() {
    RestoreDC(FDC, -1);
    FFont = FChildren.back().Font;
    FPenColor = FChildren.back().Pen;
    FChildren.pop_back();
    SelectObject(FDC, FontHandle(FFont, FDpi));
    SelectPen();
}
