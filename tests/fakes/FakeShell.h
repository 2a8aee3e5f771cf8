#pragma once
// An in-memory shell: it "starts" only the files it is told exist, records every start, gives
// the folders and the version it is set up with, and answers the folder browser from a script.

#include "platform/port/Shell.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

class TFakeShell : public IShell {
public:
    struct TStart {
        std::u16string Verb, File, Parameters, Folder;
        int ShowCommand = 0;
        bool Waited = false;
    };

    bool Execute(std::u16string_view verb, std::u16string_view file, std::u16string_view parameters,
                 std::u16string_view folder, int showCommand) override;
    bool ExecuteAndWait(std::u16string_view file, std::u16string_view parameters,
                        int showCommand) override;
    std::u16string SystemFolder() override { return SystemPath; }
    std::u16string SpecialFolder(TSpecialFolder folder) override;
    std::optional<std::u16string> BrowseForFolder(std::u16string_view caption) override;
    std::optional<TOSVersion> OSVersion() override { return Version; }

    // Set-up: files the shell can start (compared without regard to case), the folders, the
    // answers of the folder browser in order (nothing: the user cancels), the version, and what
    // "runs" while a started program is waited for.
    std::set<std::u16string> Startable;
    std::u16string SystemPath = u"C:\\Windows\\system32";
    std::map<TSpecialFolder, std::u16string> Folders;
    std::vector<std::optional<std::u16string>> BrowserAnswers;
    std::optional<TOSVersion> Version = TOSVersion{2, 6, 1, 7601, u"Service Pack 1"};
    std::function<void()> WhileWaiting;

    // Inspection.
    std::vector<TStart> Starts;
    std::vector<std::u16string> BrowserCaptions;

private:
    bool Start(TStart start);
};
