/*
 * Records drawing calls as a list of operations and measures text with a fixed metric. Font, pen,
 * current point and the stack of child origins are state that the recording calls read, so they
 * must be set before the drawing they are meant to affect. Each operation keeps its own copy of
 * the font, and its area passes through Absolute.
 */
#include "platform/headless/HeadlessCanvas.h"

#include <algorithm>

TSize HeadlessTextExtent(const TFontData& font, std::u16string_view text) {
    int width = 0;
    for (char16_t c : text)
        width += c < 0x80 ? (font.Height + 1) / 2 : font.Height;
    return {width, font.Height};
}

// Wraps between any two characters, not at words. With font height 10 and wrap width 12, "abc" has
// letters 5 wide: a and b make 10, c would make 15, so the result is 10 wide and 20 high. An empty
// text counts as one line.
TSize HeadlessMeasureText(const TFontData& font, std::u16string_view text, int wrapWidth) {
    TSize size{0, 0};
    int line = 0;
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            size.Width = std::max(size.Width, line);
            line = 0;
            ++lines;
            continue;
        }
        const int width = HeadlessTextExtent(font, std::u16string_view(&text[i], 1)).Width;
        // The check for line > 0 keeps a character wider than the wrap width from leaving an empty
        // line before it.
        if (wrapWidth > 0 && line > 0 && line + width > wrapWidth) {
            size.Width = std::max(size.Width, line);
            line = 0;
            ++lines;
        }
        line += width;
    }
    size.Width = std::max(size.Width, line);
    size.Height = lines * font.Height;
    return size;
}

TSize THeadlessCanvas::TextExtent(std::u16string_view text) {
    return HeadlessTextExtent(FFont, text);
}

void THeadlessCanvas::MoveTo(int x, int y) {
    FX = x;
    FY = y;
}

void THeadlessCanvas::LineTo(int x, int y) {
    // The extent is a difference and is negative for a line going left or up: from x 10 to x 4 the
    // width is -6.
    Ops.push_back({TCanvasOp::LineOp, Absolute({FX, FY, x - FX, y - FY}), FPen, {}, 0, FFont});
    FX = x;
    FY = y;
}

void THeadlessCanvas::FillRect(const TRect& area, TColor color) {
    Ops.push_back({TCanvasOp::FillOp, Absolute(area), color, {}, 0, FFont});
}

void THeadlessCanvas::TextRect(const TRect& area, std::u16string_view text, unsigned textFlags) {
    Ops.push_back(
        {TCanvasOp::TextOp, Absolute(area), FFont.Color, std::u16string(text), textFlags, FFont});
}

void THeadlessCanvas::DrawPicture(const TRect& area, const std::vector<std::uint8_t>& bitmap,
                                  unsigned pictureFlags) {
    (void)bitmap;
    Ops.push_back({TCanvasOp::PictureOp, Absolute(area), clNone, {}, pictureFlags, FFont});
}

void THeadlessCanvas::BeginChild(const TRect& area) {
    // Stored already converted, so the last entry alone gives the origin: a child at 5 inside one
    // at 10 is kept as 15.
    FChildren.push_back(Absolute(area));
}

void THeadlessCanvas::EndChild() {
    FChildren.pop_back();
}

TRect THeadlessCanvas::Absolute(const TRect& area) const {
    if (FChildren.empty())
        return area;
    return {area.Left + FChildren.back().Left, area.Top + FChildren.back().Top, area.Width,
            area.Height};
}
