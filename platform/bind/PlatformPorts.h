#pragma once
// The composition root: the adapters a program runs on, bound to their ports for as long as the
// returned object lives. Ports: every one.

#include "platform/port/Port.h"

#include <memory>

// The real Win32 and COM adapters of the shipped programs (Windows builds only): file system,
// registry in the process's own view, services, processes, shell, the program's resources, data
// protection, message boxes, the windowing renderer, automation objects, the COM+ catalog, the
// ADO provider, shell links and access control.
std::unique_ptr<TBoundPorts> BindWindowsPorts();

// The calling thread in COM for as long as the result lives: the programs use the database,
// the COM+ catalog and the spreadsheet programs as COM objects, also on a thread without a window.
std::unique_ptr<TBoundPorts> EnterComApartment();

// What a shipped program binds besides the Windows adapters.
struct TProgramPorts {
    // The thread in COM before the adapters are made (EnterComApartment): for a program that
    // uses the database, the COM+ catalog or the spreadsheet programs without a window whose
    // start would put it into COM.
    bool bComApartment = false;
    // The profile functions (settings files), after the adapters.
    bool bProfileFiles = false;
};

// The ports of a shipped program's run, bound for as long as the result lives.
std::unique_ptr<TBoundPorts> BindProgramPorts(const TProgramPorts& ports);

// The renderer of unattended runs, bound over the Windows one: the same forms without a window.
std::unique_ptr<TBoundPorts> BindHeadlessScreen();

// Called first by the programs: libraries loaded at run time come from the system folder alone,
// never from the program's own (a download folder).
void LoadLibrariesFromSystemFolderOnly();
