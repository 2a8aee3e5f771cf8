#pragma once
// The names under which the product's programs and services live on a machine, in one place for
// the installer and its steps, the uninstaller, the server's own programs and the tools. Header
// only, and of the standard library alone, so that the payload programs can use it too.

#include <string_view>

// The product's name where no branding gives another.
inline constexpr std::u16string_view sDefaultProductName = u"Tabvero";

// The application server's services and their programs in the install folder.
inline constexpr std::u16string_view sToDoService = u"TabveroSvc_ToDo";
inline constexpr std::u16string_view sBackupService = u"TabveroSvc_Backup";
inline constexpr std::u16string_view ProductServices[] = {sToDoService, sBackupService};
inline constexpr std::u16string_view sToDoServiceProgram = u"HostpanelSvc_ToDo.exe";
inline constexpr std::u16string_view sBackupServiceProgram = u"HostpanelSvc_Backup.exe";

// The server console: its program, the name it is closed by, and its value in the Run key.
inline constexpr std::u16string_view sConsoleProgram = u"Hostpanel.exe";
inline constexpr std::u16string_view sConsoleProcess = u"HOSTPANEL.EXE";
inline constexpr std::u16string_view sConsoleRunValue = u"ExcelHostpanel";

// The client programs the shortcuts start.
inline constexpr std::u16string_view sClientProgram = u"Deskpad.exe";
inline constexpr std::u16string_view sAgentProgram = u"ZORVATEKAgent.exe";
inline constexpr std::u16string_view sHandbookFile = u"Guidebook.chm";

// The uninstaller the installation writes into the install folder.
inline constexpr std::u16string_view sUninstallProgram = u"UnInstall_ZORVATEK.exe";
