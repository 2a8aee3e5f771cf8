// The install page's steps and Finish's, each table in the order the steps run. A stage is the
// line the log shows as it begins ("STEP <stage>", "%s" standing for the install folder); the
// steps without one run before the first stage or after the last. Every step that makes
// something records it first (TInstallRun::WillMake), so that a run stopped anywhere can be
// removed; an error a step does not catch itself ends the run where it happens.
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

#include <algorithm>
#include <span>

namespace {

struct TInstallStep {
    std::u16string_view Stage;
    std::u16string_view Name;
    void (*Run)(TInstallRun& run);
};

void RunSteps(std::span<const TInstallStep> steps, TInstallRun& run) {
    std::u16string_view stage;
    for (const TInstallStep& step : steps) {
        if (step.Stage != stage && !step.Stage.empty())
            RunLog(u"STEP", StringReplace(step.Stage, u"%s", run.Settings.DestDir));
        stage = step.Stage;
        step.Run(run);
    }
}

TInstallDbSettings DatabaseSettings(const TInstallRun& run) {
    TInstallDbSettings settings = run.Settings.Database;
    settings.ShowStatus = [&run](std::u16string_view status) { run.ShowStatus(status); };
    return settings;
}

// The database the work order creates or updates, when both its server and name are given.
void RunDatabaseSteps(TInstallRun& run) {
    const std::u16string server = Trim(run.Settings.Database.sDBSvr);
    const std::u16string name = Trim(run.Settings.Database.sDBName);
    if (!server.empty() && !name.empty())
        run.WillMake(TRecordKind::Database, {server, name});
    RunDatabaseWorkOrder(DatabaseSettings(run));
}

void CreateClientShortcuts(TInstallRun& run) {
    const TShortcutPlan plan = run.Wizard.PlanClientShortcuts(false);
    run.WillMake(ShortcutParts(plan.LinkFiles()));
    run.Wizard.MakeClientShortcuts(plan);
}

using TRun = TInstallRun&;

void StartRecord(TRun run) {
    StartInstallRecord(run.Settings.DestDir);
}
void RecordInstallFolder(TRun run) {
    run.WillMake(TRecordKind::Folder, {run.Settings.DestDir});
}
void WriteUninstallLocationStep(TRun run) {
    WriteUninstallLocation(run);
}
// What the database steps, the shortcuts and Finish write into the product's keys and the
// folder, and the server step's parts, which Finish makes.
void RecordProductParts(TRun run) {
    run.WillMake(ProductParts(run.Settings.DestDir));
}
void RemoveOldServerStep(TRun) {
    RemoveOldServer();
}
// No server process may hold the component libraries while they are overwritten.
void ShutdownComPlusAppStep(TRun) {
    ShutdownComPlusApp(sComPlusAppName);
}
void RemoveBatchmillStep(TRun run) {
    if (IsWin2003SP2())
        RemoveBatchmill(run.Settings.DestDir);
}
void CopyProgramFolderFilesStep(TRun run) {
    CopyProgramFolderFiles(run);
}
void ClearExcelAgentIcon(TRun) {
    UserRegWriteStr(sProductKey, u"ExcelAgentIcon", u"");
}
// What the add-in registration will add and which start-up entries it will point at the
// workbook, worked out before any of it is written.
void RecordAddInSettings(TRun run) {
    run.WillMake(AddInSettingsParts());
    run.WillMake(CalcpackOpenParts(run.Settings.DestDir));
}
void ClearExcelDisabledItemsStep(TRun) {
    ClearExcelDisabledItems();
}
void RegisterCalcpackOpenStep(TRun run) {
    RegisterCalcpackOpen(run.Settings.DestDir);
}
void SetSheetlinkAddInKeysStep(TRun run) {
    SetSheetlinkAddInKeys(run.Settings.RibbonClientName, false);
}
void WriteUninstallEntryStep(TRun run) {
    WriteUninstallEntry(run);
}
void HideWhenFinishingByItself(TRun run) {
    if (run.Settings.FinishesByItself)
        run.Wizard.Hide();
}
void ShowFinishPage(TRun run) {
    run.Wizard.pcMain.SetActivePage(run.Wizard.tabFinished);
    run.Wizard.pcMainChange();
}
void Beep(TRun) {
    Port<IMessageBoxes>().Beep();
}
void FinishByItself(TRun run) {
    if (run.Settings.FinishesByItself)
        run.Wizard.btnOKClick();
}

void WritePCPart(TRun run) {
    UserRegWriteStr(sProductKey, u"PCPart", run.Settings.DestDir);
    RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"PCPart", run.Settings.DestDir);
}
void WriteALLSetup(TRun run) {
    if (run.Settings.FinishesByItself)
        RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"ALLSetup", u"1");
}
void SaveAgreement(TRun run) {
    run.Wizard.SaveAgreement();
}
void WriteOnlyRunInIE(TRun) {
    UserRegWriteStr(sProductKey, u"OnlyRunInIE", u"0");
}
void InstallServerServicesStep(TRun run) {
    InstallServerServices(run.Settings.DestDir);
}

