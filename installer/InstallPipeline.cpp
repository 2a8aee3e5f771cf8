#include "installer/InstallPipeline.h"

#include "database/unDatabaseWorkOrder.h"
#include "foundation/unReg_File.h"
#include "installer/InstallLog.h"
#include "installer/unClientInstall.h"
#include "integration/unCOMPlusAdmin.h"
#include "integration/unServerSteps.h"
#include "platform/port/MessageBoxes.h"

namespace {

TInstallDbSettings DatabaseSettings(TfrmClientInstall& wizard) {
    TInstallDbSettings settings;
    settings.sDBSvr = wizard.edDBSvr.Text;
    settings.sDBName = wizard.edDBName.Text;
    settings.sUser = wizard.edDBUser.Text;
    settings.sPassword = wizard.edDBUserPW.Text;
    settings.sDestDir = wizard.sDestDir;
    settings.sLangFlag = wizard.sLangFlag;
    settings.bNoInputData = wizard.bNoInputData;
    settings.bImportDemoData = wizard.chkDemoData.Checked;
    settings.ShowStatus = [&wizard](std::u16string_view status) {
        RunLog(u"STEP", status);
        wizard.labInstall.Caption = std::u16string(status);
        wizard.labInstall.Repaint();
    };
    return settings;
}

} // namespace

void RunInstallPipeline(TfrmClientInstall& wizard) {
    RunLog(u"STEP", u"RemoveOldServer");
    RemoveOldServer();
    RunLog(u"STEP", u"ShutdownComPlusApp");
    ShutdownComPlusApp(sComPlusAppName);
    RunLog(u"STEP", u"InstallPayloads");
    InstallPayloads(wizard, wizard.sDestDir);
    RunLog(u"STEP", u"RunDatabaseWorkOrder");
    RunDatabaseWorkOrder(DatabaseSettings(wizard));
    RunLog(u"STEP", u"SpreadsheetAddIns");
    ClearExcelDisabledItems();
    RegisterCalcpackOpen(wizard.sDestDir);
    SetSheetlinkAddInKeys(wizard.sClientName_Ribbon, false);
    RunLog(u"STEP", u"CreateClientShortcuts");
    wizard.CreateClientShortcuts(false);
    const bool finishByItself = wizard.IsInstallKind(u"COM") || wizard.IsInstallKind(u"WEB_CLIENT");
    if (finishByItself)
        wizard.Hide();
    wizard.pcMain.SetActivePage(wizard.tabFinished);
    wizard.pcMainChange();
    Port<IMessageBoxes>().Beep();
    if (finishByItself)
        wizard.btnOKClick();
}
