#pragma once
// Whether the install record in a folder may be acted on at all. The uninstaller runs with an
// administrator's rights, so it trusts the record only in the folder where the machine's own
// settings say the product is, and only while no one but administrators can change what it
// holds; on a volume that keeps no access rules the log warns that they cannot be checked.
// Ports: registry, file system, access control.

#include "uninstaller/ProductRemoval.h"

#include <string>

// Why nothing of the folder's record may be removed, in the person's language, or empty; the
// options' log says what was found (REFUSED, WARNING).
std::u16string FolderRefusal(const std::u16string& folder, const TRemovalOptions& options);
