// Deskpad.exe, the spreadsheet client program: opens its window under the product's name.
#include "ClientWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    const std::u16string product = BrandedName(u"a12", u"Tabvero");
    return RunNameWindow(instance, product, product, show);
}
