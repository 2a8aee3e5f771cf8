#pragma once
// Content import: every table of the application created and filled from a content file
// (the seed content of a new database, or the demonstration content), the function catalogue
// reloaded from its file, and the install step that runs the import.

#include "database/unDB.h"
#include "database/unInstallSteps.h"

#include <string>
#include <string_view>

// How WriteTableRows sends a table's rows.
enum class TWriteRowsMode {
    ByCommand = 1, // one prepared parameterised insert, run per row
    ByQuery = 2,   // rows appended to an empty select and sent in one batch (image tables)
};

// Creates and fills all tables from sDestDir\SampleData.dat (bDemo: its folder form, a file
// bundle, is tried first) or sDestDir\SeedData.dat, then the views of derived DIY tables. The
// connection must be open. Tables of the folder form whose rows fail are left empty and named
// in one message at the end.
void HFData(TDM& dm, bool bDemo, std::u16string_view sLangFlag);
// Imports one table of the folder form in one transaction. The name is marked "##" (mode 1)
// or "###" (mode 2). Returns the error text, empty on success.
std::u16string ImportTableRows(TDM& dm, const TBytes& packedRows, std::u16string_view markedName);
// Opens the packed rows in qryPub, drops the placeholder row (ID = iOrd = -1), writes the rest.
void WriteTableRows(TDM& dm, const TBytes& packedRows, TWriteRowsMode mode,
                    std::u16string_view table);
// Inserts the rows of qryPub with one prepared command; a value its parameter does not take
// is sent as "1900-01-01".
void InsertRowsByCommand(TDM& dm, std::u16string_view table);
// Appends the rows of qryPub to an empty select of the table and sends them in one batch.
void AppendRowsByQuery(TDM& dm, std::u16string_view table);
// The data part of the upgrade step: the function catalogue.
void UpgradeData(TDM& dm);
// Replaces the rows of tabFunctions by those of sDestDir\Formulary.dat in one transaction, so
// that a failed reload keeps the catalogue there was.
void ImportFunctionData(TDM& dm);
// Install step: fills a new database (unless the user kept one), clears the log tables, and
// parks the content files as func1.xdll and func2.xdll.
void ImportInitialData(const TInstallDbSettings& settings);
