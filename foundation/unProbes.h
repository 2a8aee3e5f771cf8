#pragma once
// Read-only probes of what the machine has: the SQL Server engine service, the spreadsheet
// program and whether it can host 32-bit add-ins.

#include <string>

// The name of the first SQL Server engine service ("MSSQLSERVER" or "MSSQL$" + instance) in
// the service control manager's order, or an empty text. Errors are shown, never raised.
std::u16string FindSqlService();

// Starts the spreadsheet program through automation to learn its version and bitness, and
// tells it to quit. True when it can host 32-bit add-ins (32-bit Excel, Excel before 2010, or
// WPS); false for 64-bit Excel and when nothing is found. The version is left unchanged when
// Excel is not found.
bool ProbeSpreadsheet(int& officeVersion, bool& excelFound, bool& wpsFound);

// Learns the bitness from Office's registry first ("Bitness" of Outlook 11.0 to 18.0) and
// only then from the spreadsheet program itself.
bool ProbeOfficeBitness(int& officeVersion, bool& found, bool& wpsFound);
