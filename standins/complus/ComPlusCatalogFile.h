#pragma once
// The stand-in catalog's file: its applications in catalog order, each with the properties
// that were set on it and its components. Properties not in the file have their defaults;
// passwords are never written.

#include "platform/port/ComPlusCatalog.h"

#include <map>
#include <string>
#include <vector>

struct TStoredObject {
    std::u16string Key;
    std::map<std::u16string, TCatalogValue> Values;
};

struct TStoredApplication : TStoredObject {
    std::vector<TStoredObject> Components;
};

using TCatalogState = std::vector<TStoredApplication>;

// A missing file is an empty catalog; a malformed one raises an error naming file and line.
TCatalogState LoadCatalogState(std::u16string_view fileName);
void SaveCatalogState(std::u16string_view fileName, const TCatalogState& state);
