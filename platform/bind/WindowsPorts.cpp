// The one place where the Windows programs choose their adapters.
#include "platform/bind/PlatformPorts.h"

#include "platform/port/Port.h"
#include "platform/port/ProfileFiles.h"
#include "platform/win32/com/AdoDatabase.h"
#include "platform/win32/com/Win32Automation.h"
#include "platform/win32/com/Win32ComAdmin.h"
#include "platform/win32/com/Win32Dispatch.h"
#include "platform/win32/com/Win32ShellLinks.h"
#include "platform/win32/gui/Win32MessageBoxes.h"
#include "platform/win32/gui/Win32Renderer.h"
#include "platform/win32/os/Win32AccessControl.h"
#include "platform/win32/os/Win32DataProtection.h"
#include "platform/win32/os/Win32FileSystem.h"
#include "platform/win32/os/Win32Processes.h"
#include "platform/win32/os/Win32ProgramResources.h"
#include "platform/win32/os/Win32Registry.h"
#include "platform/win32/os/Win32ServiceControl.h"
#include "platform/win32/os/Win32Shell.h"
#include "platform/win32/os/Win32SystemLibraries.h"

#include <optional>

namespace {

// Owns the adapters and their bindings in one object. Members are constructed in the order of
// declaration and destroyed in reverse, so an adapter exists before its binding is made and
// outlives it. A new adapter therefore belongs in the upper group and its binding in the lower
// one.
class TWindowsPorts : public TBoundPorts {
    TWin32FileSystem FileSystem;
    TWin32Registry Registry{TRegView::Process};
    TWin32ServiceControl Services;
    TWin32Processes Processes;
    TWin32Shell Shell;
    TWin32ProgramResources Resources;
    TWin32DataProtection Protection;
    TWin32MessageBoxes Boxes;
    TWin32Renderer Renderer;
    TWin32Automation Automation;
    TWin32ComAdmin Catalog;
    TWin32ShellLinks ShellLinks;
    TWin32AccessControl AccessControl;
    // Held by pointer because a factory makes it; the binding below dereferences it, so the
    // factory must return an object.
    std::unique_ptr<IDatabaseProvider> Database = MakeAdoDatabaseProvider();

    TPortBinding<IFileSystem> FileSystemBinding{FileSystem};
    TPortBinding<IRegistry> RegistryBinding{Registry};
    TPortBinding<IServiceControl> ServicesBinding{Services};
    TPortBinding<IProcesses> ProcessesBinding{Processes};
    TPortBinding<IShell> ShellBinding{Shell};
    TPortBinding<IProgramResources> ResourcesBinding{Resources};
    TPortBinding<IDataProtection> ProtectionBinding{Protection};
    TPortBinding<IMessageBoxes> BoxesBinding{Boxes};
    TPortBinding<IRenderer> RendererBinding{Renderer};
    TPortBinding<IAutomation> AutomationBinding{Automation};
    TPortBinding<IComAdmin> CatalogBinding{Catalog};
    TPortBinding<IDatabaseProvider> DatabaseBinding{*Database};
    TPortBinding<IShellLinks> ShellLinksBinding{ShellLinks};
    TPortBinding<IAccessControl> AccessControlBinding{AccessControl};
};

// Binds no port: it derives from TBoundPorts so that a caller can hold the apartment in the same
// way as a set of adapters. COM is entered per thread, so the result must be destroyed on the
// thread that called EnterComApartment.
class TComApartmentHeld : public TBoundPorts {
    TComApartment Apartment;
};

// Made in this order and undone in the reverse one: the adapters go before the thread leaves
// COM.
class TProgramPortsHeld : public TBoundPorts {
public:
    explicit TProgramPortsHeld(const TProgramPorts& ports)
        : Apartment(ports.bComApartment ? EnterComApartment() : nullptr),
          Windows(BindWindowsPorts()),
          Profiles(ports.bProfileFiles ? MakePlatformProfileFiles() : nullptr) {
        if (Profiles)
            ProfilesBinding.emplace(*Profiles);
    }

private:
    std::unique_ptr<TBoundPorts> Apartment;
    std::unique_ptr<TBoundPorts> Windows;
    std::unique_ptr<IProfileFiles> Profiles;
    std::optional<TPortBinding<IProfileFiles>> ProfilesBinding;
};

} // namespace

std::unique_ptr<TBoundPorts> BindProgramPorts(const TProgramPorts& ports) {
    return std::make_unique<TProgramPortsHeld>(ports);
}

std::unique_ptr<TBoundPorts> BindWindowsPorts() {
    return std::make_unique<TWindowsPorts>();
}

std::unique_ptr<TBoundPorts> EnterComApartment() {
    return std::make_unique<TComApartmentHeld>();
}

void LoadLibrariesFromSystemFolderOnly() {
    SearchLibrariesInSystemFolderOnly();
}
