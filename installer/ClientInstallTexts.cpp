// The wizard's texts and fonts in the current language.
#include "installer/AgreementTexts.h"
#include "installer/LanguageIndex.h"
#include "installer/unClientInstall.h"

#include <array>

namespace {

// Puts the wizard into the current language: fonts first, then captions, then the agreement. The
// captions come from a table that pairs a component name with its three texts, and the components
// are looked up by that name at run time. The language arrives in two ways, bIsEnglish for the
// fonts and CurrentLanguageIndex for the texts, and the two have to agree. Each pass writes the
// listed captions again, so anything put into one of them in between is lost.
struct TControlText {
    std::u16string_view Control;
    std::array<std::u16string_view, 3> Texts; // Simplified, Traditional, English
};

// An empty text is the text of that language (the English notes of the identity page).
const TControlText ControlTexts[] = {
    {u"labFirstHint1",
     {u"建议你在继续安装之前,先关闭其它正在运行的程式,以避免在安装过程中出现可能的冲突",
      u"建議你在繼續安裝之前,先關閉其它正在運行的程式,以避免在安裝過程中出現可能的衝突",
      u"It is recommended that you close all other applications before continuing."}},
    {u"labFirstHint2",
     {u"请点击\"下一步\"继续,或\"取消\"退出安装", u"請點擊\"下一步\"繼續,或\"取消\"退出安裝",
      u"Click Next to continue,or Cancel to exit Setup"}},
    {u"rabInstall", {u"重新安装", u"重新安裝", u"ReInstall"}},
    {u"Label1",
     {u"请仔细阅读下面使用许可协议,在继续安装之前你必须接受本协议",
      u"請仔細閱讀下面使用授權合約,在繼續安裝之前你必須接受本協議",
      u"Please read the following License Agreement and accept it."}},
    {u"radAgree", {u"我接受该协议", u"我接受該協議", u"I accept the agreement"}},
    {u"radNoAgree", {u"我不接受该协议", u"我不接受該協議", u"I do not accept the agreement"}},
    {u"labDirHint",
     {u"安装程序将安装%s到如下文件夹.", u"安裝程式將安裝%s到如下資料夾.",
      u"Setup will install %s into the following folder."}},
    {u"Label5",
     {u"继续安装,请点击\"下一步\".如果想选择其它文件夹,请点击\"选择...\".",
      u"繼續安裝,請點擊\"下一步\".如果想選擇其它資料夾,請點擊\"選擇...\".",
      u"To continue,click Next,Or click Browse to select a different folder."}},
    {u"chkUserDir",
     {u"安装到操作系统的用户目录下", u"安裝到作業系統的使用者目錄下",
      u"Install to the OS user's home path"}},
    {u"Button1", {u"选择...", u"選擇...", u"Browse..."}},
    {u"pnlDB", {u"正在创建数据库...", u"正在創建資料庫...", u"Creating DataBase..."}},
    {u"Label2",
     {u"中间件服务器 的IP地址:(如果就是本机,请直接点击\"下一步\")",
      u"中介軟體伺服器 的IP地址:(如果就是本機,請直接點擊\"下一步\")",
      u"The IP of Middle Server :"}},
    {u"labInstall", {u"正在复制文件...", u"正在複製檔...", u"Copying files ..."}},
    {u"Label6", {u"安装成功", u"安裝成功", u"Setup succeed !"}},
    {u"labFinishHint",
     {u"%s已经在你的计算机中安装完毕。", u"%s已經在你的電腦中安裝完畢。",
      u"%s has installed into your computer successfully."}},
    {u"Label3",
     {u"请点击\"完成\"结束安装.", u"請點擊\"完成\"結束安裝.",
      u"Please click 'finish' to end this Setup."}},
    {u"btnNext", {u"下一步 >", u"下一步 >", u"Next>"}},
    {u"btnPrior", {u"< 上一步", u"< 上一步", u"<Back"}},
    {u"btnOK", {u"完成", u"完成", u"finish"}},
    {u"btnCancel", {u"取消", u"取消", u"Cancel"}},
    {u"Label9",
     {u"请输入如下数据库登录信息 和 新建数据库名.", u"請輸入如下資料庫登入資訊 和 新建資料庫名.",
      u"Please input some message about DataBase."}},
    {u"Label4", {u"数据库服务器：", u"資料庫伺服器：", u"         DB Server:"}},
    {u"Label7", {u"数据库用户：", u"資料庫使用者：", u"     DB User:"}},
    {u"Label8", {u"登录密码：", u"登入口令：", u" Password:"}},
    {u"Label10", {u"新建数据库名：", u"新建資料庫名：", u"         DB Name:"}},
    {u"labDataFilePath",
     {u"SQL Server所在机器上的有效路径", u"SQL Server所在機器上的有效路徑", u"Path of SQL Server"}},
    {u"chkbDataFilePath",
     {u"自定义数据文件的存储路径：", u"自訂資料檔案的存儲路徑：", u"Path of DataBase file:"}},
    {u"chkDemoData", {u"导入演示资料", u"導入演示資料", u"Import demo DataBase"}},
    {u"Label13",
     {u"请输入操作系统的管理员账户名称及密码", u"請輸入作業系統的管理員帳戶名稱及密碼",
      u"Please input the account name and password for administrator of OS"}},
    {u"Label11", {u"账户名称：", u"帳戶名稱：", u"Name:"}},
    {u"Label12", {u"密码：", u"密碼：", u"Password:"}},
    {u"Label14",
     {u"注意：如果当前操作系统是Win2003及以上，并且操作系统用户的名字",
      u"注意：如果是 Windows2003 + SP2 則要求必須輸入帳戶及密碼,", u""}},
    {u"Label15",
     {u"不是Administrator 则要求必须输入账户及密码,否则可能会导致有些",
      u"其它的系統也要求儘量輸入，如果的確不知道那直接跳過也可以,", u""}},
    {u"Label16",
     {u"系统服务因为权限的问题而不能正常启动！", u"此時安裝程式將按預設方式進行安裝.",
      u"Or click Next to continue directly."}},
};

} // namespace

