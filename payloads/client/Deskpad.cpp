// Deskpad.exe, the spreadsheet client program: opens its window under the product's name.
#include "ClientWindow.h"
#include "foundation/ProductNames.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    const std::u16string product = BrandedName(u"a12", sDefaultProductName);
    return RunNameWindow(instance, product, product, show);
}
