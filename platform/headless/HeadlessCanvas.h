#pragma once
// Drawing without a screen: every operation is recorded, in the painted widget's client
// coordinates, so that a test can check what a control painted. Text is measured with a fixed
// metric: a character below U+0080 is half the font height wide (rounded up), any other
// character the full height; a line is the font height high.

#include "platform/port/Canvas.h"

#include <string>
#include <vector>

struct TCanvasOp {
    enum TKind { FillOp, LineOp, TextOp, PictureOp } Kind = FillOp;
    // FillOp, TextOp, PictureOp: the area. LineOp: from (Left, Top) to (Right(), Bottom()), last
    // point excluded.
    TRect Area;
    TColor Color = clNone;
    std::u16string Text;
    unsigned Flags = 0;
    TFontData Font;
};

TSize HeadlessTextExtent(const TFontData& font, std::u16string_view text);
// The text broken at line breaks and, with a wrap width above 0, where a line would grow wider.
TSize HeadlessMeasureText(const TFontData& font, std::u16string_view text, int wrapWidth);

class THeadlessCanvas : public ICanvas {
public:
    std::vector<TCanvasOp> Ops;

    void SetFont(const TFontData& font) override { FFont = font; }
    TSize TextExtent(std::u16string_view text) override;
    void SetPenColor(TColor color) override { FPen = color; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRect(const TRect& area, TColor color) override;
    void TextRect(const TRect& area, std::u16string_view text, unsigned textFlags) override;
    void DrawPicture(const TRect& area, const std::vector<std::uint8_t>& bitmap,
                     unsigned pictureFlags) override;
    void BeginChild(const TRect& area) override;
    void EndChild() override;

private:
    TFontData FFont;
    TColor FPen = clBlack;
    int FX = 0;
    int FY = 0;
    std::vector<TRect> FChildren;
    TRect Absolute(const TRect& area) const;
};
