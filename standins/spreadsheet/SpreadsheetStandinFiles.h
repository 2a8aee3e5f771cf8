#pragma once
// The files of the spreadsheet programs' stand-in, in its data folder (the folder
// "SpreadsheetData" beside the library, recorded at registration as the location "DataFolder" of
// the part "Spreadsheets"):
//
// - "Spreadsheets.ini" says which programs the machine has: a section named by the program's
//   ProgID ("Excel.Application", "Ket.Application") with at least its "Version" ("16.0") makes
//   the program installed; Excel's "Bitness" (32 or 64, default 32) chooses its product code,
//   which "ProductCode" may give instead. Registering the library registers the ProgIDs of the
//   installed programs and removes the others, and makes the options key of an installed Excel's
//   version (HKCU "Software\Microsoft\Office\16.0\Excel\Options") when it is missing.
// - "Events.log" receives a line for each program started, told to quit and released:
//   "Excel.Application started", "Excel.Application Quit", "Excel.Application released".

inline constexpr wchar_t cSpreadsheetSettingsFile[] = L"Spreadsheets.ini";
inline constexpr wchar_t cSpreadsheetEventsFile[] = L"Events.log";
