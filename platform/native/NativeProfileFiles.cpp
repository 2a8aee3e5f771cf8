/*
 * Answers each query by reading and parsing the whole file again; nothing is kept between calls,
 * so a changed file is seen at the next one.
 */
#include "platform/native/NativeProfileFiles.h"

#include "core/Errors.h"
#include "core/ProfileText.h"
#include "platform/port/FileSystem.h"

namespace {

TProfileText ReadProfile(std::u16string_view file) {
    // A missing file reads as an empty profile, not as an error.
    if (!Port<IFileSystem>().FileExists(file))
        return TProfileText(u"");
    auto stream = Port<IFileSystem>().OpenRead(file);
    // Checked before the buffer is allocated, so an oversized file costs no memory; exactly
    // 1048576 bytes still pass.
    if (stream->Size() > static_cast<std::int64_t>(MaxProfileFileSize))
        throw Exception(u"The settings file " + std::u16string(file) + u" is too large");
    std::string bytes(static_cast<std::size_t>(stream->Size()), '\0');
    stream->ReadBuffer(bytes.data(), bytes.size());
    return TProfileText::FromBytes(bytes);
}

} // namespace

std::vector<std::u16string> TNativeProfileFiles::SectionNames(std::u16string_view file) {
    return ReadProfile(file).SectionNames();
}

std::u16string TNativeProfileFiles::ReadString(std::u16string_view file,
                                               std::u16string_view section,
                                               std::u16string_view key) {
    return ReadProfile(file).ReadString(section, key);
}

std::unique_ptr<IProfileFiles> MakePlatformProfileFiles() {
    return std::make_unique<TNativeProfileFiles>();
}
