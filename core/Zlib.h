#pragma once
// zlib-wrapped (RFC 1950) streams over TStream: a writer that compresses what is written to it
// and a reader that decompresses what is read from it.

#include "core/Streams.h"

#include <memory>

class TZlibWriter {
public:
    TZlibWriter(TStream& target, int level);
    ~TZlibWriter();
    TZlibWriter(const TZlibWriter&) = delete;
    TZlibWriter& operator=(const TZlibWriter&) = delete;

    void Write(const void* buffer, std::size_t count);
    // Flushes the rest of the deflate data and the Adler-32 trailer.
    void Finish();

private:
    struct TState;
    std::unique_ptr<TState> F;
    void Pump(int flush);
};

class TZlibReader {
public:
    explicit TZlibReader(TStream& source);
    ~TZlibReader();
    TZlibReader(const TZlibReader&) = delete;
    TZlibReader& operator=(const TZlibReader&) = delete;

    // Decompresses up to count bytes; fewer only at the end of the compressed data (or when
    // the source ends early). Damaged data raises the decompression error.
    std::size_t Read(void* buffer, std::size_t count);
    // Raises an error unless the compressed data ends here with its checksum whole and right:
    // no more decompressed bytes follow, and the source did not run out before the trailer.
    void ExpectEnd();

private:
    struct TState;
    std::unique_ptr<TState> F;
};
