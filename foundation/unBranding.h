#pragma once
// The branding file PInfo.dat beside the programs: a payload container holding a data packet
// of one row whose fields rename the product (a12), the maker (a13 full, a17 short), the
// divider caption (a16), the data-entry agent (a18), the launcher caption (a10) and carry the
// launcher banner (d3, a bitmap). Ports: the file system.

#include "core/DataPacket.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

inline constexpr std::u16string_view sBrandingFileName = u"PInfo.dat";
// A branding file is a few fields and a banner; anything larger is not one.
inline constexpr std::size_t MaxBrandingFileSize = 16 << 20;

// The text fields of a branding file, in the order they are written.
inline constexpr std::u16string_view BrandingTextFields[] = {u"a10", u"a12", u"a13",
                                                             u"a16", u"a17", u"a18"};
inline constexpr std::u16string_view sBrandingBannerField = u"d3";

class TBrandingFile {
public:
    // Reads and unpacks the file; raises an error with the reason when it is missing, too
    // large, not a container, not a data packet or without a row.
    explicit TBrandingFile(std::u16string_view fileName);
    explicit TBrandingFile(TDataPacket packet);

    // A field of the row as text (null is empty); raises an error naming a missing field.
    std::u16string Text(std::u16string_view field) const;
    // The banner bitmap's bytes (empty when null).
    TBytes Banner() const;
    const TDataPacket& Packet() const { return FPacket; }

private:
    TDataPacket FPacket;
    const TFieldValue& Value(std::u16string_view field) const;
};

// The bytes of a branding file with these text fields (missing ones empty) and banner.
TBytes MakeBrandingFile(const std::map<std::u16string, std::u16string>& texts,
                        const TBytes& banner);
