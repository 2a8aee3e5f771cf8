#pragma once
// What the fuzz targets share: the input as bytes or text, and a private folder on the real file
// system for the readers that take files.

#include "core/Text.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// A container read by a fuzz target holds at most this much: the product's limit would let one
// input take the whole time and memory an input is allowed.
inline constexpr std::int32_t FuzzMaxContainerData = 1 << 20;

TBytes FuzzBytes(const std::uint8_t* data, std::size_t size);
// Each byte one character (U+0000 to U+00FF): keywords of a dictionary stay whole.
std::u16string FuzzText(const std::uint8_t* data, std::size_t size);

// A folder of this process under the system's temporary folder, with the platform file system
// bound for the whole run.
const std::filesystem::path& FuzzFolder();
// The path as the file-system port takes it.
std::u16string PortPath(const std::filesystem::path& path);
// Writes the bytes to a file in the fuzz folder and returns its path.
std::filesystem::path FuzzFile(const std::string& name, const std::uint8_t* data, std::size_t size);
