// The install folder: its checks, its creation with the owner and access rules of a program
// folder (or the take-over or refusal of one that others can change), and the folder chooser.
#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/ProgramFolders.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unMsgDialog.h"
#include "installer/unClientInstall.h"
#include "platform/port/FileSystem.h"
#include "platform/port/MessageBoxes.h"

namespace {

void CannotCreate(const std::u16string& path, const std::u16string& reason) {
    const std::u16string tail = reason.empty() ? std::u16string() : u"\r\n" + reason;
    HintBox(Format(u"文件夹 %s 不能创建！", {path}) + tail,
            Format(u"資料夾 %s 不能創建！", {path}) + tail,
            Format(u"The directory %s cannot be created!", {path}) + tail);
}

} // namespace

bool TfrmClientInstall::CheckDestFolder(const std::u16string& path, bool askCreate,
                                        bool noAsciiCheck) {
    if (path.size() > 2 && path[2] != u'\\') {
        HintBox(u"目录：" + path + u" 结构有误，请检查！",
                u"目錄：" + path + u" 結構有誤，請檢查！",
                u"The Directory is incorrect,please check it!");
        return false;
    }
    if (!noAsciiCheck && TextToUtf8(path).size() > path.size())
        HintBox(u"为了有良好的兼容性，请尽量安装在英文目录下！",
                u"為了有良好的相容性，請儘量安裝在英文目錄下！",
                u"Please use english directory name!");
    if (askCreate && !Port<IFileSystem>().DirectoryExists(path) &&
        ConfirmBox(Format(u"文件夹 %s 不存在,是否创建?", {path}),
                   Format(u"資料夾 %s 不存在,是否創建?", {path}),
                   Format(u"The directory %s is not exist,do you want to create?", {path})) !=
            idYes)
        return false;
    return PrepareFolder(path, TTakeOver::WhenEmpty).State != TFolderState::Refused;
}

// The folder and its missing parents are made with the rules of a program folder; existing
// ones that others could change are taken over or refused (the folder holds programs that run
// with high rights: services, the COM+ application).
TFolderOutcome TfrmClientInstall::PrepareFolder(const std::u16string& path, TTakeOver takeOver) {
    TFolderOutcome outcome;
    try {
        outcome = PrepareProgramFolder(path, takeOver);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        CannotCreate(path, e.Message());
        outcome.State = TFolderState::Refused;
        return outcome;
    }
    if (outcome.State == TFolderState::Refused)
        HintBox(outcome.Reason[0], outcome.Reason[1], outcome.Reason[2]);
    else if (!Port<IFileSystem>().DirectoryExists(path)) {
        CannotCreate(path, {});
        outcome.State = TFolderState::Refused;
    }
    return outcome;
}

void TfrmClientInstall::Button1Click() {
    std::u16string folder;
    if (SelectFolder(LangText(u"请选择", u"請選擇", u"Please select"), folder))
        edDir.Text = folder;
}
