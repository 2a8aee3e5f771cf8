#pragma once
// The database engine setup that a medium may carry beside the installers, and its settings
// file, from which the launcher learns the password that the setup gives the engine's
// administrator account SA. The password is the setup's own: it is never part of this program.
// Ports: the file system and the profile files.

#include <optional>
#include <string>
#include <string_view>

// Relative to the launcher's folder.
inline constexpr std::u16string_view sEngineSetupFile = u"bin\\MSDERelA\\Setup.exe";
inline constexpr std::u16string_view sEngineSettingsFile = u"bin\\MSDERelA\\Setup.ini";
inline constexpr std::u16string_view sEngineSettingsSection = u"Options";
inline constexpr std::u16string_view sEngineSaPasswordKey = u"SAPWD";

// The SA password that the engine setup beside the launcher gives, or nothing when its settings
// file is missing or states none (the setup then asks for one).
std::optional<std::u16string> EngineSetupSaPassword(std::u16string_view launcherDir);

// The information shown before the engine setup runs, in the current language: the SA password
// to write down, or that the setup will ask for one.
std::u16string SaPasswordHint(const std::optional<std::u16string>& password);
