/*
 * Packs data into a container and unpacks it again. The container is one zlib stream holding a
 * marker, the data size, an optional tag and then the data, so the header is compressed along with
 * the rest. ContainerHeader and ReadContainerHeader must agree on the order and width of these
 * fields. The byte and file functions are wrappers that end in ZipStream or UnZipStream, where
 * sizes are checked before any data is copied.
 */
#include "foundation/unZipLib.h"

#include "core/Errors.h"
#include "core/Zlib.h"
#include "foundation/PartFile.h"
#include "platform/port/FileSystem.h"

#include <cstring>
#include <limits>

// The tag of the container that UnZipStream read last, shared by the whole program and overwritten
// by the next call.
std::u16string sZipTag;

namespace {

// Writes the lowest byte first: 0x01020304 becomes 04 03 02 01. ReadUInt32 relies on this order.
void PutUInt32(TBytes& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

std::uint32_t ReadUInt32(TZlibReader& reader) {
    std::uint8_t b[4];
    if (reader.Read(b, 4) != 4)
        throw Exception(u"The payload container ends inside its header");
    // The top byte is widened to unsigned before the shift, because a value of 128 or more moved
    // up by 24 bits does not fit a signed int.
    return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
}

std::u16string ReadTag(TZlibReader& reader) {
    const std::uint32_t length = ReadUInt32(reader);
    // The length comes from the container, so it is checked before memory is allocated for it.
    if (length > ZIP_MAX_TAG_LENGTH)
        throw Exception(u"The payload container's tag length " + IntToStr(length) +
                        u" exceeds the limit of " + IntToStr(ZIP_MAX_TAG_LENGTH) + u" bytes");
    std::string tag(length, '\0');
    if (reader.Read(tag.data(), length) != length)
        throw Exception(u"The payload container ends inside its tag");
    // Cuts the tag at its first zero byte, which drops the terminator that ContainerHeader counts
    // and writes.
    tag.resize(std::strlen(tag.c_str()));
    return AnsiToText(tag);
}

void CopyData(TZlibReader& reader, TStream& target, std::int64_t size) {
    TBytes chunk(ZIP_CHUNK_SIZE);
    // Size holds what is still to come, so an empty payload writes nothing and the error below
    // names the bytes that were missing.
    while (size > 0) {
        const std::size_t want = static_cast<std::size_t>(
            std::min<std::int64_t>(size, static_cast<std::int64_t>(ZIP_CHUNK_SIZE)));
        const std::size_t got = reader.Read(chunk.data(), want);
        // Only what was decoded reaches the target.
        target.Write(chunk.data(), got);
        if (got < want)
            throw Exception(u"The payload container's data ends before its size of " +
                            IntToStr(size) + u" more bytes");
        size -= static_cast<std::int64_t>(got);
    }
}

} // namespace

TContainerHeader ReadContainerHeader(TZlibReader& reader, std::int32_t maxSize) {
    TContainerHeader header;
    header.Marker = ReadUInt32(reader);
    // A stored size of 2^31 or more turns negative in this conversion and is refused by the next
    // check.
    header.Size = static_cast<std::int32_t>(ReadUInt32(reader));
    if (header.Size < 0)
        throw Exception(u"The payload container declares a negative size");
    if (header.Size > maxSize)
        throw Exception(u"The payload container's size of " + IntToStr(header.Size) +
                        u" bytes exceeds the limit of " + IntToStr(maxSize) + u" bytes");
    header.Tagged = header.Marker == ZIP_TAG_MARKER;
    if (header.Tagged)
        header.Tag = ReadTag(reader);
    return header;
}

std::uint32_t UntaggedMarker(std::int64_t size) {
    const double product = static_cast<double>(size) * 2.6;
    // Large sizes exceed 32 bits, and converting such a double straight to uint32 would be
    // undefined. Going through int64 keeps the low 32 bits: 2000000000 gives 5200000000 and then
    // 905032704.
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(product));
}

