/*
 * Implements the toolkit's drawing calls on a GDI device context, which is saved at construction
 * and put back at destruction. FFont and FPenColor mirror what is selected, because text colour is
 * applied anew at each TextRect and a child's end has to bring both back. BeginChild and EndChild
 * must be paired and may nest: between them coordinates count from the child's corner and drawing
 * is clipped to its area. Pens are collected and deleted only once the context is restored.
 */
#include "platform/win32/gui/Win32Canvas.h"

#include "platform/win32/gui/Win32Graphics.h"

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

TWin32Canvas::TWin32Canvas(HDC dc) : FDC(dc), FSaved(SaveDC(dc)) {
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
    // Kept because a GDI font has no colour: TextRect takes it from here.
    FFont = font;
    SelectObject(FDC, FontHandle(font));
}

TSize TWin32Canvas::TextExtent(std::u16string_view text) {
    SIZE size{};
    GetTextExtentPoint32W(FDC, reinterpret_cast<const wchar_t*>(text.data()),
                          static_cast<int>(text.size()), &size);
    return {size.cx, size.cy};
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
    MoveToEx(FDC, x, y, nullptr);
}

// GDI leaves out the end point: a line from (0, 0) to (5, 0) paints x = 0 to 4 and moves the
// current position to 5.
void TWin32Canvas::LineTo(int x, int y) {
    ::LineTo(FDC, x, y);
}

void TWin32Canvas::FillRect(const TRect& area, TColor color) {
    const RECT rect = ToRect(area);
    ::FillRect(FDC, &rect, BrushHandle(color));
}

// A disabled caption is etched: highlight one pixel down and right, shadow on top.
void TWin32Canvas::TextRect(const TRect& area, std::u16string_view text, unsigned textFlags) {
    const auto* chars = reinterpret_cast<const wchar_t*>(text.data());
    const int count = static_cast<int>(text.size());
    const UINT format = DrawTextFormat(textFlags);
    RECT rect = ToRect(area);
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

// Takes the bytes of a BMP file: a file header, the info header with its colours, and the pixels
// at bfOffBits.
void TWin32Canvas::DrawPicture(const TRect& area, const std::vector<std::uint8_t>& bitmap,
                               unsigned pictureFlags) {
    BITMAPFILEHEADER file;
    std::memcpy(&file, bitmap.data(), sizeof file);
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bitmap.data() + sizeof file);
    const void* bits = bitmap.data() + file.bfOffBits;
    int width = 0;
    int height = 0;
    // The old core header stores its size in 16-bit fields at other offsets, so it has to be told
    // apart before width and height are read.
    if (info->bmiHeader.biSize == sizeof(BITMAPCOREHEADER)) {
        const auto* core = reinterpret_cast<const BITMAPCOREHEADER*>(info);
        width = core->bcWidth;
        height = core->bcHeight;
    } else {
        width = info->bmiHeader.biWidth;
        // A negative height marks rows stored from the top down; -32 still means 32 rows.
        height = std::abs(info->bmiHeader.biHeight);
    }
    const TRect target = PictureArea(area, width, height, pictureFlags);
    if (!(pictureFlags & pfTransparent)) {
        StretchDIBits(FDC, target.Left, target.Top, target.Width, target.Height, 0, 0, width,
                      height, bits, info, DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    // The picture is first drawn unscaled into a bitmap in memory, because GdiTransparentBlt
    // copies from a device context and the transparent colour is read from there.
    HDC memory = CreateCompatibleDC(FDC);
    HBITMAP picture = CreateCompatibleBitmap(FDC, width, height);
    HGDIOBJ previous = SelectObject(memory, picture);
    StretchDIBits(memory, 0, 0, width, height, 0, 0, width, height, bits, info, DIB_RGB_COLORS,
                  SRCCOPY);
    // The bottom left pixel sets the transparent colour. It is read after the conversion to the
    // device's colours, so it matches the pixels compared in the copy.
    const COLORREF transparent = GetPixel(memory, 0, height - 1);
    GdiTransparentBlt(FDC, target.Left, target.Top, target.Width, target.Height, memory, 0, 0,
                      width, height, transparent);
    // The bitmap must be deselected before it can be deleted.
    SelectObject(memory, previous);
    DeleteObject(picture);
    DeleteDC(memory);
}

void TWin32Canvas::BeginChild(const TRect& area) {
    FChildren.push_back({FFont, FPenColor});
    SaveDC(FDC);
    POINT origin{};
    GetViewportOrgEx(FDC, &origin);
    // Offsets add up in nested children: origin (10, 20) and a child at (5, 5) give (15, 25). The
    // origin moves before the clipping, whose rectangle is given in the child's own coordinates.
    SetViewportOrgEx(FDC, origin.x + area.Left, origin.y + area.Top, nullptr);
    IntersectClipRect(FDC, 0, 0, area.Width, area.Height);
}

// Restoring the device context also reselects the font and pen of the time the child began.
void TWin32Canvas::EndChild() {
    // -1 undoes the latest SaveDC, so children end in the reverse order of their beginning.
    RestoreDC(FDC, -1);
    FFont = FChildren.back().Font;
    FPenColor = FChildren.back().Pen;
    FChildren.pop_back();
    SelectObject(FDC, FontHandle(FFont));
    SelectPen();
}
