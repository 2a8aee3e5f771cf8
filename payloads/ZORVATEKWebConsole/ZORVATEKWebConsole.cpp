// ZORVATEKWebConsole.ocx: the control that shows the application's web console inside the client
// programs. RegSvr32 registers its class.

#include "ComServer.h"
#include "ZORVATEKWebConsoleClasses.h"

const TComponentClass cComponentClasses[] = {
    {L"" WEBCONSOLE_PROGID, L"" WEBCONSOLE_CLSID, L"{" WEBCONSOLE_DISPATCH_IID "}",
     L"ZORVATEKWebConsole Console"},
};
const unsigned cComponentClassCount = sizeof cComponentClasses / sizeof cComponentClasses[0];
