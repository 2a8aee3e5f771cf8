#pragma once
// The cumulative change script DbRoutines.sql: batches separated by "<go>", some tagged with the
// version key that first needs them ("[VER5.2]alter table ..."). A failing batch is a change
// that is already present and is passed over.

#include "database/unInstallSteps.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a script file, its encoding taken from the byte-order mark (UTF-16 LE or BE,
// UTF-8; the ANSI code page without one), its lines joined by CR LF.
std::u16string LoadScriptText(std::u16string_view fileName);
// The batches of a script: line breaks and tabs become blanks, each "<go>" ends a batch, the
// whole is trimmed. Two markers in a row give an empty batch.
std::vector<std::u16string> SplitScriptBatches(std::u16string_view script);
// The batch as it runs on a database whose greatest version key is current: without its tag
// when current is below the tag (ordinal comparison of the character codes), nothing when the
// batch is tagged with current or a lower key.
std::optional<std::u16string> BatchForVersion(std::u16string_view batch,
                                              std::u16string_view current);

// Install step: the batches that create functions, before any table exists.
void CreateDbFunctions(const TInstallDbSettings& settings);
// Install step: every batch the database's version allows, the function catalogue reloaded,
// Formulary.dat parked as func3.xdll, and the script deleted once all of it has succeeded.
void RunUpgradeScript(const TInstallDbSettings& settings);
