#include "tests/support/wine/StandinPrograms.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"
#include "standins/common/SqlStandinInstall.h"
#include "standins/engine/SqlStandinEngine.h"
#include "tests/support/Waiting.h"

#include <windows.h>

#include <objbase.h>
#include <oleauto.h>

#include <random>

std::u16string ProgramFolder() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    const std::u16string file(reinterpret_cast<char16_t*>(path), length);
    return file.substr(0, file.rfind(u'\\') + 1);
}

namespace {

bool StartProgram(std::u16string& commandLine, PROCESS_INFORMATION& process) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    return CreateProcessW(nullptr, reinterpret_cast<wchar_t*>(commandLine.data()), nullptr, nullptr,
                          FALSE, 0, nullptr, nullptr, &startup, &process);
}

} // namespace

DWORD ExitCodeOf(std::u16string commandLine, std::u16string_view what) {
    PROCESS_INFORMATION process{};
    // A loaded Wine now and then refuses a process start that succeeds a moment later; a
    // second refusal is the test's failure, with the system's error code.
    if (!StartProgram(commandLine, process)) {
        Sleep(1000);
        if (!StartProgram(commandLine, process))
            throw Exception(std::u16string(what) + u" cannot be started: error " +
                            IntToStr(GetLastError()));
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

void RunProgram(std::u16string commandLine, std::u16string_view what) {
    if (ExitCodeOf(std::move(commandLine), what) != 0)
        throw Exception(std::u16string(what) + u" failed");
}

namespace {

std::u16string RegSvr32Command(std::u16string_view options, std::u16string_view library) {
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    std::u16string command = u"\"" + FromW(system) + u"\\regsvr32.exe\" ";
    command.append(options).append(u" \"").append(library).append(u"\"");
    return command;
}

std::u16string RegSvr32Run(std::u16string_view options, std::u16string_view library) {
    return u"RegSvr32 " + std::u16string(options) + u" on " + std::u16string(library);
}

} // namespace

DWORD RegSvr32ExitCode(std::u16string_view options, std::u16string_view library) {
    return ExitCodeOf(RegSvr32Command(options, library), RegSvr32Run(options, library));
}

void RegSvr32(std::u16string_view options, std::u16string_view library) {
    RunProgram(RegSvr32Command(options, library), RegSvr32Run(options, library));
}

bool ProgIdNames(std::u16string_view progId, std::u16string_view clsid) {
    CLSID registered, expected;
    return SUCCEEDED(CLSIDFromProgID(W(std::u16string(progId)), &registered)) &&
           SUCCEEDED(CLSIDFromString(W(std::u16string(clsid)), &expected)) &&
           IsEqualCLSID(registered, expected);
}

void SetServiceRunning(const std::u16string& name, bool running) {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    SC_HANDLE service = manager ? OpenServiceW(manager, W(name),
                                               SERVICE_START | SERVICE_STOP | SERVICE_QUERY_STATUS)
                                : nullptr;
    if (!service) {
        if (manager)
            CloseServiceHandle(manager);
        throw Exception(u"The service " + name +
                        u" is not installed: run scripts/standins register");
    }
    SERVICE_STATUS status{};
    QueryServiceStatus(service, &status);
    const DWORD wanted = running ? SERVICE_RUNNING : SERVICE_STOPPED;
    if (status.dwCurrentState != wanted) {
        if (running)
            StartServiceW(service, 0, nullptr);
        else
            ControlService(service, SERVICE_CONTROL_STOP, &status);
    }
    const auto reached = [&] {
        return QueryServiceStatus(service, &status) && status.dwCurrentState == wanted;
    };
    const bool there = WaitUntil(reached, std::chrono::seconds(30), std::chrono::milliseconds(50));
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
    if (!there)
        throw Exception(u"The service " + name + u" did not " + (running ? u"start" : u"stop"));
}

std::u16string PingAnswer(IDispatch* object) {
    LPOLESTR names[] = {const_cast<LPOLESTR>(L"Ping")};
    DISPID id = DISPID_UNKNOWN;
    DISPPARAMS none{};
    VARIANT result;
    VariantInit(&result);
    std::u16string answer = u"(no answer)";
    if (SUCCEEDED(object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) &&
        SUCCEEDED(
            object->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr)) &&
        result.vt == VT_BSTR)
        answer = FromW(result.bstrVal);
    VariantClear(&result);
    return answer;
}

void ProvisionStandinLogin(std::u16string_view server, std::u16string_view user,
                           std::u16string_view password) {
    TSqlStandinEngine engine({SqlStandinDataRoot(), {}, {}, {}});
    engine.ProvisionLogin(server, user, password);
}

std::u16string RandomPassword() {
    std::random_device random;
    std::u16string password = u"P;";
    for (int i = 0; i < 16; ++i)
        password += static_cast<char16_t>(u'a' + random() % 26);
    return password;
}
