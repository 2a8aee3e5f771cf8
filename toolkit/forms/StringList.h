#pragma once
// The lines of a memo and the items of a combo box: a list of texts that tells its control when
// it changes.

#include "toolkit/forms/Property.h"

#include <string>
#include <string_view>
#include <vector>

class TStrings {
public:
    explicit TStrings(TPropertyOwner* owner) : FOwner(owner) {}
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings& other) { return *this = other.FItems; }
    TStrings& operator=(const std::vector<std::u16string>& items);

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::u16string& operator[](int index) const;
    const std::vector<std::u16string>& Items() const { return FItems; }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

    void Add(std::u16string_view text);
    void Clear();
    // Every line followed by CR LF.
    std::u16string Text() const;
    // Splits at CR LF, CR or LF; a break at the very end makes no empty last line.
    void SetText(std::u16string_view text);

private:
    TPropertyOwner* FOwner;
    std::vector<std::u16string> FItems;
    void Changed() { FOwner->PropertyChanged(this); }
};
