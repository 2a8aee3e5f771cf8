/*
 * Supplies the copy and exact-read helpers for streams and a stream held in memory. The helpers
 * use just the virtual Read and Write, so they work with any TStream. The memory stream is a byte
 * vector plus a position that may lie past the end: reading there gives 0 bytes, and writing there
 * first fills the gap with zeros.
 */
#include "core/Streams.h"

#include "core/Errors.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

std::size_t AddressableSize(std::int64_t size) {
    // Half the address space at most: what one block of memory can be on every build.
    constexpr auto most = static_cast<std::uint64_t>(std::numeric_limits<std::ptrdiff_t>::max());
    if (size < 0)
        throw Exception(u"A size of " + IntToStr(size) + u" bytes is out of range");
    // Negative sizes are already gone here, so the cast to unsigned keeps the value.
    if (static_cast<std::uint64_t>(size) > most)
        throw Exception(u"Data of " + IntToStr(size) + u" bytes is larger than this program can " +
                        u"hold (at most " + IntToStr(static_cast<std::int64_t>(most)) + u" bytes)");
    return static_cast<std::size_t>(size);
}

void TStream::ReadBuffer(void* buffer, std::size_t count) {
    if (Read(buffer, count) != count)
        throw Exception(u"Stream read error");
}

void TStream::CopyFrom(TStream& source, std::int64_t count) {
    constexpr std::size_t Chunk = 64 * 1024;
    TBytes buffer(Chunk);
    // Fixed before the loop, because count is lowered in this mode too and means nothing there.
    const bool all = count < 0;
    while (all || count > 0) {
        const std::size_t want =
            all ? Chunk : static_cast<std::size_t>(std::min<std::int64_t>(count, Chunk));
        const std::size_t got = source.Read(buffer.data(), want);
        // Nothing read is the normal end when copying everything, but an error for a given count.
        // What was copied before stays in the target.
        if (got == 0) {
            if (all)
                return;
            throw Exception(u"Stream read error");
        }
        // A short read is no error; the loop asks again for what is left.
        Write(buffer.data(), got);
        count -= static_cast<std::int64_t>(got);
    }
}

std::size_t TMemoryStream::Read(void* buffer, std::size_t count) {
    // The comparison keeps the unsigned subtraction from wrapping when the position is past the
    // end.
    const std::size_t available = FPosition < FBytes.size() ? FBytes.size() - FPosition : 0;
    const std::size_t n = std::min(count, available);
    if (n > 0)
        std::memcpy(buffer, FBytes.data() + FPosition, n);
    FPosition += n;
    return n;
}

void TMemoryStream::Write(const void* buffer, std::size_t count) {
    if (count == 0)
        return;
    // Written as a subtraction because FPosition + count could overflow; min keeps the subtraction
    // itself from wrapping.
    if (count > FBytes.max_size() - std::min(FPosition, FBytes.max_size()))
        throw Exception(u"Stream size out of range");
    // Grows but does not cut, so overwriting the middle keeps the tail. Writing 2 bytes at
    // position 10 of a 4-byte stream gives 12 bytes, with 4 to 9 zero.
    if (FPosition + count > FBytes.size())
        FBytes.resize(FPosition + count);
    std::memcpy(FBytes.data() + FPosition, buffer, count);
    FPosition += count;
}

void TMemoryStream::SetPosition(std::int64_t position) {
    if (position < 0)
        throw Exception(u"Stream position out of range");
    FPosition = static_cast<std::size_t>(position);
}

void TMemoryStream::SetSize(std::int64_t size) {
    if (size < 0 || static_cast<std::uint64_t>(size) > FBytes.max_size())
        throw Exception(u"Stream size out of range");
    FBytes.resize(static_cast<std::size_t>(size));
    FPosition = std::min(FPosition, FBytes.size());
}

TBytes TMemoryStream::TakeBytes() {
    // The vector is empty afterwards, so the position goes back to its start and the stream can be
    // used again.
    FPosition = 0;
    return std::exchange(FBytes, {});
}
