#pragma once
// The real ADO adapter reaching the stand-in COM server: a login of this test program on the
// installed stand-in's default server, and the instance "STANDBY" whose service the target
// starts and stops. Both services are installed by scripts/standins.

#include "platform/port/Database.h"

#include <memory>
#include <string>

class TStandinTarget {
public:
    TStandinTarget();
    ~TStandinTarget();
    IDatabaseProvider& Provider() { return *FProvider; }
    std::u16string User() const { return u"velkor_wine"; }
    std::u16string Password() const { return FPassword; }
    std::u16string SecondServer() const { return u".\\STANDBY"; }
    void SetSecondServerRunning(bool running);

private:
    std::u16string FPassword;
    std::unique_ptr<IDatabaseProvider> FProvider;
};
