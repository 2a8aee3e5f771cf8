/*
 * Reads the SA password from the engine setup's settings file and words the notice shown before
 * that setup runs. The empty optional links the two functions: it stands for "no password stated"
 * and selects the text saying that the setup will ask.
 */
#include "launcher/EngineSetup.h"

#include "core/Format.h"
#include "foundation/unLanguage.h"
#include "platform/port/ProfileFiles.h"

std::optional<std::u16string> EngineSetupSaPassword(std::u16string_view launcherDir) {
    // The parts are joined without a separator, so "D:\" gives "D:\bin\MSDERelA\Setup.ini".
    const std::u16string file = std::u16string(launcherDir) + std::u16string(sEngineSettingsFile);
    std::u16string password =
        Port<IProfileFiles>().ReadString(file, sEngineSettingsSection, sEngineSaPasswordKey);
    // An empty value counts as none stated, which keeps the hint from announcing a blank password.
    if (password.empty())
        return std::nullopt;
    return password;
}

std::u16string SaPasswordHint(const std::optional<std::u16string>& password) {
    if (!password)
        return LangText(u"免费数据库 MSDE2000 的安装程序将请你为数据库管理员账户 SA "
                        u"设定密码，请记下这个密码，安装本系统时需要输入它！",
                        u"免費資料庫 MSDE2000 的安裝程式將請你為資料庫管理員帳戶 SA "
                        u"設定密碼，請記下這個密碼，安裝本系統時需要輸入它！",
                        u"The MSDE2000 setup will ask you for the password of the database "
                        u"administrator account SA. Please write it down: the installation of "
                        u"this system will need it!");
    // Each of the three templates needs its one %s, since the password is the single argument.
    return Format(LangText(u"免费数据库 MSDE2000 安装后，数据库管理员账户 SA 的密码是："
                           u"%s\r\n请记下这个密码，安装本系统时需要输入它！",
                           u"免費資料庫 MSDE2000 安裝後，資料庫管理員帳戶 SA 的密碼是："
                           u"%s\r\n請記下這個密碼，安裝本系統時需要輸入它！",
                           u"After the MSDE2000 setup the password of the database administrator "
                           u"account SA is: %s\r\nPlease write it down: the installation of this "
                           u"system will need it!"),
                  {*password});
}
