#pragma once
// The typed confirmation before a destructive database step: OK is enabled only while the user
// has typed exactly "OK".

#include "foundation/unFormBase.h"
#include "toolkit/forms/ExtCtrls.h"

class TfrmConfirm : public TfrmFormBase {
public:
    TfrmConfirm();

    TLabel Label1{this, u"Label1", 243, 93, u"请输入OK："};
    TLabel labConfirmMsgText{
        this, u"labConfirmMsgText", 67, 15,
        u"  这是一个非常危险的操作，它会把你当前数据库的数据进行彻底清除，"
        u"并且不能进行恢复，请确保已经做好备份或者自己已经不再需要这些数据了！"};
    TImage Image1{this, u"Image1", 16, 16, 33, 34};
    TEdit edConfirmMsg{this, u"edConfirmMsg", 307, 90, 38, 20};

    void DoIdle() override;
    void ApplyLanguage() override;
    void btnOKClick() override;
};

// Shows the dialog modally, without a divider caption, and returns its modal result: mrOk (1)
// when the user confirmed, else mrCancel (2).
int ShowConfirmDialog();
