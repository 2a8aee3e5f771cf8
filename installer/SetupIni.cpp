// The settings file beside the program (SysSetup.ini, or its encoded form SysSetup2.ini) and
// the product title it is applied with.
#include "core/Errors.h"
#include "core/ProfileText.h"
#include "core/Text.h"
#include "foundation/ProductNames.h"
#include "foundation/SettingsFile.h"
#include "foundation/unReg_File.h"
#include "installer/TextEdits.h"
#include "installer/unClientInstall.h"
#include "platform/port/FileSystem.h"
#include "platform/port/ProfileFiles.h"

#include <optional>

void TfrmClientInstall::LoadSetupIni() {
    IFileSystem& files = Port<IFileSystem>();
    const std::u16string ini = FStart.sProgramDir + std::u16string(sSettingsFileName);
    const std::u16string encoded = FStart.sProgramDir + std::u16string(sEncodedSettingsFileName);
    // The encoded form is decoded in memory only: written out beside the program it would put
    // the database password in the clear on the medium (a share, a download folder), and a
    // medium that cannot be written would stop here.
    std::optional<TProfileText> decoded;
    if (!files.FileExists(ini)) {
        if (!files.FileExists(encoded))
            return;
        decoded = TProfileText::FromBytes(DecodeSettingsBytes(ReadSettingsFileBytes(encoded)));
    }

    IProfileFiles& profile = Port<IProfileFiles>();
    const auto sections = decoded ? decoded->SectionNames() : profile.SectionNames(ini);
    const std::u16string section = sections.empty() ? std::u16string() : sections.front();
    const auto value = [&](std::u16string_view key) {
        if (section.empty())
            return std::u16string();
        return decoded ? decoded->ReadString(section, key) : profile.ReadString(ini, section, key);
    };
    edDir.Text = value(u"DEFAULT_PATH");
    if (edDir.Text().empty())
        edDir.Text = u"C:\\Velkor";
    if (const auto hint = value(u"IMPORT_DATA_HINT"); !hint.empty())
        chkDemoData.Caption = hint;
    if (const auto db = value(u"DEFAULT_DB"); !db.empty())
        edDBName.Text = db;
    edDBUserPW.Text = value(u"DEFAULT_SA_PW");
    chkDemoData.Checked = !value(u"IMPORT_DATA").empty();
    ExDBDataFile = value(u"IMPORT_DATA_FILE");
    UserRegWriteStr(sProductKey, u"AlignToCenter", value(u"AlignToCenter") == u"1" ? u"1" : u"0");
}

void TfrmClientInstall::ApplyProductName() {
    LoadSetupIni();
    std::u16string title = LangText(u" Tabvero单机版 ", u" Tabvero單機版 ", u" Tabvero Personal ");
    if (!OEMMsg.empty())
        title = ReplaceFirst(title, sDefaultProductName, OEMMsg);
    if (IsInstallKind(u"WEB"))
        title = RemoveFirst(title, u"网络服务器");
    else if (IsInstallKind(u"CLIENT"))
        title = RemoveFirst(title, u"客户端");
    sClientName_Ribbon = RemoveFirst(title, u"客户端");
    if (sLangFlag != u"A")
        title = ReplaceFirst(title, u"服务器", u"伺服器");
    // A caption formatted before has no placeholder left and keeps its text.
    labDirHint.Caption = ReplaceFirst(labDirHint.Caption(), u"%s", title);
    labFinishHint.Caption = ReplaceFirst(labFinishHint.Caption(), u"%s", title);
}
