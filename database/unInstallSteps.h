#pragma once
// What the database steps of the install page take from the wizard, and the module each step
// connects for itself.

#include "database/unDB.h"

#include <functional>
#include <memory>
#include <string>

struct TInstallDbSettings {
    std::u16string sDBSvr;        // server field text
    std::u16string sDBName;       // database field text
    std::u16string sUser;         // user field text
    std::u16string sPassword;     // password field text
    std::u16string sDestDir;      // install folder, without trailing backslash
    std::u16string sLangFlag;     // the wizard's language flag
    bool bNoInputData = false;    // the user kept an existing database
    bool bImportDemoData = false; // "导入演示数据" ticked
    // The install page's status label and the file label beneath it; the window repaints once.
    std::function<void(std::u16string_view status)> ShowStatus;
};

// A new module with sDestDir set, connected as every install step connects: ConnectToDB with
// bHold and bSaveReg, the result not checked (a failed connection shows in the next statement).
std::unique_ptr<TDM> ConnectStepModule(const TInstallDbSettings& settings);
