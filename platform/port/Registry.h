#pragma once
// The Windows registry: the two roots the programs use, REG_SZ and REG_DWORD values.

#include "platform/port/Port.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TRegRoot { CurrentUser, LocalMachine };
// Each program uses its own process's view; a 64-bit test program may ask for the 32-bit one.
enum class TRegView { Process, Registry32 };
enum class TRegValueKind { String, DWord, Other };

// An open key. Failures raise an Exception carrying the system's text.
class IRegistryKey {
public:
    virtual ~IRegistryKey() = default;
    // The kind of the value, or nothing when there is no such value.
    virtual std::optional<TRegValueKind> ValueKind(std::u16string_view name) = 0;
    // Reads a REG_SZ value; any other kind raises an error.
    virtual std::u16string ReadString(std::u16string_view name) = 0;
    // Reads a REG_DWORD value; any other kind raises an error.
    virtual std::uint32_t ReadInteger(std::u16string_view name) = 0;
    virtual void WriteString(std::u16string_view name, std::u16string_view text) = 0;
    virtual void WriteInteger(std::u16string_view name, std::uint32_t value) = 0;
    virtual std::vector<std::u16string> ValueNames() = 0;
    virtual void DeleteValue(std::u16string_view name) = 0;
};

class IRegistry {
public:
    virtual ~IRegistry() = default;
    // Key paths come without leading or trailing backslash. Opens for reading only, or with
    // full access (creating the key and its parents); a missing key opened for reading gives
    // nullptr. Other failures (access denied) raise an error.
    virtual std::unique_ptr<IRegistryKey> OpenKey(TRegRoot root, std::u16string_view path,
                                                  bool fullAccessCreate) = 0;
    // Deletes the key with all its subkeys; raises an error when it cannot.
    virtual void DeleteKeyTree(TRegRoot root, std::u16string_view path) = 0;
};

std::unique_ptr<IRegistry> MakePlatformRegistry(TRegView view = TRegView::Process);
