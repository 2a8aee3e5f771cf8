#pragma once
// Where a registered stand-in keeps its files: paths recorded when its COM server is registered,
// as values of the key SOFTWARE\VelkorStandins\<part> under HKEY_LOCAL_MACHINE, so that the test
// programs find what the stand-in they reach uses.

#include <filesystem>
#include <string_view>

// Raises an error when the stand-in of that part is not registered.
std::filesystem::path StandinLocation(std::wstring_view part, std::wstring_view name);
void SetStandinLocation(std::wstring_view part, std::wstring_view name,
                        const std::filesystem::path& path);
// Removes every location of the part.
void RemoveStandinLocations(std::wstring_view part);
