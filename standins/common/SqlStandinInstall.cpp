#include "standins/common/SqlStandinInstall.h"

#include "core/Errors.h"
#include "core/Text.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

namespace {

const wchar_t* const cKey = L"SOFTWARE\\VelkorStandins\\SqlServer";
const wchar_t* const cValue = L"DataRoot";

} // namespace

std::filesystem::path SqlStandinDataRoot() {
    wchar_t root[MAX_PATH * 2];
    // The size is in bytes. A value of another type or too long for the buffer raises the same
    // error as a missing one.
    DWORD size = sizeof root;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, cKey, cValue, RRF_RT_REG_SZ, nullptr, root, &size) !=
        ERROR_SUCCESS)
        throw Exception(u"The SQL Server stand-in is not installed: register its COM server "
                        u"with scripts/standins");
    return std::filesystem::path(root);
}

void SetSqlStandinDataRoot(const std::filesystem::path& root) {
    const std::wstring text = root.wstring();
    if (RegSetKeyValueW(HKEY_LOCAL_MACHINE, cKey, cValue, REG_SZ, text.c_str(),
                        static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS)
        throw Exception(u"The data root of the SQL Server stand-in cannot be written");
}

void RemoveSqlStandinDataRoot() {
    // The result is ignored, so removing a key that does not exist is no error.
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, cKey);
}

std::u16string SqlServiceName(std::u16string_view instance) {
    return SameText(instance, u"MSSQLSERVER") ? u"MSSQLSERVER" : u"MSSQL$" + UpperCase(instance);
}

std::u16string SqlServiceInstance(std::u16string_view serviceName) {
    if (SameText(serviceName, u"MSSQLSERVER"))
        return u"MSSQLSERVER";
    // "MSSQL$Sales" gives "SALES"; a bare "MSSQL$" has just the 6 prefix characters and gives an
    // empty name.
    if (StartsText(u"MSSQL$", serviceName) && serviceName.size() > 6)
        return UpperCase(serviceName.substr(6));
    return {};
}

std::u16string SqlServerName(std::u16string_view instance) {
    return SameText(instance, u"MSSQLSERVER") ? u"." : u".\\" + std::u16string(instance);
}

bool SqlServiceRunning(std::u16string_view instance) {
    SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_CONNECT);
    if (!manager)
        return false;
    SC_HANDLE service = OpenServiceW(manager, W(SqlServiceName(instance)), SERVICE_QUERY_STATUS);
    // A missing service, a failed query or a state such as start pending counts as not running.
    SERVICE_STATUS status{};
    const bool running =
        service && QueryServiceStatus(service, &status) && status.dwCurrentState == SERVICE_RUNNING;
    if (service)
        CloseServiceHandle(service);
    CloseServiceHandle(manager);
    return running;
}
