#include "installer/InstallRun.h"

#include "core/Text.h"
#include "foundation/InstallLog.h"
#include "foundation/ProductNames.h"
#include "installer/unClientInstall.h"

TInstallSettings InstallSettingsOf(const TfrmClientInstall& wizard) {
    TInstallSettings settings;
    settings.DestDir = wizard.sDestDir;
    settings.ProgramDir = wizard.Start().sProgramDir;
    settings.Database.sDBSvr = wizard.edDBSvr.Text;
    settings.Database.sDBName = wizard.edDBName.Text;
    settings.Database.sUser = wizard.edDBUser.Text;
    settings.Database.sPassword = wizard.edDBUserPW.Text;
    settings.Database.sDestDir = wizard.sDestDir;
    settings.Database.sLangFlag = wizard.sLangFlag;
    settings.Database.bNoInputData = wizard.bNoInputData;
    settings.Database.bImportDemoData = wizard.chkDemoData.Checked;
    settings.ComAccount = Trim(wizard.edCOMUser.Text);
    settings.ComPassword = Trim(wizard.edCOMUserPW.Text);
    settings.ExDBDataFile = wizard.ExDBDataFile;
    settings.RibbonClientName = wizard.sClientName_Ribbon;
    settings.ProductName =
        wizard.OEMMsg.empty() ? std::u16string(sDefaultProductName) : wizard.OEMMsg;
    settings.RegistersPrograms = wizard.Start().b64BitBuild && wizard.bIsExcel2013_x64;
    settings.FinishesByItself = wizard.IsInstallKind(u"COM") || wizard.IsInstallKind(u"WEB_CLIENT");
    return settings;
}

TInstallRun::TInstallRun(TfrmClientInstall& wizard)
    : Settings(InstallSettingsOf(wizard)), Wizard(wizard) {}

void TInstallRun::WillMake(const std::vector<TRecordEntry>& entries) const {
    RecordInstall(Settings.DestDir, entries);
}

void TInstallRun::WillMake(TRecordKind kind,
                           std::initializer_list<std::u16string_view> fields) const {
    RecordInstall(Settings.DestDir, kind, fields);
}

void TInstallRun::ShowStatus(std::u16string_view status) const {
    RunLog(u"STEP", status);
    Wizard.labInstall.Caption = std::u16string(status);
    Wizard.labInstall.Repaint();
}

void TInstallRun::ShowFileCount(int lines) const {
    Wizard.pb.Max = lines;
}

void TInstallRun::ShowFile(int line, std::u16string_view path) const {
    Wizard.pb.Position = line;
    Wizard.labCopyFile.Caption = std::u16string(path);
    Wizard.labCopyFile.Repaint();
}