// Loading the agreement also applies the branding, which may show a message and terminate the
// program, so it comes after fonts and captions are in place.
void TfrmClientInstall::ApplyLanguage() {
    TfrmFormBase::ApplyLanguage();
    ApplyFonts();
    ApplyControlTexts();
    LoadAgreementText();
}

void TfrmClientInstall::ApplyFonts() {
    if (bIsEnglish) {
        Font.Name = u"Tahoma";
        Font.Size = 8;
        labMain.Font.Name = u"Tahoma";
        Label1.Font.Name = Font.Name();
        Label6.Font.Name = Font.Name();
        Label11.Left = 105;
        Label12.Left = 105;
        return;
    }
    // Simplified and Traditional Chinese share these settings.
    Font.Name = u"宋体";
    Font.Size = 9;
    labMain.Font.Name = Font.Name();
    Label1.Font.Name = Font.Name();
}

void TfrmClientInstall::ApplyControlTexts() {
    // The index goes unchecked into both arrays below, so it must be 0 to 2.
    const int language = CurrentLanguageIndex();
    Caption = std::u16string(
        std::array<std::u16string_view, 3>{u"程序安装", u"程式安裝", u"Setup"}[language]);
    // An unknown name and a component that is no TControl both end as null and are skipped, so a
    // misspelt name in the table shows only as a caption that stays unchanged. The %s in
    // labDirHint and labFinishHint is stored as it stands; whatever fills it must run after this
    // loop.
    for (const auto& [control, texts] : ControlTexts)
        if (auto* found = dynamic_cast<TControl*>(FindComponent(control)))
            found->Caption = std::u16string(texts[language]);
}

// The memo gets the unbranded text first, because LoadBranding edits what the memo holds and would
// not find the names in a text already branded. Its result can be dropped: on failure it has
// itself asked the application to terminate.
void TfrmClientInstall::LoadAgreementText() {
    Memo1.Lines.SetText(AgreementText(CurrentLanguageIndex()));
    LoadBranding();
}
