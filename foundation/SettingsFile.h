#pragma once
// The settings file of the installer and its encoded form: SysSetup2.ini holds the whole text
// of a SysSetup.ini encoded five times in succession with Base64 (the text's ANSI bytes,
// 76-column lines). The installer reads them and the distributor's tool makes them. Ports:
// the file system.

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::u16string_view sSettingsFileName = u"SysSetup.ini";
inline constexpr std::u16string_view sEncodedSettingsFileName = u"SysSetup2.ini";
inline constexpr int SettingsEncodingRounds = 5;
// Five rounds make a settings file about four and a half times larger; no real one comes near.
inline constexpr std::size_t MaxSettingsFileSize = 16 << 20;

// The bytes of a settings file; raises an error naming a file that is missing or larger than
// MaxSettingsFileSize.
std::string ReadSettingsFileBytes(std::u16string_view fileName);
// The encoded form of a settings file's bytes (the ANSI bytes of its text).
std::string EncodeSettingsBytes(std::string_view bytes);
// Whatever five rounds of decoding yield; characters outside the alphabet are skipped.
std::string DecodeSettingsBytes(std::string_view encoded);
