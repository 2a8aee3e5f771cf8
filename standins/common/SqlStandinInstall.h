#pragma once
// Where the installed SQL Server stand-in keeps its servers, and whether the service of a server
// runs: the data root is the value "DataRoot" of the key SOFTWARE\VelkorStandins\SqlServer under
// HKEY_LOCAL_MACHINE, written when the stand-in's COM server is registered; the service of the
// default instance is "MSSQLSERVER", that of instance X "MSSQL$X".

#include <filesystem>
#include <string>
#include <string_view>

// Raises an error when the stand-in is not installed.
std::filesystem::path SqlStandinDataRoot();
void SetSqlStandinDataRoot(const std::filesystem::path& root);
void RemoveSqlStandinDataRoot();

// "MSSQLSERVER" for the default instance, else "MSSQL$" + the instance.
std::u16string SqlServiceName(std::u16string_view instance);
// The instance a service of that name serves ("MSSQLSERVER" or X of "MSSQL$X"), or empty.
std::u16string SqlServiceInstance(std::u16string_view serviceName);
// The server name that reaches the instance on this machine ("." or ".\X").
std::u16string SqlServerName(std::u16string_view instance);
// Whether the service of the instance is installed and running.
bool SqlServiceRunning(std::u16string_view instance);
