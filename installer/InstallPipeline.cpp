#include "installer/InstallPipeline.h"

#include "database/unDatabaseWorkOrder.h"
#include "installer/unClientInstall.h"
#include "integration/unCOMPlusAdmin.h"
#include "integration/unServerSteps.h"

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
        wizard.labInstall.Caption = std::u16string(status);
        wizard.labInstall.Repaint();
    };
    return settings;
}

} // namespace

void RunInstallPipeline(TfrmClientInstall& wizard) {
    RemoveOldServer();
    ShutdownComPlusApp(sComPlusAppName);
    RunDatabaseWorkOrder(DatabaseSettings(wizard));
    const bool finishByItself = wizard.IsInstallKind(u"COM") || wizard.IsInstallKind(u"WEB_CLIENT");
    if (finishByItself)
        wizard.Hide();
    wizard.pcMain.SetActivePage(wizard.tabFinished);
    wizard.pcMainChange();
    if (finishByItself)
        wizard.btnOKClick();
}
