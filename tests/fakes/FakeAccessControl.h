#pragma once
// In-memory access rules over the bound file system: a folder has the rules applied to it, the
// rules a test gave it, or those of a folder only administrators can change. Applying can be set
// to fail, as it does without the right to change them; the volume can be one without rules.

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/AccessControl.h"
#include "platform/port/FileSystem.h"

#include <utility>
#include <vector>

class TFakeAccessControl : public IAccessControl {
public:
    bool KeepsRules(std::u16string_view) override { return Keeps; }
    bool CreateProgramFolder(std::u16string_view folder) override {
        if (!Refusal.empty())
            throw Exception(Refusal);
        if (!Port<IFileSystem>().CreateFolder(folder))
            return false;
        Created.emplace_back(folder);
        Set(folder, ProgramFolderRules());
        return true;
    }
    void ApplyProgramFolderRules(std::u16string_view folder) override {
        if (!Refusal.empty())
            throw Exception(Refusal);
        if (!Port<IFileSystem>().DirectoryExists(folder))
            throw Exception(u"Cannot take over " + std::u16string(folder));
        TakenOver.emplace_back(folder);
        Set(folder, ProgramFolderRules());
    }
    TFolderRules FolderRules(std::u16string_view folder) override {
        for (const auto& [path, rules] : Ruled)
            if (SameText(path, folder))
                return rules;
        return AdministratorsOnly();
    }

    // Set-up: a folder's rules as someone else left them.
    void Set(std::u16string_view folder, const TFolderRules& rules) {
        for (auto& [path, kept] : Ruled)
            if (SameText(path, folder)) {
                kept = rules;
                return;
            }
        Ruled.emplace_back(std::u16string(folder), rules);
    }
    // The rules of a folder made by an administrator under a drive root of Windows.
    static TFolderRules AdministratorsOnly() {
        TFolderRules rules = ProgramFolderRules();
        rules.Protected = false;
        for (auto& rule : rules.Rules)
            rule.Inherited = true;
        return rules;
    }

    // Set-up: the error text that creating and applying raise (empty: they work), and whether
    // the volume keeps rules.
    std::u16string Refusal;
    bool Keeps = true;
    // Inspection: the folders given rules, in order; those created, those taken over.
    std::vector<std::pair<std::u16string, TFolderRules>> Ruled;
    std::vector<std::u16string> Created;
    std::vector<std::u16string> TakenOver;
};
