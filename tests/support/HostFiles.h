#pragma once
// Files of the test machine read and written whole, by their paths as this process names them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadHostFile(const std::filesystem::path& path);
// Writes the bytes beside the file and puts them in its place only once whole: the programs
// under test read such files while a test runs.
void WriteHostFile(const std::filesystem::path& path, std::string_view bytes);
