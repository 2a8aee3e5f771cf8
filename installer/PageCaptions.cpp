/*
 * Finds a wizard page's captions by scanning a constant table from the top for an exact,
 * case-sensitive match of the page name. The table's views point at string literals, so a returned
 * caption stays valid for the whole run although it is handed out by value. A page that is renamed
 * must be renamed in the table too, or its captions come back empty.
 */
#include "installer/PageCaptions.h"

#include <utility>

namespace {

// The doubled and trailing blanks belong to the texts.
const std::pair<std::u16string_view, TPageCaption> PageCaptions[] = {
    {u"tabFirst",
     {{u"欢迎使用 Tabvero单机版 安装向导", u"歡迎使用 Tabvero單機版 安裝嚮導",
       u"Welcome to  Tabvero Personal  Setup Wizard"},
      {u"此向导将会在你的计算机中安装 Tabvero单机版 ", u"此嚮導將會在你的電腦中安裝 Tabvero單機版 ",
       u"This wizard will install  Tabvero Personal  into your computer."}}},
    {u"tabAgree",
     {{u"使用许可协议", u"使用授權合約", u"License Agreement"},
      {u"在继续安装之前,请认真阅读下面的重要信息!", u"在繼續安裝之前,請認真閱讀下面的重要資訊!",
       u"Please read the following important information before continuing."}}},
    {u"tabDir",
     {{u"选择目标位置", u"選擇目標位置", u"Select Destination Location"},
      {u"你准备把 Tabvero单机版 安装到哪里?", u"你準備把 Tabvero單機版 安裝到哪裡?",
       u"Where should  Tabvero Personal  be installed?"}}},
    {u"tabIdentity",
     {{u"设置管理员", u"設置管理員", u"Set Administrator"},
      {u"请输入操作系统的管理员账户及密码", u"請輸入作業系統的管理員帳戶及密碼",
       u"Please administrator and password of this OS."}}},
    {u"tabDB",
     {{u"数据库安装", u"資料庫安裝", u"Install DataBase"},
      {u"安装数据库之前,需要先登录数据库服务器", u"安裝資料庫之前,需要先登錄資料庫伺服器",
       u"Need to login DB Server before create DataBase."}}},
    {u"tabCOM",
     {{u"指定 中间件服务器", u"指定 中介軟體伺服器", u"Set Middle Server"},
      {u"请输入 中间件服务器 的IP地址", u"請輸入 中介軟體伺服器 的IP位址",
       u"Please input the IP of middle server."}}},
    {u"tabInstall",
     {{u"正在安装", u"正在安裝", u"Installing"},
      {u"安装程序正在安装 Tabvero单机版 ", u"安裝程式正在安裝 Tabvero單機版 ",
       u"Installing... Tabvero Personal "}}},
    {u"tabFinished", {{u"安装完成", u"安裝完成", u"Install Completed"}, {u"", u"", u""}}},
};

} // namespace

// An empty Detail alone does not mean an unknown page: tabFinished has a heading but no detail
// line in all three languages.
TPageCaption PageCaption(std::u16string_view page) {
    for (const auto& [name, caption] : PageCaptions)
        if (name == page)
            return caption;
    // Value-initialised, so all six views are empty.
    return {};
}
