#pragma once
// The fixed names of what an installation of this product makes on the machine, in one place
// for the installer that records them and the uninstaller that removes nothing else; and where
// the machine says the product is installed. Ports: registry, shell (the shared folder).

#include "foundation/ProductNames.h"

#include <string>
#include <string_view>

// The product's key in the system's list of installed programs (HKLM).
inline constexpr std::u16string_view sUninstallEntryKey =
    u"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZORVATEK";
// The key under which the console is started at every logon (HKLM), with sConsoleRunValue.
inline constexpr std::u16string_view sRunKey = u"SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\run";
// The COM+ application of the application server.
inline constexpr std::u16string_view sComPlusAppName = u"ZORVATEKServer";

// The product key values (sProductKey) written by the pipeline, its database steps and Finish.
inline constexpr std::u16string_view ProductMachineValues[] = {
    u"PCPart", u"ALLSetup", u"COMUser", u"COMUserPW", u"DB", u"DBSvr", u"User", u"Password"};
inline constexpr std::u16string_view ProductUserValues[] = {
    u"PCPart",         u"OnlyRunInIE",   u"DeskpadCaption", u"ExcelAgentCaption",
    u"ExcelAgentIcon", u"AlignToCenter", u"CurLang"};

// The ribbon add-in's own key (HKCU).
inline constexpr std::u16string_view sSheetlinkAddInKey =
    u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin";

struct TAddInValue {
    std::u16string_view Key;
    std::u16string_view Name;
};

// The Office 2010 checks that the add-in registration relaxes (HKCU).
inline constexpr TAddInValue AddInSecurityValues[] = {
    {u"Software\\Microsoft\\Office\\14.0\\Excel\\Security", u"EnableDEP"},
    {u"SOFTWARE\\Microsoft\\Office\\14.0\\Excel\\Security\\FileValidation", u"EnableOnLoad"},
};

// The spreadsheet versions whose start-up entries name the add-in workbook.
inline constexpr int FirstExcelVersion = 10;
inline constexpr int LastExcelVersion = 20;
// "Software\Microsoft\Office\<version>.0\Excel\Options" (HKCU).
std::u16string ExcelOptionsKey(int version);
// Whether the key is the options key of one of those versions and the value one of its
// start-up entries ("OPEN", "OPEN1", ...); letter case ignored.
bool IsExcelOpenEntry(std::u16string_view key, std::u16string_view name);

// The folder that the driver libraries share with other programs, and what of the product's
// may lie in it: the two driver libraries and "zint.dll".
std::u16string SharedDriverFolder();
bool IsSharedDriverFileName(std::u16string_view name);

// Where the machine says this product is installed: the install location of its entry in the
// list of programs, or (without one) the machine's product key value PCPart; empty when neither
// says. Both are kept where only administrators write.
std::u16string RecordedInstallLocation();
