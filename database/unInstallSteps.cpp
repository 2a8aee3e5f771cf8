/*
 * Gives an install step a module of its own: folder first, then connection, and the caller owns
 * it.
 */
#include "database/unInstallSteps.h"

std::unique_ptr<TDM> ConnectStepModule(const TInstallDbSettings& settings) {
    auto module = std::make_unique<TDM>();
    module->sDestDir = settings.sDestDir;
    module->ConnectToDB(settings.sDBSvr, settings.sDBName, settings.sUser, settings.sPassword, true,
                        true, false, false);
    return module;
}