TBytes ContainerHeader(std::int64_t size, std::optional<std::string_view> tag) {
    // The size field is read back as a signed 32-bit number, which sets this upper bound.
    if (size < 0 || size > std::numeric_limits<std::int32_t>::max())
        throw Exception(u"Data of " + IntToStr(size) + u" bytes does not fit a payload container");
    // A size whose derived marker happens to equal the tag marker would be read as tagged. An
    // empty tag is added so that the reader finds the tag it expects.
    if (!tag && UntaggedMarker(size) == ZIP_TAG_MARKER)
        tag = std::string_view{};
    if (tag && tag->size() + 1 > ZIP_MAX_TAG_LENGTH)
        throw Exception(u"A payload container's tag holds at most " +
                        IntToStr(ZIP_MAX_TAG_LENGTH - 1) + u" bytes");
    TBytes header;
    PutUInt32(header, tag ? ZIP_TAG_MARKER : UntaggedMarker(size));
    PutUInt32(header, static_cast<std::uint32_t>(size));
    if (tag) {
        // The stored length includes the closing zero: the tag "ab" is written as length 3
        // followed by a, b and 0.
        PutUInt32(header, static_cast<std::uint32_t>(tag->size() + 1));
        header.insert(header.end(), tag->begin(), tag->end());
        header.push_back(0);
    }
    return header;
}

void ZipStream(TStream& source, TStream& target, std::optional<std::string_view> tag) {
    source.SetPosition(0);
    target.SetPosition(0);
    const TBytes header = ContainerHeader(source.Size(), tag);
    TZlibWriter writer(target, ZIP_LEVEL);
    writer.Write(header.data(), header.size());
    TBytes chunk(ZIP_CHUNK_SIZE);
    std::size_t got;
    do {
        got = source.Read(chunk.data(), chunk.size());
        writer.Write(chunk.data(), got);
    } while (got == ZIP_CHUNK_SIZE);
    // Completes the zlib stream; without its end, ExpectEnd would reject the container on reading.
    writer.Finish();
}

TContainerHeader UnZipStream(TStream& source, TStream& target, std::int32_t maxSize) {
    // Cleared first, so a header that cannot be read does not leave the tag of an earlier
    // container behind.
    sZipTag.clear();
    source.SetPosition(0);
    target.SetPosition(0);
    TZlibReader reader(source);
    const TContainerHeader header = ReadContainerHeader(reader, maxSize);
    sZipTag = header.Tag;
    // Data goes to the target as it is decoded, so an error here or in the end check can leave
    // part of it written.
    CopyData(reader, target, header.Size);
    // A cut or damaged checksum, or data past the declared size, is a damaged container.
    reader.ExpectEnd();
    return header;
}

TBytes ZipBytes(const TBytes& bytes) {
    TMemoryStream source(bytes);
    TMemoryStream target;
    ZipStream(source, target);
    return target.TakeBytes();
}

TBytes UnZipBytes(const TBytes& bytes, std::int32_t maxSize) {
    TMemoryStream source(bytes);
    TMemoryStream target;
    UnZipStream(source, target, maxSize);
    return target.TakeBytes();
}

void UnZipStreamToFile(std::u16string_view fileName, TStream& container) {
    // Files have their own size limit here, while UnZipBytes takes its limit from the caller.
    WriteWholeFile(fileName,
                   [&](TStream& file) { UnZipStream(container, file, ZIP_MAX_FILE_DATA_SIZE); });
}

void UnZipFile(std::u16string_view containerFile, std::u16string_view targetFile) {
    const auto container = Port<IFileSystem>().OpenRead(containerFile);
    UnZipStreamToFile(targetFile, *container);
}

void BytesToStream(const TBytes& bytes, TStream& stream) {
    stream.SetPosition(0);
    stream.Write(bytes.data(), bytes.size());
    // The second rewind lets the next reader start at the first byte.
    stream.SetPosition(0);
}

TBytes StreamToBytes(TStream& stream) {
    // The buffer is sized from the whole stream, and the rewind makes the result independent of
    // the position the caller left.
    TBytes bytes(AddressableSize(stream.Size()));
    stream.SetPosition(0);
    stream.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}
