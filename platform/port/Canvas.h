#pragma once
// Drawing surface of the form toolkit: colours, fonts, rectangles and the canvas through which
// labels, pictures, panels and custom-drawn controls paint themselves on any renderer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// 0x00BBGGRR, or a system colour: 0x80000000 plus the Windows colour index.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clFuchsia = 0xFF00FF;
// The parent's colour: nothing is filled.
inline constexpr TColor clNone = 0x1FFFFFFF;

inline constexpr TColor clSystemColor = 0x80000000;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    int Right() const { return Left + Width; }
    int Bottom() const { return Top + Height; }
    bool Intersects(const TRect& other) const {
        return Left < other.Right() && other.Left < Right() && Top < other.Bottom() &&
               other.Top < Bottom();
    }
    bool operator==(const TRect&) const = default;
};

struct TSize {
    int Width = 0;
    int Height = 0;
    bool operator==(const TSize&) const = default;
};

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };
using TFontStyles = unsigned;

// A font as the toolkit asks for it: face name, character height in pixels, style, colour.
struct TFontData {
    std::u16string Name = u"宋体";
    int Height = 12;
    TFontStyles Style = 0;
    TColor Color = clWindowText;
    bool operator==(const TFontData&) const = default;
};

// How TextRect lays a text out in its rectangle.
enum TTextFlag : unsigned {
    tfWordBreak = 1,  // break lines at the right edge
    tfCenter = 2,     // centre each line horizontally
    tfRight = 4,      // align each line right
    tfVCenter = 8,    // centre a single line vertically
    tfDisabled = 16,  // the greyed, etched look of a disabled caption
    tfSingleLine = 32 // line breaks in the text are not followed
};

// How DrawPicture places a bitmap in its rectangle.
enum TPictureFlag : unsigned {
    pfStretch = 1,    // scale to the rectangle
    pfCenter = 2,     // centre at natural size
    pfTransparent = 4 // the colour of the bottom-left pixel is not drawn
};

class ICanvas {
public:
    virtual ~ICanvas() = default;

    virtual void SetFont(const TFontData& font) = 0;
    // Size of the text in the current font on one line.
    virtual TSize TextExtent(std::u16string_view text) = 0;
    int TextWidth(std::u16string_view text) { return TextExtent(text).Width; }
    int TextHeight(std::u16string_view text) { return TextExtent(text).Height; }

    // A one-pixel pen; LineTo draws from the current position up to, not including, the end.
    virtual void SetPenColor(TColor color) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;

    virtual void FillRect(const TRect& area, TColor color) = 0;
    // The text in the current font and its colour, clipped to the rectangle.
    virtual void TextRect(const TRect& area, std::u16string_view text, unsigned textFlags) = 0;
    // A Windows bitmap file's bytes ("BM" header), checked by the toolkit before.
    virtual void DrawPicture(const TRect& area, const std::vector<std::uint8_t>& bitmap,
                             unsigned pictureFlags) = 0;

    // Paints a child inside its rectangle: coordinates become relative to it and drawing is
    // clipped to it until EndChild.
    virtual void BeginChild(const TRect& area) = 0;
    virtual void EndChild() = 0;
};
