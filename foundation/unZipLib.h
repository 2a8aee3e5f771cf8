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
#include <optional>
#include <string>
#include <string_view>

inline constexpr std::uint32_t ZIP_TAG_MARKER = 1234567890;
inline constexpr std::size_t ZIP_CHUNK_SIZE = 51200;
// The most bytes ever taken as a tag, its closing NUL included.
inline constexpr std::uint32_t ZIP_MAX_TAG_LENGTH = 51201;
inline constexpr int ZIP_LEVEL = 1;

// Tag of the last container read with a tag; emptied by reading one without.
extern std::u16string sZipTag;

class TZlibReader;

struct TContainerHeader {
    std::uint32_t Marker = 0;
    std::int32_t Size = 0;
    bool Tagged = false;
    std::u16string Tag;
};

// Reads the header at the start of a container's decompressed bytes.
TContainerHeader ReadContainerHeader(TZlibReader& reader);

// Marker of an untagged container: size × 2.6 truncated toward zero, low 32 bits.
std::uint32_t UntaggedMarker(std::int64_t size);
// The header bytes a container of this data size and tag (ANSI bytes) starts with. A size
// whose untagged marker would read as ZIP_TAG_MARKER gets the tagged form with an empty tag.
TBytes ContainerHeader(std::int64_t size, std::optional<std::string_view> tag);

void ZipStream(TStream& source, TStream& target, std::optional<std::string_view> tag = {});
void UnZipStream(TStream& source, TStream& target);
TBytes ZipBytes(const TBytes& bytes);
TBytes UnZipBytes(const TBytes& bytes);
void UnZipStreamToFile(std::u16string_view fileName, TStream& container);
void UnZipFile(std::u16string_view containerFile, std::u16string_view targetFile);
void BytesToStream(const TBytes& bytes, TStream& stream);
TBytes StreamToBytes(TStream& stream);
