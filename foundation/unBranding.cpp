/*
 * Reads and writes a branding file: a compressed data packet whose first row carries the texts and
 * the banner. Reading unpacks the packet once and looks fields up by name afterwards;
 * MakeBrandingFile builds the same layout in the opposite direction.
 */
#include "foundation/unBranding.h"

#include "core/Errors.h"
#include "foundation/unZipLib.h"
#include "platform/port/FileSystem.h"

namespace {

TDataPacket ReadBrandingPacket(std::u16string_view fileName) {
    auto file = Port<IFileSystem>().OpenRead(fileName);
    if (file->Size() > static_cast<std::int64_t>(MaxBrandingFileSize))
        throw Exception(std::u16string(fileName) + u" is too large for a branding file");
    TBytes bytes(static_cast<std::size_t>(file->Size()));
    file->ReadBuffer(bytes.data(), bytes.size());
    return BytesToDataPacket(UnZipBytes(bytes));
}

} // namespace

TBrandingFile::TBrandingFile(std::u16string_view fileName)
    : TBrandingFile(ReadBrandingPacket(fileName)) {}

// The file constructor delegates here, so either way in passes the row check that lets Value take
// the front row without testing again.
TBrandingFile::TBrandingFile(TDataPacket packet) : FPacket(std::move(packet)) {
    if (FPacket.Rows.empty())
        throw Exception(u"The branding file holds no row");
}

const TFieldValue& TBrandingFile::Value(std::u16string_view field) const {
    const int index = FindFieldIndex(FPacket.Fields, field);
    if (index < 0)
        throw Exception(u"Field '" + std::u16string(field) + u"' not found");
    // The field's index also selects its value in the row; at() throws when the row is shorter
    // than the field list.
    return FPacket.Rows.front().at(static_cast<std::size_t>(index));
}

std::u16string TBrandingFile::Text(std::u16string_view field) const {
    return ValueToText(Value(field));
}

TBytes TBrandingFile::Banner() const {
    const TFieldValue& value = Value(sBrandingBannerField);
    // A value of another type, null included, gives an empty banner, but a packet without the
    // banner field still raises an error in Value.
    if (const auto* bytes = std::get_if<TBytes>(&value))
        return *bytes;
    return {};
}

TBytes MakeBrandingFile(const std::map<std::u16string, std::u16string>& texts,
                        const TBytes& banner) {
    TDataPacket packet;
    TDataRow row;
    for (const auto name : BrandingTextFields) {
        const auto found = texts.find(std::u16string(name));
        const std::u16string text = found == texts.end() ? std::u16string() : found->second;
        // The declared width is the text's length in UTF-16 units, at least 1: an empty text gets
        // 1, a six-letter one 6. Field and value are appended together to keep their indexes
        // equal.
        packet.Fields.push_back(
            {std::u16string(name), TFieldType::WideString,
             std::max<std::int32_t>(1, static_cast<std::int32_t>(text.size()))});
        row.push_back(text);
    }
    packet.Fields.push_back({std::u16string(sBrandingBannerField), TFieldType::Blob, 0});
    row.push_back(banner);
    packet.Rows.push_back(std::move(row));
    return ZipBytes(DataPacketToBytes(packet));
}
