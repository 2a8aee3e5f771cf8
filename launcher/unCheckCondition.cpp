/*
 * Runs the prerequisite checks from a one-shot timer, so that the window can appear before a slow
 * check blocks it. CheckConditions creates the form, selects the lines, starts the timer and waits
 * in ShowModal. Timer1Timer then checks the database and the spreadsheet program in that order,
 * and only a full pass sets mrOk. The caller gets that outcome together with bIsExcel32, which the
 * spreadsheet check fills in.
 */
#include "launcher/unCheckCondition.h"

#include "foundation/unFileAndDir.h"
#include "foundation/unLanguage.h"
#include "foundation/unMsgDialog.h"
#include "foundation/unProbes.h"
#include "foundation/unServiceState.h"
#include "launcher/EngineSetup.h"
#include "launcher/StatusPictures.h"
#include "platform/port/FileSystem.h"
#include "platform/port/MessageBoxes.h"
#include "platform/port/Shell.h"

namespace {

// What EnsureServiceRunning gives.
constexpr int ServiceMissing = 0;
constexpr int ServiceNotStopped = 1;
constexpr int ServiceStartRequested = 2;
constexpr int ServiceStartFailed = 3;
constexpr int ManagerUnavailable = 4;

} // namespace

TfrmCheckCondition::TfrmCheckCondition(std::u16string launcherDir)
    : TfrmFormBase(u"frmCheckCondition"), FLauncherDir(std::move(launcherDir)) {
    Caption = u"安装条件检测";
    ClientWidth = 496;
    ClientHeight = 218;
    SymbolLine1.SetBounds(10, 178, 476, 15);
    btnOK.Visible = false;
    btnCancel.Visible = false;
    for (TImage* tick : {&imgDB, &imgIIS, &imgExcel})
        tick->Picture.LoadFromBytes(TickPicture());
    for (TImage* cross : {&imgDB_NO, &imgIIS_NO, &imgExcel_NO})
        cross->Picture.LoadFromBytes(CrossPicture());
    // The two marks of a line lie on the same spot, so both start hidden and ShowMark lets only
    // one appear.
    for (TImage* mark : {&imgDB, &imgDB_NO, &imgIIS, &imgIIS_NO, &imgExcel, &imgExcel_NO}) {
        mark->Transparent = true;
        mark->Visible = false;
    }
    // Stays off until CheckConditions has set the kind; the interval then leaves about a second
    // before the first check.
    Timer1.Enabled = false;
    Timer1.Interval = 1000;
    Timer1.OnTimer = [this] { Timer1Timer(); };
}

// The enabled labels are also the selection that Timer1Timer reads. Kind 1 checks both lines, kind
// 2 only the database and kind 5 only the spreadsheet program; kind 4 selects neither, so the
// window passes without a check.
void TfrmCheckCondition::SetCheckKind(int kind) {
    labDB1.Enabled = kind >= 1 && kind <= 3;
    labIIS1.Enabled = false;
    labExcel1.Enabled = kind == 1 || kind == 5;
    labDB2.Enabled = labDB1.Enabled();
    labIIS2.Enabled = labIIS1.Enabled();
    labExcel2.Enabled = labExcel1.Enabled();
}

void TfrmCheckCondition::ShowMark(TImage& shown, TImage& hidden) {
    hidden.Visible = false;
    shown.Visible = true;
    // Painted at once because the checks run inside the timer handler, where ordinary painting
    // would have to wait. The shown mark comes last, as both cover the same area.
    hidden.Repaint();
    shown.Repaint();
}

void TfrmCheckCondition::Timer1Timer() {
    // Makes the run one-shot: message boxes shown during a check still let timer messages through,
    // and a second tick would start the checks again.
    Timer1.Enabled = false;
    if (labDB1.Enabled) {
        const bool passed = CheckDatabase(false);
        ShowMark(passed ? imgDB : imgDB_NO, passed ? imgDB_NO : imgDB);
        if (!passed) {
            // Leaves the window without mrOk, which CheckConditions reports as not passed. The
            // return keeps the next line from being checked.
            Close();
            return;
        }
    }
    if (labExcel1.Enabled) {
        const bool passed = CheckSpreadsheet();
        ShowMark(passed ? imgExcel : imgExcel_NO, passed ? imgExcel_NO : imgExcel);
        if (!passed) {
            Close();
            return;
        }
    }
    // Leaves the last mark visible for half a second before the window goes.
    Application.Sleep(500);
    ModalResult = mrOk;
}

