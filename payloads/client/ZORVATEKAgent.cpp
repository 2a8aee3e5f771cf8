// ZORVATEKAgent.exe, the data-entry agent: opens its window under the agent's branded name.
#include "ClientWindow.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int show) {
    const std::u16string agent = BrandedName(u"a18", u"Report Agent");
    return RunNameWindow(instance, agent, agent, show);
}
