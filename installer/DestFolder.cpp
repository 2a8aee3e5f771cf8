// The install folder: its checks, creation with the access rules of a program folder, and the
// folder chooser.
#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/unFileAndDir.h"
#include "foundation/unMsgDialog.h"
#include "installer/unClientInstall.h"
#include "platform/port/AccessControl.h"
#include "platform/port/FileSystem.h"
#include "platform/port/MessageBoxes.h"

#include <vector>

namespace {

void CannotCreate(const std::u16string& path, const std::u16string& reason) {
    const std::u16string tail = reason.empty() ? std::u16string() : u"\r\n" + reason;
    HintBox(Format(u"文件夹 %s 不能创建！", {path}) + tail,
            Format(u"資料夾 %s 不能創建！", {path}) + tail,
            Format(u"The directory %s cannot be created!", {path}) + tail);
}

// The folders that creating the path makes: the path and its missing parents, the outermost
// first. A drive root is never among them.
std::vector<std::u16string> MissingFolders(const std::u16string& path) {
    std::vector<std::u16string> missing;
    std::u16string dir = ExcludeTrailingPathDelimiter(path);
    while (!dir.empty() && dir.back() != u':' && !Port<IFileSystem>().DirectoryExists(dir)) {
        missing.insert(missing.begin(), dir);
        const std::size_t cut = dir.find_last_of(u'\\');
        if (cut == std::u16string::npos)
            break;
        dir.resize(cut);
    }
    return missing;
}

// Removes the folders that were created, the innermost first (those that hold nothing).
void RemoveCreated(const std::vector<std::u16string>& created) {
    for (auto folder = created.rbegin(); folder != created.rend(); ++folder)
        Port<IFileSystem>().RemoveFolder(*folder);
}

// Folders the installer creates hold programs that run with high rights (services, the COM+
// application): they get the rules of a program folder rather than those of their parent, which
// may let every user change them (a folder at the root of a drive). Parents created on the way
// get them as well: whoever may rename a parent can put a folder of his own in the install
// folder's place. Folders that existed keep the rules their owner gave them. When the rules
// cannot be set the new folders are removed again, so that the next try creates and secures
// them anew.
bool SecureCreatedFolders(const std::u16string& path, const std::vector<std::u16string>& created) {
    try {
        for (const auto& folder : created)
            Port<IAccessControl>().ApplyProgramFolderRules(folder);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        RemoveCreated(created);
        CannotCreate(path, e.Message());
        return false;
    }
    return true;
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
    const std::vector<std::u16string> created = MissingFolders(path);
    try {
        ForceFolder(path);
    } catch (const EAbort&) {
        throw;
    } catch (const Exception& e) {
        // Parents made before the failure would stay without the rules of the folders made here.
        RemoveCreated(created);
        CannotCreate(path, e.Message());
        return false;
    }
    if (!Port<IFileSystem>().DirectoryExists(path)) {
        RemoveCreated(created);
        CannotCreate(path, {});
        return false;
    }
    return SecureCreatedFolders(path, created);
}

void TfrmClientInstall::Button1Click() {
    std::u16string folder;
    if (SelectFolder(LangText(u"请选择", u"請選擇", u"Please select"), folder))
        edDir.Text = folder;
}
