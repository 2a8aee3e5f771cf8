#pragma once
// "COMAdmin.COMAdminCatalog" on the COM+ catalog stand-in kept in a folder (ComPlusStandinAdmin):
// the catalog with its collections and their objects, answering as the real catalog does, with
// its errors for unknown properties, values it refuses, a wrong run-as account and component
// files it cannot install.

#include <windows.h>

#include <oaidl.h>

#include <filesystem>

// The folder of the catalog file and its settings, beside the library.
std::filesystem::path ComAdminStandinFolder();
// A new catalog connection holding one reference.
IDispatch* NewComAdminStandinCatalog();
