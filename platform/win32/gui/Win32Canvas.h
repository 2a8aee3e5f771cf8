#pragma once
// The toolkit's canvas on a GDI device context. The toolkit paints in its 96-DPI design; the
// canvas scales every coordinate, font and picture to the DPI of the window it paints.

#include "platform/port/Canvas.h"
#include "platform/port/DpiScale.h"

#include <windows.h>

#include <vector>

class TWin32Canvas : public ICanvas {
public:
    explicit TWin32Canvas(HDC dc, TDpiScale dpi = TDpiScale());
    ~TWin32Canvas() override;
    TWin32Canvas(const TWin32Canvas&) = delete;
    TWin32Canvas& operator=(const TWin32Canvas&) = delete;

    void SetFont(const TFontData& font) override;
    TSize TextExtent(std::u16string_view text) override;
    void SetPenColor(TColor color) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void FillRect(const TRect& area, TColor color) override;
    void TextRect(const TRect& area, std::u16string_view text, unsigned textFlags) override;
    void DrawPicture(const TRect& area, const std::vector<std::uint8_t>& bitmap,
                     unsigned pictureFlags) override;
    void BeginChild(const TRect& area) override;
    void EndChild() override;

private:
    struct TState {
        TFontData Font;
        TColor Pen;
    };
    HDC FDC;
    TDpiScale FDpi;
    int FSaved;
    // The pen's position, in the design.
    int FPenX = 0;
    int FPenY = 0;
    TFontData FFont;
    TColor FPenColor = clBlack;
    // Every pen created, owned until the destructor deletes them.
    std::vector<HPEN> FPens;
    // One entry for each child still open, the innermost last.
    std::vector<TState> FChildren;
    void SelectPen();
};
