// The database port's contract on the stand-in engine in-process, as the native tests bind it.

#include "tests/support/DatabaseContract.h"
#include "standins/engine/SqlStandinEngine.h"
#include "tests/support/SqlStandinFixture.h"

namespace {

class TStandinEngineTarget {
public:
    TStandinEngineTarget() {
        Engine.ProvisionLogin(u".", User(), Password());
        Engine.ProvisionLogin(SecondServer(), User(), Password());
    }
    IDatabaseProvider& Provider() { return Engine; }
    std::u16string User() const { return u"velkor_contract"; }
    std::u16string Password() const { return u"pa;ss\"word"; }
    std::u16string SecondServer() const { return u".\\STANDBY"; }
    void SetSecondServerRunning(bool running) { FStandbyRunning = running; }

private:
    // Declared before Engine, as members are built in this order and Engine's initializer uses the
    // folder.
    TTempFolder Temp;
    bool FStandbyRunning = true;
    TSqlStandinEngine Engine{
        {Temp.HostPath() / "servers", u"DEVBOX", {}, [this](std::u16string_view instance) {
             return FStandbyRunning || instance != u"STANDBY";
         }}};
};

using TStandinEngineTargets = ::testing::Types<TStandinEngineTarget>;
INSTANTIATE_TYPED_TEST_SUITE_P(StandinEngine, DatabaseContract, TStandinEngineTargets);

} // namespace
