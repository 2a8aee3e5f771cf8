// UnInstall_ZORVATEK.exe, the program the installation leaves for its removal. It names the
// product it belongs to; it removes nothing yet.
#include "ClientWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    const std::u16string product = BrandedName(u"a12", u"Tabvero");
    return RunNameWindow(instance, product, product, show);
}
