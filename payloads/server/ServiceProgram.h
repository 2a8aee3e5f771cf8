#pragma once
// The life of a service program: it reports running to the service control manager, stays up
// until it is told to stop or the system shuts down, and reports stopped.

// Runs the service; returns the program's exit code. Started outside the service control
// manager, it explains itself and returns 1.
int RunServiceProgram(const wchar_t* serviceName);
