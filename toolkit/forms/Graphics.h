#pragma once
// Fonts and pictures of the form toolkit's controls.

#include "core/Text.h"
#include "platform/port/Canvas.h"
#include "toolkit/forms/Property.h"

// A control's font. Height is the character height in pixels; Size the same in points at 96
// pixels per inch ("宋体" at 12 pixels is 9 points; "Tahoma" at 8 points is 11 pixels).
class TFont : public TPropertyOwner {
public:
    explicit TFont(TPropertyOwner* owner) : FOwner(owner) {}
    TFont(const TFont&) = delete;
    TFont& operator=(const TFont& other) { return *this = other.Data(); }
    TFont& operator=(const TFontData& data);

    TProperty<std::u16string> Name{this, u"宋体"};
    TProperty<int> Height{this, 12};
    TProperty<int> Size{this, 9};
    TProperty<TFontStyles> Style{this, 0};
    TProperty<TColor> Color{this, clWindowText};

    TFontData Data() const { return {Name, Height, Style, Color}; }

private:
    TPropertyOwner* FOwner;
    void PropertyChanged(const void* property) override;
};

// A Windows bitmap, kept as the bytes of its file.
class TPicture {
public:
    explicit TPicture(TPropertyOwner* owner) : FOwner(owner) {}
    TPicture(const TPicture&) = delete;

    // Raises an error when the bytes are not a Windows bitmap.
    void LoadFromBytes(const TBytes& bitmap);
    bool Empty() const { return FBytes.empty(); }
    int Width() const { return FSize.Width; }
    int Height() const { return FSize.Height; }
    const TBytes& Bytes() const { return FBytes; }

private:
    TPropertyOwner* FOwner;
    TBytes FBytes;
    TSize FSize;
};

// Width and height of a Windows bitmap file; raises an error when it is not one.
TSize BitmapSize(const TBytes& bitmap);
