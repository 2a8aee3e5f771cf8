#pragma once
// Running processes: a snapshot in the system's order and termination.

#include "platform/port/Port.h"

#include <cstdint>
#include <string>
#include <vector>

struct TProcessEntry {
    std::uint32_t ProcessId = 0;
    // The executable as the snapshot names it (a file name or a path).
    std::u16string ExeFile;
};

class IProcesses {
public:
    virtual ~IProcesses() = default;
    virtual std::vector<TProcessEntry> Snapshot() = 0;
    // Opens the process with the terminate right and ends it; false when either step fails.
    virtual bool Terminate(std::uint32_t processId, std::uint32_t exitCode) = 0;
};
