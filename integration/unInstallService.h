#pragma once
// Control of Windows services and running programs on the local machine. The operations
// report at most true/false and keep nothing between calls.

#include <string_view>

// Terminates the first process (in snapshot order) whose executable's file name matches,
// ignoring case; true when one was found and the terminate request was made.
bool KillProcessByExeName(std::u16string_view exeName);
// Creates an automatically starting LocalSystem service and starts it; false when it exists
// already (then it is left unchanged) or cannot be created or started.
bool InstallAndStartService(std::u16string_view name, std::u16string_view displayName,
                            std::u16string_view description, std::u16string_view path);
// True when started or already running; false otherwise, also for a missing service.
bool StartServiceByName(std::u16string_view name);
// True when the stop control was accepted; does not wait for the stopped state.
bool StopServiceByName(std::u16string_view name);
// Stops and deletes the service; nothing happens for a missing one.
void StopAndDeleteService(std::u16string_view name);
