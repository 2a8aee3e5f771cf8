// The stand-in of the database engine setup that a medium may carry (bin\MSDERelA\Setup.exe):
// it installs the stand-in SQL Server service and starts it, as the real setup leaves an engine
// installed and running. Test machine only, never on a shipped medium.
//
// Its settings file Setup.ini beside it:
//   [Options]  SAPWD=...            read by the launcher only (the password the setup "gives")
//   [Standin]  Instance=NAME        "MSSQL$NAME" instead of "MSSQLSERVER"
//              ServiceProgram=PATH  the stand-in service program (default: beside this setup)
//              Install=no           install nothing, as a setup that failed
// Exit codes: 0 done (or nothing to do), 1 the service could not be installed or started.

#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::wstring Folder(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

std::wstring OwnPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring Setting(const std::wstring& file, const wchar_t* key, const wchar_t* fallback) {
    wchar_t value[1024];
    GetPrivateProfileStringW(L"Standin", key, fallback, value, 1024, file.c_str());
    return value;
}

int Fail(const char* what) {
    std::fprintf(stderr, "engine setup stand-in: %s failed (error %lu)\n", what, GetLastError());
    return 1;
}

} // namespace

int wmain() {
    const std::wstring folder = Folder(OwnPath());
    const std::wstring settings = folder + L"Setup.ini";
    if (_wcsicmp(Setting(settings, L"Install", L"yes").c_str(), L"no") == 0)
        return 0;
    const std::wstring instance = Setting(settings, L"Instance", L"");
    const std::wstring name = instance.empty() ? L"MSSQLSERVER" : L"MSSQL$" + instance;
    const std::wstring program =
        Setting(settings, L"ServiceProgram", (folder + L"SqlStandinService.exe").c_str());

    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ALL_ACCESS);
    if (!manager)
        return Fail("opening the service control manager");
    const std::wstring binaryPath = L"\"" + program + L"\"";
    SC_HANDLE service =
        CreateServiceW(manager, name.c_str(), name.c_str(), SERVICE_ALL_ACCESS,
                       SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                       binaryPath.c_str(), nullptr, nullptr, nullptr, nullptr, nullptr);
    if (!service && GetLastError() == ERROR_SERVICE_EXISTS)
        service = OpenServiceW(manager, name.c_str(), SERVICE_ALL_ACCESS);
    if (!service) {
        const int code = Fail("installing the service");
        CloseServiceHandle(manager);
        return code;
    }
    int code = 0;
    if (!StartServiceW(service, 0, nullptr) && GetLastError() != ERROR_SERVICE_ALREADY_RUNNING)
        code = Fail("starting the service");
    CloseServiceHandle(service);
    CloseServiceHandle(manager);
    return code;
}
