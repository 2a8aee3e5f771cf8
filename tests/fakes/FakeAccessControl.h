#pragma once
// In-memory access rules: a folder has the rules applied to it, or none of its own (it takes
// its parent's). Applying can be set to fail, as it does without the right to change them.

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/port/AccessControl.h"

#include <utility>

class TFakeAccessControl : public IAccessControl {
public:
    void ApplyProgramFolderRules(std::u16string_view folder) override {
        if (!Refusal.empty())
            throw Exception(Refusal);
        for (auto& [path, rules] : Ruled)
            if (SameText(path, folder)) {
                rules = ProgramFolderRules();
                return;
            }
        Ruled.emplace_back(std::u16string(folder), ProgramFolderRules());
    }
    TFolderRules FolderRules(std::u16string_view folder) override {
        for (const auto& [path, rules] : Ruled)
            if (SameText(path, folder))
                return rules;
        return {};
    }

    // Set-up: the error text that applying raises (empty: applying works).
    std::u16string Refusal;
    // Inspection: the folders given rules, in order.
    std::vector<std::pair<std::u16string, TFolderRules>> Ruled;
};
