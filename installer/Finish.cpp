// The end of a run: Finish runs its steps (InstallPipeline.cpp), Cancel ends the program, and every
// other way of closing the window is refused until one of them was pressed.
#include "core/Errors.h"
#include "core/Format.h"
#include "core/Text.h"
#include "foundation/InstallLog.h"
#include "foundation/PartFile.h"
#include "foundation/unLanguage.h"
#include "installer/InstallPipeline.h"
#include "installer/unClientInstall.h"
#include "platform/port/FileSystem.h"

void TfrmClientInstall::rabInstallClick() {
    Caption = u"程序安装";
}

void TfrmClientInstall::btnOKClick() {
    TfrmFormBase::btnOKClick();
    bCanClose = true;
    RunFinishSteps(*this);
    bFinished = true;
    Close();
}

std::u16string AgreementFilePath(std::u16string_view installFolder) {
    std::u16string path = std::u16string(installFolder) + u"\\License.txt";
    if (const auto doubled = path.find(u"\\\\"); doubled != path.npos)
        path.erase(doubled, 1);
    return path;
}

// License.txt is written beside it first and takes the old one's place only once it is whole.
void TfrmClientInstall::SaveAgreement() {
    const std::u16string path = AgreementFilePath(sDestDir);
    const std::string ansi = TextToAnsi(Memo1.Lines.Text());
    try {
        SaveWholeFile(path, TBytes(ansi.begin(), ansi.end()));
    } catch (const Exception& e) {
        // The cause, as the system gives it, follows the person's own language.
        throw Exception(Format(LangText(u"无法保存许可协议 %s", u"無法保存授權合約 %s",
                                        u"Cannot write the license agreement %s"),
                               {path}) +
                        u"\r\n" + e.Message());
    }
}

void TfrmClientInstall::btnCancelClick() {
    TfrmFormBase::btnCancelClick();
    RunLog(u"STEP", u"Cancel pressed");
    CloseInstaller();
}

void TfrmClientInstall::CloseInstaller() {
    bCanClose = true;
    Close();
}

void TfrmClientInstall::FormClose(TCloseAction& Action) {
    if (!bCanClose) {
        Action = caNone;
        return;
    }
    TfrmFormBase::FormClose(Action);
}
