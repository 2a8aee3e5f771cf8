/*
 * Calls seven steps with the same settings; the content import must precede the upgrade script,
 * which reads its version key from a table.
 */
#include "database/unDatabaseWorkOrder.h"

#include "database/unContentImport.h"
#include "database/unDbScript.h"
#include "database/unDerivedTables.h"
#include "database/unUpgrades.h"

void RunDatabaseWorkOrder(const TInstallDbSettings& settings) {
    CreateDbFunctions(settings);
    ImportInitialData(settings);
    RunUpgradeScript(settings);
    CreateInnerTables(settings);
    CreateTableIndexes(settings);
    UpgradeDetailTables(settings);
    UpgradeFormulaTabs(settings);
}
