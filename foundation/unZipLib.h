#pragma once
// The payload container: one zlib stream (level 1) holding a small header and the data.
//
//   marker   4 bytes LE   ZIP_TAG_MARKER when a tag follows, else UntaggedMarker(size)
//   size     4 bytes LE   signed count of data bytes
//   tag len  4 bytes LE   tagged form only: tag bytes including the closing NUL
//   tag      n bytes      tagged form only: ANSI text ending in NUL
//   data     size bytes

#include "core/Streams.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint32_t ZIP_TAG_MARKER = 1234567890;
inline constexpr std::size_t ZIP_CHUNK_SIZE = 51200;
// The most bytes ever taken as a tag, its closing NUL included.
inline constexpr std::uint32_t ZIP_MAX_TAG_LENGTH = 51201;
inline constexpr int ZIP_LEVEL = 1;
// The most data bytes a container is read with: a larger declared size is refused before
// anything is decompressed, so a small hostile file cannot make a reader take more memory.
inline constexpr std::int32_t ZIP_MAX_DATA_SIZE = 256 * 1024 * 1024;
// The most data bytes a container unpacked into a file is read with: memory then holds the
// chunk buffers alone, whatever the size, so only the format's own bound applies.
inline constexpr std::int32_t ZIP_MAX_FILE_DATA_SIZE = std::numeric_limits<std::int32_t>::max();

// Tag of the last container read with a tag; emptied by reading one without.
extern std::u16string sZipTag;

class TZlibReader;

struct TContainerHeader {
    std::uint32_t Marker = 0;
    std::int32_t Size = 0;
    bool Tagged = false;
    std::u16string Tag;
};

// Reads the header at the start of a container's decompressed bytes; a declared size above
// maxSize raises an error.
TContainerHeader ReadContainerHeader(TZlibReader& reader, std::int32_t maxSize = ZIP_MAX_DATA_SIZE);

// Marker of an untagged container: size × 2.6 truncated toward zero, low 32 bits.
std::uint32_t UntaggedMarker(std::int64_t size);
// The header bytes a container of this data size and tag (ANSI bytes) starts with. A size
// whose untagged marker would read as ZIP_TAG_MARKER gets the tagged form with an empty tag.
TBytes ContainerHeader(std::int64_t size, std::optional<std::string_view> tag);

void ZipStream(TStream& source, TStream& target, std::optional<std::string_view> tag = {});
// Writes the container's data to target. The data must be exactly its declared size (at most
// maxSize) and the compressed stream must end with it, its checksum whole and right; anything
// else raises an error. Returns the container's header.
TContainerHeader UnZipStream(TStream& source, TStream& target,
                             std::int32_t maxSize = ZIP_MAX_DATA_SIZE);
TBytes ZipBytes(const TBytes& bytes);
TBytes UnZipBytes(const TBytes& bytes, std::int32_t maxSize = ZIP_MAX_DATA_SIZE);
// Unpacks the container, read as a stream, into a temporary file beside fileName that takes
// fileName's place only once whole and closed; a failure leaves an earlier file as it was.
void UnZipStreamToFile(std::u16string_view fileName, TStream& container);
// The same with the container read from its file.
void UnZipFile(std::u16string_view containerFile, std::u16string_view targetFile);
void BytesToStream(const TBytes& bytes, TStream& stream);
TBytes StreamToBytes(TStream& stream);
