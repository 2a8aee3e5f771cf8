#pragma once
// A machine of fakes: one in-memory stand-in for each platform port the unit tests reach, all
// bound while the object lives. A fixture derives from it to reach the fakes by name; a test
// that needs another adapter for one port (an unreachable catalog, an empty registry) binds it
// on top with TPortBinding, which gives the fake back when it ends. The file system is not
// among them: TTempFolder binds the real one over a folder of the test's own.

#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/ScriptedMessageBoxes.h"
#include "tests/fakes/FakeAccessControl.h"
#include "tests/fakes/FakeAutomation.h"
#include "tests/fakes/FakeComAdmin.h"
#include "tests/fakes/FakeDataProtection.h"
#include "tests/fakes/FakeProcesses.h"
#include "tests/fakes/FakeRegistry.h"
#include "tests/fakes/FakeServiceControl.h"
#include "tests/fakes/FakeShell.h"
#include "tests/fakes/FakeShellLinks.h"

class TFakeMachine {
public:
    TFakeMachine() = default;
    TFakeMachine(const TFakeMachine&) = delete;
    TFakeMachine& operator=(const TFakeMachine&) = delete;

    TFakeRegistry Registry;
    TScriptedMessageBoxes Boxes;
    TFakeServiceControl Services;
    TFakeProcesses Processes;
    TFakeShell Shell;
    TFakeDataProtection Protection;
    TFakeAutomation Automation;
    TFakeComAdmin Catalog;
    THeadlessRenderer Renderer;
    TFakeShellLinks ShellLinks;
    TFakeAccessControl AccessControl;

private:
    // Declared after the fakes: they are unbound before the fakes go.
    TPortBinding<IRegistry> FRegistryBinding{Registry};
    TPortBinding<IMessageBoxes> FBoxesBinding{Boxes};
    TPortBinding<IServiceControl> FServicesBinding{Services};
    TPortBinding<IProcesses> FProcessesBinding{Processes};
    TPortBinding<IShell> FShellBinding{Shell};
    TPortBinding<IDataProtection> FProtectionBinding{Protection};
    TPortBinding<IAutomation> FAutomationBinding{Automation};
    TPortBinding<IComAdmin> FCatalogBinding{Catalog};
    TPortBinding<IRenderer> FRendererBinding{Renderer};
    TPortBinding<IShellLinks> FShellLinksBinding{ShellLinks};
    TPortBinding<IAccessControl> FAccessControlBinding{AccessControl};
};
