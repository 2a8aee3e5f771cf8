/*
 * Asks the user to type a word before a destructive step. DoIdle enables the OK button from the
 * typed text, the click handler tests the text again, and ShowConfirmDialog returns the modal
 * result to the caller.
 */
#include "foundation/unConfirm.h"

#include "foundation/WarningPicture.h"
#include "foundation/unLanguage.h"

TfrmConfirm::TfrmConfirm() : TfrmFormBase(u"frmConfirm") {
    Caption = u"确认操作";
    ClientWidth = 377;
    ClientHeight = 187;
    btnOK.SetBounds(163, 148, 75, 22);
    btnCancel.SetBounds(251, 148, 75, 22);
    SymbolLine1.Top = 120;
    SymbolLine1.Width = 353;
    labConfirmMsgText.Font.Name = u"宋体";
    labConfirmMsgText.Font.Height = 14;
    labConfirmMsgText.Font.Style = fsBold;
    labConfirmMsgText.Font.Color = clRed;
    labConfirmMsgText.WordWrap = true;
    labConfirmMsgText.Width = 286;
    Image1.Center = true;
    Image1.Transparent = true;
    Image1.Picture.LoadFromBytes(WarningPicture());
    ActiveControl = &edConfirmMsg;
}

void TfrmConfirm::DoIdle() {
    // The comparison is exact: "ok" or "OK " with a trailing space leaves the button disabled.
    btnOK.Enabled = edConfirmMsg.Text == u"OK";
}

void TfrmConfirm::btnOKClick() {
    // A key typed after the idle check enabled OK, and pressed with it, confirms nothing.
    if (edConfirmMsg.Text != u"OK") {
        btnOK.Enabled = false;
        return;
    }
    // The modal result is set after the inherited handler, so an exception raised there leaves the
    // dialog unconfirmed.
    TfrmFormBase::btnOKClick();
    ModalResult = mrOk;
}

void TfrmConfirm::ApplyLanguage() {
    TfrmFormBase::ApplyLanguage();
    // With neither flag set, the Simplified Chinese texts from the constructor and the member
    // initialisers stay.
    if (bIsTraditional) {
        Caption = u"確認操作";
        Label1.Caption = u"請輸入OK：";
        labConfirmMsgText.Caption =
            u"  這是一個非常危險的操作，它會把你當前資料庫的資料進行徹底清除，並且不能進行恢復，"
            u"請確保已經做好備份或者自己已經不再需要這些資料了！";
    } else if (bIsEnglish) {
        Caption = u"Confirm operation";
        Label1.Caption = u"Please enter OK:";
        labConfirmMsgText.Caption = u"  This is a dangerate operation,it will clear all the "
                                    u"data,so you must have backup first!";
        Font.Name = u"Tahoma";
        Font.Size = 8;
        Label1.Left = 210;
    }
}

int ShowConfirmDialog() {
    const auto frmConfirm = CreateForm<TfrmConfirm>();
    // Cleared after the form is built, so that it replaces any caption the divider was given
    // during creation.
    frmConfirm->SymbolLine1.Caption = u"";
    return frmConfirm->ShowModal();
}
