#pragma once
// The uninstaller's run over its install folder: refuses the whole record unless the folder is
// where the machine says the product is installed and (on a volume that keeps access rules)
// only administrators can change it; asks first (unless silent) in the language of the
// person's settings, asks whether the database goes as well (default keep; a silent run drops
// it only with /DROPDATABASE), removes, and reports what is left.
// Ports: registry, file system, shell, services, processes, COM+ catalog, access control,
// message boxes.

#include "uninstaller/ProductRemoval.h"
#include "uninstaller/UninstallSwitches.h"

// The exit code (TUninstallExit).
int RunUninstall(const TUninstallSwitches& switches, TRemovalOptions options);
