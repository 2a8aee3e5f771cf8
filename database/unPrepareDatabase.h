#pragma once
// The decision taken when the user leaves the wizard's database page: create a new database,
// recreate an existing one after three confirmations, or keep it; the login is saved in the
// registry under HKLM "SoftWare\Velkor" ("DBSvr", "User", "Password" in its stored form).

#include "toolkit/forms/Controls.h"

#include <string>

// What the database page holds when Next is pressed.
struct TDatabasePage {
    std::u16string sServer = u".";
    std::u16string sUser = u"SA";
    std::u16string sPassword;
    std::u16string sDBName = u"ZORVATEKDB";
    // "自定义数据文件的存储路径：" and its path field; the path is passed on whether or not the
    // box is ticked, the box only makes it mandatory.
    bool bCustomPath = false;
    std::u16string sPath;
    // "导入演示数据".
    bool bImportDemoData = false;
    // The reinstall choice is shown (an earlier installation was found).
    bool bReinstallVisible = false;
};

// Caption of the panel shown while the database is created.
inline constexpr std::u16string_view sCreatingDatabaseText = u"正在创建数据库...";

// Runs the page's database decision; false keeps the user on the page (the reason was shown).
// pnlCreating is shown, in front, while the database is dropped and created. bNoInputData
// becomes true when the user keeps an existing database (its content is not imported).
bool PrepareDatabase(const TDatabasePage& page, TWinControl& pnlCreating, bool& bNoInputData);
