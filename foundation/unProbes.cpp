/*
 * Answers two questions about the machine: which service is the SQL Server engine, and whether a
 * spreadsheet program can host 32-bit add-ins. The first walks the service list until a name
 * matches. The second goes from cheap to costly: the registry, then starting Excel, then starting
 * WPS, each step running only when the one before found nothing. Failures end as a message or as a
 * false result, with the out parameters telling which program was found.
 */
#include "foundation/unProbes.h"

#include "core/Format.h"
#include "core/Text.h"
#include "foundation/unMsgDialog.h"
#include "foundation/unReg_File.h"
#include "platform/port/Automation.h"
#include "platform/port/ServiceControl.h"

namespace {

constexpr std::uint32_t FirstEnumBufferBytes = 1024;

// These messages exist in English only; HintBox receives them as its first text and so shows them
// whatever the language.
std::u16string OpenManagerErrorText(std::uint32_t error) {
    switch (error) {
    case WinError::AccessDenied:
        return u"Acces Denied";
    case WinError::InvalidParameter:
        return u"Invalid Parameter";
    case WinError::DatabaseDoesNotExist:
        return u"Database doesn't exists";
    default:
        return u"Unknown Error";
    }
}

std::u16string EnumErrorText(std::uint32_t error) {
    switch (error) {
    case WinError::AccessDenied:
        return u"The specified handle was not opened with SC_MANAGER_ENUMERATE_SERVICE access";
    case WinError::InvalidHandle:
        return u"The specified handle is invalid";
    case WinError::InvalidParameter:
        return u"A parameter that was specified is invalid";
    default:
        return u"Unknown Error";
    }
}

bool IsSqlEngineService(const std::u16string& name) {
    // A name shorter than six characters is compared as far as it goes and does not match.
    // "MSSQL$SALES" matches by its prefix, "SQLBrowser" does not.
    return name == u"MSSQLSERVER" || name.compare(0, 6, u"MSSQL$") == 0;
}

// The services of the machine in the manager's order; an error ends the list where it
// happened, after its message.
std::vector<std::u16string> ServiceNames(IScManager& manager) {
    std::vector<std::u16string> names;
    std::uint32_t bufferBytes = FirstEnumBufferBytes;
    std::uint32_t resume = 0;
    for (;;) {
        std::uint32_t needed = 0;
        const std::uint32_t error = manager.EnumServices(bufferBytes, resume, names, needed);
        if (error == WinError::Success)
            break;
        if (error != WinError::MoreData) {
            HintBox(EnumErrorText(error));
            break;
        }
        // MoreData leads to another round, with the same resume value and names list passed in
        // again. The buffer only grows: a need of 3000 bytes raises 1024 to 3000, a need of 500
        // leaves it at 1024.
        bufferBytes = std::max(bufferBytes, needed);
    }
    return names;
}

// Starts a WPS Spreadsheets instance and tells it to quit; false when it cannot be started.
bool WpsStarts() {
    try {
        Port<IAutomation>().Create(u"Ket.Application")->Call(u"Quit");
        return true;
    } catch (const Exception&) {
        return false;
    }
}

// "16.0" → 16.
int MajorVersion(const std::u16string& version) {
    // Without a dot, find returns npos and the whole text is converted, so "16" also gives 16.
    return StrToInt(version.substr(0, version.find(u'.')));
}

// Probes Excel itself; raises when it cannot be started or answered.
bool ExcelHosts32Bit(int& officeVersion) {
    auto excel = Port<IAutomation>().Create(u"Excel.Application");
    // The answer stays true for versions below 14, whose product code is not read, and for a
    // product code too short to hold the deciding character.
    bool result = true;
    officeVersion = MajorVersion(excel->GetText(u"Version"));
    if (officeVersion >= 14) {
        // Office product codes hold 0 at this position for 32-bit builds, 1 for 64-bit ones.
        const std::u16string productCode = excel->GetText(u"ProductCode");
        // Index 20 needs at least 21 characters. In a braced code of groups 8-4-4-4-12 it is the
        // first character of the fourth group: 1+8+1+4+1+4+1 = 20.
        if (productCode.size() > 20)
            result = productCode[20] == u'0';
    }
    excel->Call(u"Quit");
    return result;
}

} // namespace

std::u16string FindSqlService() {
    std::uint32_t error = 0;
    auto manager = Port<IServiceControl>().OpenManager(ScValue::GenericReadExecute, error);
    if (!manager) {
        HintBox(OpenManagerErrorText(error));
        return {};
    }
    // Names collected before an enumeration error are still searched, so a message may be followed
    // by a valid result.
    for (const auto& name : ServiceNames(*manager))
        if (IsSqlEngineService(name))
            return name;
    return {};
}

bool ProbeSpreadsheet(int& officeVersion, bool& excelFound, bool& wpsFound) {
    excelFound = false;
    wpsFound = false;
    bool result = true;
    const std::u16string previous = UserRegReadStr(sProductKey, u"ShowLoginWhenOpenExcel");
    // The setting must be "0" before Excel is started. The handler below catches a failed probe,
    // so the earlier value is put back in that case too.
    UserRegWriteStr(sProductKey, u"ShowLoginWhenOpenExcel", u"0");
    try {
        result = ExcelHosts32Bit(officeVersion);
        excelFound = true;
    } catch (const Exception&) {
        // WPS is tried only when Excel failed, and its mere start counts as being able to host the
        // add-ins.
        wpsFound = WpsStarts();
        result = wpsFound;
    }
    if (!previous.empty())
        UserRegWriteStr(sProductKey, u"ShowLoginWhenOpenExcel", previous);
    return result;
}

bool ProbeOfficeBitness(int& officeVersion, bool& found, bool& wpsFound) {
    found = false;
    wpsFound = false;
    // This version is what the caller gets when neither the registry nor Excel supplies one.
    officeVersion = 11;
    std::u16string bitness;
    // The search stops at the lowest version that has a value: with both 14.0 and 16.0 present, 14
    // is reported.
    for (int v = 11; v <= 18 && bitness.empty(); ++v) {
        bitness =
            RegReadStr(TRegRoot::LocalMachine,
                       Format(u"SOFTWARE\\Microsoft\\Office\\%d.0\\Outlook", {v}), u"Bitness");
        if (!bitness.empty())
            officeVersion = v;
    }
    found = !bitness.empty();
    // Any text but exactly "x64" counts as 32-bit. For an empty text this result is replaced by
    // that of the fallback.
    bool result = bitness != u"x64";
    if (!found)
        result = ProbeSpreadsheet(officeVersion, found, wpsFound);
    if (!found && !wpsFound) {
        wpsFound = WpsStarts();
        result = wpsFound;
    }
    return result;
}
