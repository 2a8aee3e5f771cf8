#pragma once
// Byte streams with a position; memory serves one here, the file-system port serves files.

#include "core/Text.h"

#include <cstddef>
#include <cstdint>

// The byte count of a stream or file as this program holds it in memory; raises an error when
// the count is negative or larger than the program can address (a 32-bit build and a file of
// 4 GB or more) rather than reading it short.
std::size_t AddressableSize(std::int64_t size);

class TStream {
public:
    virtual ~TStream() = default;
    // Reads up to count bytes at the position and advances it; returns how many were read.
    virtual std::size_t Read(void* buffer, std::size_t count) = 0;
    // Writes all count bytes at the position and advances it; raises an error otherwise.
    virtual void Write(const void* buffer, std::size_t count) = 0;
    virtual std::int64_t Position() const = 0;
    virtual void SetPosition(std::int64_t position) = 0;
    virtual std::int64_t Size() const = 0;
    // Cuts or extends the stream; the position stays where it is unless it is now past the end.
    virtual void SetSize(std::int64_t size) = 0;
    // Ends the use of the stream, storing what it still holds back; raises an error when that
    // fails. Whoever writes a file closes it so: a failure found on destruction would be lost.
    virtual void Close() {}

    // Reads exactly count bytes or raises "Stream read error".
    void ReadBuffer(void* buffer, std::size_t count);
    // Copies count bytes (all remaining ones when count is negative) from source.
    void CopyFrom(TStream& source, std::int64_t count);
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(TBytes bytes) : FBytes(std::move(bytes)) {}

    std::size_t Read(void* buffer, std::size_t count) override;
    void Write(const void* buffer, std::size_t count) override;
    std::int64_t Position() const override { return static_cast<std::int64_t>(FPosition); }
    void SetPosition(std::int64_t position) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(FBytes.size()); }
    void SetSize(std::int64_t size) override;

    const TBytes& Bytes() const { return FBytes; }
    TBytes TakeBytes();

private:
    TBytes FBytes;
    std::size_t FPosition = 0;
};