// clang-format off

// Entering the install page. A record found in the folder is added to only when it is this
// product's earlier installation there, which is decided before this run names the folder as
// the product's.
constexpr TInstallStep InstallSteps[] = {
    // stage (the log's line)   step
    {u"",                       u"StartInstallRecord",      StartRecord},
    {u"",                       u"RecordInstallFolder",     RecordInstallFolder},
    {u"",                       u"WriteUninstallLocation",  WriteUninstallLocationStep},
    {u"",                       u"RecordProductParts",      RecordProductParts},
    {u"RemoveOldServer",        u"RemoveOldServer",         RemoveOldServerStep},
    {u"ShutdownComPlusApp",     u"ShutdownComPlusApp",      ShutdownComPlusAppStep},
    {u"InstallPayloads",        u"RemoveBatchmill",         RemoveBatchmillStep},
    {u"InstallPayloads",        u"WritePayloads",           WritePayloads},
    {u"InstallPayloads",        u"CopyProgramFolderFiles",  CopyProgramFolderFilesStep},
    {u"InstallPayloads",        u"ClearExcelAgentIcon",     ClearExcelAgentIcon},
    {u"RunDatabaseWorkOrder",   u"RunDatabaseWorkOrder",    RunDatabaseSteps},
    {u"SpreadsheetAddIns",      u"RecordAddInSettings",     RecordAddInSettings},
    {u"SpreadsheetAddIns",      u"ClearExcelDisabledItems", ClearExcelDisabledItemsStep},
    {u"SpreadsheetAddIns",      u"RegisterCalcpackOpen",    RegisterCalcpackOpenStep},
    {u"SpreadsheetAddIns",      u"SetSheetlinkAddInKeys",   SetSheetlinkAddInKeysStep},
    {u"CreateClientShortcuts",  u"CreateClientShortcuts",   CreateClientShortcuts},
    {u"WriteUninstallEntry",    u"WriteUninstallEntry",     WriteUninstallEntryStep},
    {u"",                       u"HideWindow",              HideWhenFinishingByItself},
    {u"",                       u"ShowFinishPage",          ShowFinishPage},
    {u"",                       u"Beep",                    Beep},
    {u"",                       u"FinishByItself",          FinishByItself},
};

// Finish: what the start of the run recorded.
constexpr TInstallStep FinishSteps[] = {
    // stage (the log's line)                                 step
    {u"Finish: recording the installation in %s",             u"WritePCPart",           WritePCPart},
    {u"Finish: recording the installation in %s",             u"WriteALLSetup",         WriteALLSetup},
    {u"Finish: recording the installation in %s",             u"SaveAgreement",         SaveAgreement},
    {u"Finish: recording the installation in %s",             u"WriteOnlyRunInIE",      WriteOnlyRunInIE},
    {u"Finish: installing and starting the server services", u"InstallServerServices", InstallServerServicesStep},
};

// clang-format on

} // namespace

void RunInstallPipeline(TfrmClientInstall& wizard) {
    TInstallRun run(wizard);
    RunSteps(InstallSteps, run);
}

void RunFinishSteps(TfrmClientInstall& wizard) {
    TInstallRun run(wizard);
    RunSteps(FinishSteps, run);
}

void RunInstallStage(TInstallRun& run, std::u16string_view stage) {
    const std::span<const TInstallStep> steps(InstallSteps);
    const auto inStage = [&](const TInstallStep& step) { return step.Stage == stage; };
    const auto first = std::find_if(steps.begin(), steps.end(), inStage);
    const auto end = std::find_if_not(first, steps.end(), inStage);
    RunSteps({first, end}, run);
}

void InstallPayloads(TInstallRun& run) {
    RunInstallStage(run, u"InstallPayloads");
}
