#pragma once
// The prerequisite check before an installer starts: a small window that checks the database
// engine (starting a stopped one, offering the engine setup of the medium when there is none)
// and the spreadsheet program line by line, ticks or crosses each line and closes at the first
// failure. The IIS line is shown greyed out and never checked. Ports: service control,
// registry, automation, shell, message boxes, file system, profile files, renderer.

#include "foundation/unFormBase.h"
#include "toolkit/forms/ExtCtrls.h"

class TfrmCheckCondition : public TfrmFormBase {
public:
    // launcherDir: the launcher's folder, ending in a backslash.
    explicit TfrmCheckCondition(std::u16string launcherDir);

    TImage imgDB{this, u"imgDB", 24, 22, 24, 24};
    TImage imgDB_NO{this, u"imgDB_NO", 24, 22, 24, 24};
    TLabel labDB1{this, u"labDB1", 64, 20, u"数据库软件"};
    TLabel labDB2{this, u"labDB2", 64, 38, u"（MSSQL2000、MSDE2000及以上）"};
    TImage imgIIS{this, u"imgIIS", 24, 72, 24, 24};
    TImage imgIIS_NO{this, u"imgIIS_NO", 24, 72, 24, 24};
    TLabel labIIS1{this, u"labIIS1", 64, 70, u"IIS（Internet 信息服务）"};
    TLabel labIIS2{this, u"labIIS2", 64, 88, u"（安装时需要操作系统安装光盘）"};
    TImage imgExcel{this, u"imgExcel", 24, 122, 24, 24};
    TImage imgExcel_NO{this, u"imgExcel_NO", 24, 122, 24, 24};
    TLabel labExcel1{this, u"labExcel1", 64, 120, u"Excel \\ WPS"};
    TLabel labExcel2{this, u"labExcel2", 64, 138, u"（ExcelXP、Excel2003及以上）"};
    TTimer Timer1{this, u"Timer1"};

    // Personal edition: the database engine must be on this machine. Set by the caller.
    bool bIsPC = false;
    // The installed spreadsheet program is a 32-bit program. Read by the caller.
    bool bIsExcel32 = false;

    // Makes the lines of the check kind active: the database line for kinds 1 to 3, the
    // spreadsheet line for kinds 1 and 5; the IIS line never.
    void SetCheckKind(int kind);
    bool CheckDatabase(bool afterSetup);
    bool CheckSpreadsheet();
    void Timer1Timer();
    void ApplyLanguage() override;

private:
    std::u16string FLauncherDir;
    // Shows one of a line's two marks, hides the other and paints them at once.
    static void ShowMark(TImage& shown, TImage& hidden);
};

struct TCheckResult {
    bool Passed = false;
    bool Is32 = false;
};

// Shows the check window modally for the kind and returns whether every active line passed and
// whether the spreadsheet program is a 32-bit program.
TCheckResult CheckConditions(int kind, bool personal, const std::u16string& launcherDir);
