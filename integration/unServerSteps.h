#pragma once
// The two wizard steps that clear away and install the application server's programs and
// services. The wizard calls them with its destination folder.

#include "foundation/InstallRecord.h"

#include <string_view>
#include <vector>

// Closes the server programs and stops and deletes the services of an earlier installation.
// Every action is tried on its own; failures are swallowed.
void RemoveOldServer();
// What InstallServerServices makes, as the install record names it: the two services, the
// console's process and its Run value.
std::vector<TRecordEntry> ServerServicesParts();
// Installs and starts the ToDo and Backup services from the install folder (starting them
// also when they existed already), starts the server console and registers it to start at
// every logon.
void InstallServerServices(std::u16string_view sDestDir);
