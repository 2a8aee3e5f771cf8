#pragma once
// Fixture of the form tests: the machine of fakes (the headless renderer, scripted message
// boxes and an in-memory registry among them) bound for the test, a fresh application object
// and language cache.

#include "foundation/unLanguage.h"
#include "tests/support/FakeMachine.h"
#include "toolkit/forms/Forms.h"

#include <gtest/gtest.h>

class HeadlessForms : public ::testing::Test, public TFakeMachine {
protected:
    HeadlessForms() {
        Application.Reset();
        ClearLangLoaded();
    }
    ~HeadlessForms() override { Application.Reset(); }

    void UseLanguage(const std::u16string& flag) {
        Registry.Set(TRegRoot::CurrentUser, u"SoftWare\\Velkor", u"CurLang", flag);
        ClearLangLoaded();
    }
};
