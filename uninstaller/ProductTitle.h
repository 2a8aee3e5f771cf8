#pragma once
// The name the uninstaller's boxes go by: the one the product's entry in the list of programs
// shows, once the record says the entry was made; else the one of the branding file the
// installer left in the folder, else the product's own.
// Ports: registry, file system.

#include "foundation/InstallRecord.h"

#include <string>

// The branding file's name alone: what the boxes say before the record is read.
std::u16string BrandedProductName(const std::u16string& folder);
std::u16string ProductName(const TInstallRecord& record, const std::u16string& folder);
