#pragma once
// Running processes through the tool-help snapshot.

#include "platform/port/Processes.h"

class TWin32Processes : public IProcesses {
public:
    std::vector<TProcessEntry> Snapshot() override;
    bool Terminate(std::uint32_t processId, std::uint32_t exitCode) override;
};
