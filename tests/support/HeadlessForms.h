#pragma once
// Fixture of the form tests: the headless renderer, scripted message boxes and an in-memory
// registry bound for the test, a fresh application object and language cache.

#include "foundation/unLanguage.h"
#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/ScriptedMessageBoxes.h"
#include "tests/fakes/FakeRegistry.h"
#include "toolkit/forms/Forms.h"

#include <gtest/gtest.h>

class HeadlessForms : public ::testing::Test {
protected:
    TFakeRegistry Registry;
    TScriptedMessageBoxes Boxes;
    THeadlessRenderer Renderer;
    TPortBinding<IRegistry> RegistryBinding{Registry};
    TPortBinding<IMessageBoxes> BoxesBinding{Boxes};
    TPortBinding<IRenderer> RendererBinding{Renderer};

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
