#pragma once
// Start types of services, and those of the system services the COM+ tier depends on.

#include <string_view>

// Changes the start type to automatic or on demand; true when changed. Works without the
// service database lock when another process holds it.
bool SetServiceStartType(std::u16string_view name, bool automaticStart);
// RpcSs, SamSs and SENS automatic; MSDTC, EventSystem and COMSysApp on demand. Each change is
// tried on its own; nothing is reported.
void PrepareDependencyServices();
