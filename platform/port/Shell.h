#pragma once
// The Windows shell: starting programs and documents, the system and special folders, the
// folder browser, and the operating-system version.

#include "platform/port/Port.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Show commands, with the Win32 values (the system's own names where its header is present).
#ifndef SW_HIDE
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;
#endif

enum class TSpecialFolder {
    CommonAppData,  // all users' application data (CSIDL_COMMON_APPDATA)
    AppData,        // the user's application data (CSIDL_APPDATA)
    Programs,       // the user's start-menu programs (CSIDL_PROGRAMS)
    CommonPrograms, // all users' start-menu programs (CSIDL_COMMON_PROGRAMS)
    Desktop,        // the user's desktop folder (CSIDL_DESKTOPDIRECTORY)
    CommonDesktop,  // all users' desktop folder (CSIDL_COMMON_DESKTOPDIRECTORY)
};

// What the operating-system version query reports.
struct TOSVersion {
    std::uint32_t PlatformId = 0; // 2: the NT family
    std::uint32_t Major = 0;
    std::uint32_t Minor = 0;
    std::uint32_t Build = 0;
    std::u16string ServicePack; // "Service Pack 2", or empty
};

class IShell {
public:
    virtual ~IShell() = default;

    // Starts a program or document with a verb ("open") and does not wait. An empty folder
    // means none. Returns whether the shell started it.
    virtual bool Execute(std::u16string_view verb, std::u16string_view file,
                         std::u16string_view parameters, std::u16string_view folder,
                         int showCommand) = 0;
    // Starts a program or document with the default verb, environment variables in the file
    // name expanded and no error dialog, and returns when the started process has ended. While
    // it waits, the calling thread's messages are dispatched every 10 ms, so its windows stay
    // live. Returns false, at once, when the shell could not start it.
    virtual bool ExecuteAndWait(std::u16string_view file, std::u16string_view parameters,
                                int showCommand) = 0;
    // The Windows system folder, as the system gives it (no trailing backslash).
    virtual std::u16string SystemFolder() = 0;
    // A special folder as the shell gives it; raises an error when the shell has none.
    virtual std::u16string SpecialFolder(TSpecialFolder folder) = 0;
    // The shell's browser for file-system folders with the caption as its title; the chosen
    // folder, or nothing when the user cancels. The calling thread's other visible and enabled
    // top-level windows are disabled while it is open; afterwards they are enabled again and
    // the window that was active is activated again.
    virtual std::optional<std::u16string> BrowseForFolder(std::u16string_view caption) = 0;
    // The version of the running system, or nothing when the query fails.
    virtual std::optional<TOSVersion> OSVersion() = 0;
};

// The shell of the platform being built.
std::unique_ptr<IShell> MakePlatformShell();
