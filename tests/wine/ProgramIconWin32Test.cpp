// The forms show the program's icon 1 (this test program carries the installer's) in the sizes
// of the title bar and of the task bar.
#include "platform/win32/gui/Win32Renderer.h"
#include "toolkit/forms/Forms.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

class TfrmPlain : public TForm {
public:
    TfrmPlain() : TForm(u"frmPlain") { Caption = u"Plain"; }
};

// The width of an icon's colour bitmap.
int IconWidth(HICON icon) {
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return 0;
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof bitmap, &bitmap);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return bitmap.bmWidth;
}

} // namespace

TEST(Win32ProgramIcon, AFormShowsTheProgramsIconLargeAndSmall) {
    TWin32Renderer renderer;
    TPortBinding<IRenderer> binding{renderer};
    Application.Reset();
    const auto frm = CreateForm<TfrmPlain>();
    HWND form = static_cast<TWin32Widget*>(frm->Widget())->Handle();
    const auto icon = [&](WPARAM size) {
        return reinterpret_cast<HICON>(SendMessageW(form, WM_GETICON, size, 0));
    };
    ASSERT_NE(icon(ICON_BIG), nullptr);
    ASSERT_NE(icon(ICON_SMALL), nullptr);
    EXPECT_EQ(IconWidth(icon(ICON_BIG)), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(IconWidth(icon(ICON_SMALL)), GetSystemMetrics(SM_CXSMICON));
    Application.Reset();
}
