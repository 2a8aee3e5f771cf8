#include "foundation/unFormBase.h"

#include "foundation/unGB2BIG5.h"
#include "foundation/unLanguage.h"

TfrmFormBase::TfrmFormBase(std::u16string_view name) : TForm(name) {
    Caption = u"frmFormBase";
    ClientWidth = 513;
    ClientHeight = 359;
    Position = poMainFormCenter;
    Font.Name = u"宋体";
    Font.Height = 12;
    btnOK.Anchors = akRight | akBottom;
    btnOK.Default = true;
    btnOK.OnClick = [this] { btnOKClick(); };
    btnCancel.Anchors = akRight | akBottom;
    btnCancel.Cancel = true;
    btnCancel.ModalResult = mrCancel;
    btnCancel.OnClick = [this] { btnCancelClick(); };
}

// A form destroyed while shown gives the idle slot back rather than leave its own handler in
// it.
TfrmFormBase::~TfrmFormBase() {
    if (FIdleInstalled)
        Application.OnIdle = oldDoIdle;
}

void TfrmFormBase::DoIdle() {}

void TfrmFormBase::ApplyLanguage() {
    if (bIsTraditional) {
        btnOK.Caption = u"確定";
        btnCancel.Caption = u"取消";
    } else if (bIsEnglish) {
        btnOK.Caption = u"OK";
        btnCancel.Caption = u"Cancel";
    }
}

bool TfrmFormBase::NeedApplyLanguage() const {
    return sLangFlag != u"A";
}

std::u16string TfrmFormBase::LangText(std::u16string_view simplified,
                                      std::u16string_view traditional,
                                      std::u16string_view english) const {
    return ::LangText(simplified, traditional, english);
}

std::u16string TfrmFormBase::ToTraditional(std::u16string_view text) const {
    return ::ToTraditional(text);
}

void TfrmFormBase::FormCreate() {
    sLangFlag = GetLangFlag();
    if (NeedApplyLanguage())
        ApplyLanguage();
}

void TfrmFormBase::FormShow() {
    // A form hidden and shown again keeps the handler it found first: saving its own would
    // leave the slot pointing at it once it is closed.
    if (!FIdleInstalled)
        oldDoIdle = Application.OnIdle;
    Application.OnIdle = [this] { DoIdle(); };
    FIdleInstalled = true;
}

void TfrmFormBase::FormClose(TCloseAction& Action) {
    (void)Action;
    Application.OnIdle = oldDoIdle;
    FIdleInstalled = false;
}

void TfrmFormBase::btnOKClick() {
    Application.OnIdle = nullptr;
}

void TfrmFormBase::btnCancelClick() {
    Application.OnIdle = nullptr;
}
