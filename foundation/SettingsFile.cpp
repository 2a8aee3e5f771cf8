/*
 * Loads a settings file whole and converts its bytes to and from nested Base64; both converters
 * take their round count from one constant, so decoding undoes encoding.
 */
#include "foundation/SettingsFile.h"

#include "core/Base64.h"
#include "core/Errors.h"
#include "platform/port/FileSystem.h"

std::string ReadSettingsFileBytes(std::u16string_view fileName) {
    // The size is tested before the buffer is allocated, so an oversized file raises an error
    // without claiming memory for it.
    auto file = Port<IFileSystem>().OpenRead(fileName);
    if (file->Size() > static_cast<std::int64_t>(MaxSettingsFileSize))
        throw Exception(u"The settings file " + std::u16string(fileName) + u" is too large");
    std::string bytes(static_cast<std::size_t>(file->Size()), '\0');
    file->ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

std::string EncodeSettingsBytes(std::string_view bytes) {
    std::string encoded(bytes);
    for (int round = 0; round < SettingsEncodingRounds; ++round)
        encoded = EncodeBase64Bytes(encoded);
    return encoded;
}

std::string DecodeSettingsBytes(std::string_view encoded) {
    std::string bytes(encoded);
    for (int round = 0; round < SettingsEncodingRounds; ++round)
        bytes = DecodeBase64Bytes(bytes);
    return bytes;
}
