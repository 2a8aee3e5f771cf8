#pragma once
// A program of the build started as a user starts it, and its windows as this process sees
// them; a program still running when the object ends is terminated.

#include <windows.h>

#include <string>
#include <vector>

class TRunningProgram {
public:
    // Raises an Exception when the program cannot be started.
    explicit TRunningProgram(const std::u16string& commandLine);
    ~TRunningProgram();
    TRunningProgram(const TRunningProgram&) = delete;
    TRunningProgram& operator=(const TRunningProgram&) = delete;

    // The program's first visible top-level window, or nullptr when none shows in time.
    HWND WaitForWindow(DWORD timeoutMs) const;
    // Whether it ended in time; its exit code then in exitCode.
    bool WaitForExit(DWORD timeoutMs, DWORD& exitCode) const;

private:
    PROCESS_INFORMATION FInfo{};
};

// The visible child windows of that window class (any depth), in the order Windows lists them.
std::vector<HWND> VisibleChildren(HWND parent, const wchar_t* windowClass);
// The visible controls of the class, top to bottom.
std::vector<HWND> FromTheTop(HWND form, const wchar_t* windowClass);
