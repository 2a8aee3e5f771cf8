// The branding file applied to the wizard: product and agent names, the divider caption and
// the maker's names in the agreement text.
#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/unBranding.h"
#include "foundation/unMsgDialog.h"
#include "installer/AgreementTexts.h"
#include "installer/LanguageIndex.h"
#include "installer/TextEdits.h"
#include "installer/unClientInstall.h"
#include "platform/port/FileSystem.h"

bool TfrmClientInstall::LoadBranding() {
    OEMMsg.clear();
    std::u16string failure;
    const std::u16string file = FStart.sProgramDir + std::u16string(sBrandingFileName);
    if (!Port<IFileSystem>().FileExists(file)) {
        failure = u"缺少文件，程序结束运行！\r\n" + file;
    } else {
        try {
            ApplyBranding();
        } catch (const Exception& e) {
            failure = u"缺少文件，程序结束运行！\r\n" + file + u"\r\n" + e.Message();
        }
    }
    const int language = CurrentLanguageIndex();
    Memo1.Lines.SetText(RemoveFirst(Memo1.Lines.Text(), PersonalEditionSentence(language)));
    if (failure.empty())
        return true;
    // Shown once, also when the language is applied again before the program has ended.
    if (!bBrandingFailed)
        HintBox(failure, {}, {}, true);
    bBrandingFailed = true;
    bCanClose = true;
    Application.Terminate();
    return false;
}

void TfrmClientInstall::ApplyBranding() {
    const TBrandingFile branding(FStart.sProgramDir + std::u16string(sBrandingFileName));
    OEMMsg = branding.Text(u"a12");
    OEMMsg2 = branding.Text(u"a18");
    SymbolLine1.Caption = branding.Text(u"a16");
    const int language = CurrentLanguageIndex();
    std::u16string agreement = Memo1.Lines.Text();
    agreement = StringReplace(agreement, AgreementShortName(language), branding.Text(u"a17"));
    agreement = ReplaceFirst(agreement, AgreementFullName(language), branding.Text(u"a13"));
    Memo1.Lines.SetText(agreement);
}
