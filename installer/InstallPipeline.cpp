/*
 * Carries out the installation from what the wizard's fields hold, one step after another, with a
 * STEP entry ahead of the main ones. Nothing is caught here, so a step that throws keeps the later
 * ones from running. What a step will create is mostly put in the install record beforehand; the
 * Calcpack entries are the exception, as they are looked up once they exist.
 */
#include "installer/InstallPipeline.h"

#include "core/Text.h"
#include "database/unDatabaseWorkOrder.h"
#include "foundation/InstallLog.h"
#include "foundation/InstallRecord.h"
#include "foundation/unReg_File.h"
#include "installer/InstallRecording.h"
#include "installer/unClientInstall.h"
#include "integration/unCOMPlusAdmin.h"
#include "integration/unServerSteps.h"
#include "platform/port/MessageBoxes.h"

namespace {

// The settings keep a reference to the wizard in ShowStatus, so they must not outlive it.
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
    // Repaint shows the text at once, while the database work is still going on.
    settings.ShowStatus = [&wizard](std::u16string_view status) {
        RunLog(u"STEP", status);
        wizard.labInstall.Caption = std::u16string(status);
        wizard.labInstall.Repaint();
    };
    return settings;
}

} // namespace

void RunInstallPipeline(TfrmClientInstall& wizard) {
    // Recorded first, so that a run that stops half-way can be removed as well; a record found
    // in the folder is added to only when it is this product's earlier installation there,
    // which is decided before this run names the folder as the product's.
    StartInstallRecord(wizard.sDestDir);
    RecordInstall(wizard.sDestDir, TRecordKind::Folder, {wizard.sDestDir});
    WriteUninstallLocation(wizard.sDestDir);
    RecordProductParts(wizard.sDestDir);
    RunLog(u"STEP", u"RemoveOldServer");
    // The old server and the COM+ application go first because they may hold files that the
    // payloads are about to replace.
    RemoveOldServer();
    RunLog(u"STEP", u"ShutdownComPlusApp");
    ShutdownComPlusApp(sComPlusAppName);
    RunLog(u"STEP", u"InstallPayloads");
    InstallPayloads(wizard, wizard.sDestDir);
    RunLog(u"STEP", u"RunDatabaseWorkOrder");
    // Recorded only when server and name both hold more than blanks, and before the work order, so
    // that a database left half-made is in the record too.
    if (!Trim(wizard.edDBSvr.Text).empty() && !Trim(wizard.edDBName.Text).empty())
        RecordInstall(wizard.sDestDir, TRecordKind::Database,
                      {Trim(wizard.edDBSvr.Text), Trim(wizard.edDBName.Text)});
    RunDatabaseWorkOrder(DatabaseSettings(wizard));
    RunLog(u"STEP", u"SpreadsheetAddIns");
    // The argument looks at the registry now, before the add-in steps below change it; later, the
    // installation's own values would pass for ones that were already there.
    RecordAddInSettings(wizard.sDestDir, AddInValuesToBeAdded());
    ClearExcelDisabledItems();
    RegisterCalcpackOpen(wizard.sDestDir);
    RecordCalcpackOpen(wizard.sDestDir);
    SetSheetlinkAddInKeys(wizard.sClientName_Ribbon, false);
    RunLog(u"STEP", u"CreateClientShortcuts");
    {
        // The recorder is given the real links before it is bound over them, and the closing brace
        // restores them.
        TRecordingShellLinks links(Port<IShellLinks>(), wizard.sDestDir);
        TPortBinding<IShellLinks> recording(links);
        wizard.CreateClientShortcuts(false);
    }
    RunLog(u"STEP", u"WriteUninstallEntry");
    // Comes after the payloads because the size it writes is summed from the recorded files found
    // on disk.
    WriteUninstallEntry(wizard);
    const bool finishByItself = wizard.IsInstallKind(u"COM") || wizard.IsInstallKind(u"WEB_CLIENT");
    if (finishByItself)
        wizard.Hide();
    wizard.pcMain.SetActivePage(wizard.tabFinished);
    wizard.pcMainChange();
    Port<IMessageBoxes>().Beep();
    // Runs the Finish handler without a press; it sets bCanClose before it calls Close, as
    // FormClose would otherwise refuse.
    if (finishByItself)
        wizard.btnOKClick();
}
