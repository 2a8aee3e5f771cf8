/*
 * Decides from the database page's input whether a database is created, recreated or kept, and
 * carries that out on a module of its own. PrepareDatabase checks the input first, then the server
 * login, then whether the database can be connected to. The result of that last connection chooses
 * between the questions about recreating and a plain creation. The login is saved after the
 * database work, so a failed drop or creation leaves the stored one as it was.
 */
#include "database/unPrepareDatabase.h"

#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "database/unDB.h"
#include "foundation/unConfirm.h"
#include "foundation/unMsgDialog.h"
#include "foundation/unReg_File.h"
#include "foundation/unStoredPassword.h"
#include "platform/port/MessageBoxes.h"
#include "toolkit/forms/Forms.h"

#include <memory>

namespace {

// Repaint draws the panel at once, because the drop and creation that follow keep the thread busy.
void ShowPanel(TWinControl& panel) {
    panel.Visible = true;
    panel.BringToFront();
    panel.Repaint();
}

// Only idYes counts as agreement; any other result of the box is a no.
bool Confirmed(std::u16string_view simplified, std::u16string_view traditional,
               std::u16string_view english) {
    return ConfirmBox(simplified, traditional, english) == idYes;
}

bool ConfirmDemoDataImport() {
    return Confirmed(u"导入演示数据会覆盖原有的数据，并且不能恢复！\r\n"
                     u"特别是在没有做好数据备份的情况下，请慎重考虑！\r\n确定要导入演示数据吗？",
                     u"導入演示資料會覆蓋原有的資料，並且不能恢復！\r\n"
                     u"特別是在沒有做好資料備份的情況下，請慎重考慮！\r\n確定要導入演示資料嗎？",
                     u"Import the demo data will overwrite the original data,and cannot "
                     u"recovery!\r\nMake sure that you are ready to back up!\r\nDo you make sure "
                     u"to import demo data?") &&
           ShowConfirmDialog() == mrOk;
}

// The two questions and the typed confirmation before an existing database is recreated.
bool ConfirmRecreate(const std::u16string& dbName) {
    // A no at one stage skips the later ones and returns false, which the caller takes as keeping
    // the database, not as cancelling the page.
    return Confirmed(Format(u"数据库\"%s\"已经存在,是否重建？", {dbName}),
                     Format(u"資料庫\"%s\"已經存在,是否重建？", {dbName}),
                     Format(u"The database \"%s\" is already exist,do you want to recreate?",
                            {dbName})) &&
           Confirmed(u"重建数据库会删除原有的数据，并且不能恢复！\r\n"
                     u"特别是在没有做好数据备份的情况下，请慎重考虑！\r\n确定要重建数据库吗？",
                     u"重建資料庫會刪除原有的資料，並且不能恢復！\r\n"
                     u"特別是在沒有做好資料備份的情況下，請慎重考慮！\r\n確定要重建資料庫嗎？",
                     u"Recreate the database will clear all the data and cannot be "
                     u"recovery!\r\nMake sure that you are ready to back up!\r\nDo you make sure "
                     u"to recreate?") &&
           ShowConfirmDialog() == mrOk;
}

void SaveLogin(const TDatabasePage& page) {
    RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"DBSvr", page.sServer);
    RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"User", page.sUser);
    RegWriteStr(TRegRoot::LocalMachine, sProductKey, u"Password", StorePassword(page.sPassword));
}

} // namespace

bool PrepareDatabase(const TDatabasePage& page, TWinControl& pnlCreating, bool& bNoInputData) {
    if (page.bCustomPath && page.sPath.empty()) {
        HintBox(u"请输入有效的数据库文件存储路径！", u"請輸入有效的資料庫檔存儲路徑！",
                u"Please enter valid directory for database!");
        return false;
    }
    const std::u16string name = Trim(page.sDBName);
    // The demo data question comes up only when the reinstall choice is shown; refusing it keeps
    // the user on the page before anything is connected.
    if (page.bReinstallVisible && page.bImportDemoData && !ConfirmDemoDataImport())
        return false;

    auto dm = std::make_unique<TDM>();
    if (!dm->ConnectToSvr(page.sServer, page.sUser, page.sPassword, true, false))
        return false;
    try {
        // A successful connection is the test for an existing database; false leads to the
        // creation branch.
        if (dm->ConnectToDB(page.sServer, page.sDBName, page.sUser, page.sPassword, false, true,
                            false, false)) {
            bNoInputData = false;
            if (ConfirmRecreate(page.sDBName)) {
                ShowPanel(pnlCreating);
                // The module that connected to the database is given up before the drop, since SQL
                // Server refuses to drop a database still in use.
                dm = std::make_unique<TDM>();
                dm->ConnectToSvr(page.sServer, page.sUser, page.sPassword, true, false);
                dm->DropDB(name);
                dm->CreateDB(name, page.sPath);
            } else {
                bNoInputData = true;
            }
        } else {
            // Set on this path too, because the variable belongs to the caller and may hold the
            // answer of an earlier attempt.
            bNoInputData = false;
            ShowPanel(pnlCreating);
            dm->ConnectToSvr(page.sServer, page.sUser, page.sPassword, true, false);
            dm->CreateDB(name, page.sPath);
        }
        SaveLogin(page);
    } catch (const Exception& e) {
        HintBox(e.Message(), {}, {}, true);
        // The exception may come while the panel is in front, so it is hidden here as well as on
        // success.
        pnlCreating.Visible = false;
        return false;
    }
    pnlCreating.Visible = false;
    return true;
}
