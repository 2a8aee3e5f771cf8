#pragma once
// The launcher's window: the kinds of installation (only the all-in-one installation of the
// personal edition can be chosen), the interface language, and the start of the matching
// installer build once the prerequisite checks pass. Title, divider caption, banner and the
// data-entry agent's name come from the branding file. Ports: registry, file system, shell,
// message boxes, renderer, and those of the checks.

#include "foundation/unFormBase.h"
#include "toolkit/forms/ExtCtrls.h"

// Relative to the launcher's folder.
inline constexpr std::u16string_view sLauncherBrandingFile = u"bin\\PInfo.dat";
// "%s" is "x32" or "x64".
inline constexpr std::u16string_view sInstallerFileFormat = u"bin\\Hexamoor_%s.exe";

class TfrmSetupMain : public TfrmFormBase {
public:
    // launcherDir: the launcher's folder, ending in a backslash.
    explicit TfrmSetupMain(std::u16string launcherDir);

    TImage Image1{this, u"Image1", 0, 0, 585, 69};
    TLabel Label1{this, u"Label1", 24, 82, u"请选择安装类型："};
    TRadioButton radAll{
        this, u"radAll", 40, 108, 390, 17, u"单机版快速安装（包括 数据库MSDE2000 ）"};
    TButton btnAll{this, u"btnAll", 468, 105, 75, 22, u"安装..."};
    TLabel Label5{this, u"Label5", 58, 128, u"适合在既是作服务器又作客户机的电脑上快速安装。"};
    TRadioButton radServer{this, u"radServer", 40, 152, 390, 17, u"服务器 - 常规安装"};
    TLabel Label6{this, u"Label6", 58, 176, u"适合大多数用户安装"};
    TButton btnServer{this, u"btnServer", 181, 172, 75, 22, u"安装..."};
    TRadioButton radServers{this, u"radServers", 40, 206, 390, 17, u"服务器 - 高级安装"};
    TLabel Label7{this, u"Label7", 58, 230, u"中间件服务器 - 安装"};
    TButton btnServer1{this, u"btnServer1", 181, 226, 75, 22, u"安装..."};
    TLabel Label8{this, u"Label8", 58, 256, u"网络服务器 - 安装"};
    TButton btnServer2{this, u"btnServer2", 181, 252, 75, 22, u"安装..."};
    TRadioButton radClient{this, u"radClient", 40, 290, 390, 17, u"Excel客户端、Fillora - 安装"};
    TButton btnClient{this, u"btnClient", 468, 287, 75, 22, u"安装..."};
    TLabel Label9{this, u"Label9", 58, 314,
                  u"建议远程的计算机直接从 网络服务器 下载客户端安装程序进行安装，"};
    TLabel Label3{this, u"Label3", 58, 332, u"这样就可以省去拷贝安装程序的麻烦。"};
    TComboBox comboLang{this, u"comboLang", 24, 398, 120, 20};

    // Personal edition; true from the moment the window is shown.
    bool bIsPC = false;

    void FormShow() override;
    void OptionClick();
    void btnAllClick();
    void comboLangChange();
    void btnCancelClick() override;
    void ApplyLanguage() override;

private:
    std::u16string FLauncherDir;
    // Applies the branding file; false (after its message, with the program ending) when it is
    // missing or unreadable.
    bool LoadBranding();
    void ApplyBranding(const std::u16string& file);
};
