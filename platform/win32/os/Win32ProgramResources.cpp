/*
 * Finds a resource in the running executable by name and type and presents its bytes as a
 * read-only stream. The stream copies nothing up front and frees nothing: it points into the
 * mapped image and keeps only its own position, so several streams over one resource do not
 * disturb each other. A missing resource and a write attempt both raise an error naming the
 * resource.
 */
#include "platform/win32/os/Win32ProgramResources.h"

#include "core/Errors.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

namespace {

// A read-only view of bytes that live as long as the program's image.
class TResourceStream : public TStream {
public:
    TResourceStream(const std::uint8_t* bytes, std::size_t size, std::u16string name)
        : FBytes(bytes), FSize(size), FName(std::move(name)) {}

    std::size_t Read(void* buffer, std::size_t count) override {
        // The position never passes the size, so the subtraction cannot wrap. With 10 bytes and
        // position 8, a request for 5 copies 2; at the end it copies 0.
        const std::size_t n = std::min(count, FSize - FPosition);
        std::memcpy(buffer, FBytes + FPosition, n);
        FPosition += n;
        return n;
    }
    void Write(const void*, std::size_t) override { ReadOnly(); }
    std::int64_t Position() const override { return static_cast<std::int64_t>(FPosition); }
    void SetPosition(std::int64_t position) override {
        // Positions outside the data are pulled to the nearest end, which keeps the rule that Read
        // relies on.
        FPosition = static_cast<std::size_t>(
            std::clamp<std::int64_t>(position, 0, static_cast<std::int64_t>(FSize)));
    }
    std::int64_t Size() const override { return static_cast<std::int64_t>(FSize); }
    void SetSize(std::int64_t) override { ReadOnly(); }

private:
    const std::uint8_t* FBytes;
    std::size_t FSize;
    std::size_t FPosition = 0;
    std::u16string FName;

    [[noreturn]] void ReadOnly() const {
        throw Exception(u"The program's resource " + FName + u" cannot be written");
    }
};

} // namespace

std::unique_ptr<TStream> TWin32ProgramResources::Open(std::u16string_view name,
                                                      std::u16string_view type) {
    const std::u16string what = std::u16string(name) + u" (" + std::u16string(type) + u")";
    // A null module means the executable that started the process, not a library.
    HRSRC found = FindResourceW(nullptr, W(std::u16string(name)), W(std::u16string(type)));
    if (!found)
        throw Exception(LastErrorText(u"The program carries no resource", what));
    HGLOBAL loaded = LoadResource(nullptr, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes)
        throw Exception(LastErrorText(u"Cannot load the program's resource", what));
    return std::make_unique<TResourceStream>(static_cast<const std::uint8_t*>(bytes),
                                             SizeofResource(nullptr, found), what);
}
