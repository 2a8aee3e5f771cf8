#pragma once
// The data module's surroundings: the sandbox engine bound as the database provider, and the
// machine of fakes (an in-memory registry, scripted message boxes, the headless renderer for
// the typed confirmation, the fake data protection, ...).

#include "foundation/unLanguage.h"
#include "tests/support/FakeMachine.h"
#include "tests/support/QueryText.h"
#include "tests/support/SqlStandinFixture.h"
#include "toolkit/forms/Forms.h"

class TDataModuleTest : public TSqlStandinTest, public TFakeMachine {
protected:
    TPortBinding<IDatabaseProvider> ProviderBinding{Engine};

    TDataModuleTest() {
        Application.Reset();
        UseLanguage(u"A");
    }
    ~TDataModuleTest() override { Application.Reset(); }

    void UseLanguage(const std::u16string& flag) {
        Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", flag);
        ClearLangLoaded();
        GetLangFlag();
    }
    // A string value under HKLM "SoftWare\Velkor", or "(none)".
    std::u16string MachineValue(std::u16string_view name) const {
        const auto value = Registry.Get(TRegRoot::LocalMachine, u"SoftWare\\Velkor", name);
        return value ? std::get<std::u16string>(*value) : u"(none)";
    }
    bool DatabaseExists(std::u16string_view name) {
        return ErrorOf([&] { Connect(name); }) == u"(no error)";
    }
    // On a connection of its own to the application database, which sees what the steps'
    // connections changed (columns they added too).
    TDataPacket Rows(std::u16string_view sql) { return Connect(u"ZORVATEKDB")->Query(sql).Packet; }
    std::u16string Column(std::u16string_view sql) { return FirstColumnText(Rows(sql)); }
};