// Tries to get the engine's service running and, when there is none, offers the setup from the
// medium and checks once more. afterSetup marks that second pass: it returns before the offer, so
// the recursion is never more than one level deep.
bool TfrmCheckCondition::CheckDatabase(bool afterSetup) {
    switch (EnsureServiceRunning(FindSqlService())) {
    case ServiceNotStopped:
    // A requested start is enough to pass; this method does not connect to the engine.
    case ServiceStartRequested:
        return true;
    case ServiceStartFailed:
        // The cross is drawn first because the message box holds up the handler until it is
        // answered.
        ShowMark(imgDB_NO, imgDB);
        HintBox(u"数据库软件（MSSQL/MSDE）未能正常启动，请检查原因！",
                u"資料庫軟體（MSSQL/MSDE）未能正常啟動，請檢查原因！",
                u"The SQL is not worked,please check!");
        return false;
    case ManagerUnavailable:
        HintBox(u"操作系统不完整！", u"作業系統不完整！", u"The OS may have a problem!");
        return false;
    case ServiceMissing:
        break;
    // An unknown code fails the check without a message.
    default:
        return false;
    }
    // No engine on this machine (with bIsPC one elsewhere would not count either).
    if (afterSetup)
        return false;
    ShowMark(imgDB_NO, imgDB);
    const std::u16string setup = FLauncherDir + std::u16string(sEngineSetupFile);
    if (!Port<IFileSystem>().FileExists(setup)) {
        HintBox(u"没有在本机检测出MS系列数据库！\r\n继续安装本系统前，请先安装MS系列数据库！\r\n"
                u"本版安装程序不含数据库 MSDE2000，请单独安装MS系列数据库，"
                u"或者重新下载含有MSDE2000的安装程序！",
                u"沒有在本機檢測出MS系列資料庫！\r\n繼續安裝本系統前，請先安裝MS系列資料庫！\r\n"
                u"本版安裝程式不含資料庫 MSDE2000，請單獨安裝MS系列資料庫，"
                u"或者重新下載含有MSDE2000的安裝程式！",
                u"The machine does not detect SQL databse!\r\nPlease install SQL database first!");
        return false;
    }
    if (ConfirmBox(u"没有在本机检测出MS系列数据库，是否现在安装免费数据库 MSDE2000 ?",
                   u"沒有在本機檢測出MS系列資料庫，是否現在安裝免費資料庫 MSDE2000 ?",
                   u"The machine does not detect SQL databse,do you want to install msde2000?") !=
        idYes) {
        HintBox(u"继续安装本系统前，请先安装MS系列数据库！",
                u"繼續安裝本系統前，請先安裝MS系列資料庫！", u"Please install MSSQL first!");
        return false;
    }
    // Must come before the setup runs, as the user has to note the password or be ready to choose
    // one. The text is already in the current language, hence the two empty ones.
    HintBox(SaPasswordHint(EngineSetupSaPassword(FLauncherDir)), {}, {}, true);
    RunAndWait(setup, u"", SW_SHOWNORMAL);
    // The setup's own result is not used; finding its service decides.
    return CheckDatabase(true);
}

bool TfrmCheckCondition::CheckSpreadsheet() {
    int officeVersion = 0;
    bool excelFound = false;
    bool wpsFound = false;
    // Set even when the check fails. Either program is enough to pass.
    bIsExcel32 = ProbeOfficeBitness(officeVersion, excelFound, wpsFound);
    if (excelFound || wpsFound)
        return true;
    ShowMark(imgExcel_NO, imgExcel);
    HintBox(u"没有检测到 Excel或WPS，继续安装本系统前，请先安装 Excel或WPS，推荐首选Excel ！",
            u"沒有檢測到 Excel或WPS，繼續安裝本系統前，請先安裝 Excel或WPS，推薦首選Excel ！",
            u"Please install Excel first!");
    return false;
}

// Simplified Chinese needs no branch, because the constructor and the label declarations already
// hold its texts. labExcel1 reads the same in all three languages and is left alone.
void TfrmCheckCondition::ApplyLanguage() {
    TfrmFormBase::ApplyLanguage();
    if (bIsTraditional) {
        Caption = u"安裝條件檢測";
        labDB1.Caption = u"資料庫軟體";
        labDB2.Caption = u"（MSSQL2000、MSDE2000及以上）";
        labIIS1.Caption = u"IIS（Internet 資訊服務）";
        labIIS2.Caption = u"（安裝時需要作業系統安裝光碟）";
        labExcel2.Caption = u"（ExcelXP、Excel2003及以上）";
    } else if (bIsEnglish) {
        Font.Name = u"Tahoma";
        Font.Size = 8;
        Caption = u"Installation conditon inspection";
        labDB1.Caption = u"Database software";
        labDB2.Caption = u"(MSSQL2000、MSDE2000 and above)";
        labIIS1.Caption = u"IIS（Internet information service）";
        labIIS2.Caption = u"(Need OS install disc)";
        labExcel2.Caption = u"（ExcelXP、Excel2003 and above）";
    }
}

TCheckResult CheckConditions(int kind, bool personal, const std::u16string& launcherDir) {
    const auto form = CreateForm<TfrmCheckCondition>(launcherDir);
    form->bIsPC = personal;
    form->SetCheckKind(kind);
    // Only after SetCheckKind, whose labels tell the timer handler what to check.
    form->Timer1.Enabled = true;
    form->SymbolLine1.Caption = u"";
    const bool passed = form->ShowModal() == mrOk;
    // Is32 means something only if the spreadsheet line was checked; for kind 2, say, it is just
    // the default false.
    return {passed, form->bIsExcel32};
}
