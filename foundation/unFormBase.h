#pragma once
// The dialog frame every window of the programs derives from: OK and Cancel at the bottom
// right, the captioned divider above them, the language of the form, and the idle handler of
// the shown form, which each shown dialog saves and restores.

#include "foundation/SymbolLine.h"
#include "toolkit/forms/Forms.h"
#include "toolkit/forms/StdCtrls.h"

class TfrmFormBase : public TForm {
public:
    explicit TfrmFormBase(std::u16string_view name = u"frmFormBase");
    ~TfrmFormBase() override;

    TButton btnOK{this, u"btnOK", 299, 320, 75, 22, u"确定"};
    TButton btnCancel{this, u"btnCancel", 387, 320, 75, 22, u"取消"};
    TSymbolLine SymbolLine1{this, u"SymbolLine1", 10, 296, 491, 15};

    // The application's idle handler from before this form was shown.
    TIdleEvent oldDoIdle;
    // The language flag the form was created with.
    std::u16string sLangFlag;

    // Idle handler while the form is shown; nothing here.
    virtual void DoIdle();
    // Captions, texts and font of the current language; here the two buttons.
    virtual void ApplyLanguage();
    bool NeedApplyLanguage() const;
    std::u16string LangText(std::u16string_view simplified, std::u16string_view traditional,
                            std::u16string_view english) const;
    std::u16string ToTraditional(std::u16string_view text) const;

    void FormCreate() override;
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    virtual void btnOKClick();
    virtual void btnCancelClick();

private:
    bool FIdleInstalled = false;
};
