/*
 * Start appends an entry under a fresh id, Snapshot returns a copy of the list, and Terminate
 * takes entries out by id.
 */
#pragma once
// Running processes kept in a list; terminated ones leave it.

#include "core/Errors.h"
#include "platform/port/Processes.h"

class TFakeProcesses : public IProcesses {
public:
    std::vector<TProcessEntry> Running;
    std::vector<std::uint32_t> Terminated;
    bool SnapshotFails = false;

    std::uint32_t Start(std::u16string exeFile) {
        Running.push_back({FNextId, std::move(exeFile)});
        return FNextId++;
    }
    std::vector<TProcessEntry> Snapshot() override {
        if (SnapshotFails)
            throw Exception(u"The snapshot cannot be taken");
        return Running;
    }
    // The id is recorded even if nothing runs under it; the result is true only when an entry was
    // removed.
    bool Terminate(std::uint32_t processId, std::uint32_t) override {
        Terminated.push_back(processId);
        return std::erase_if(Running, [&](const auto& p) { return p.ProcessId == processId; }) > 0;
    }

private:
    std::uint32_t FNextId = 100;
};
