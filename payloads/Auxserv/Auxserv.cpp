// Auxserv.dll: the auxiliary service component of the 32-bit application server.

#include "AuxservClasses.h"
#include "ComServer.h"

const TComponentClass cComponentClasses[] = {
    {L"" AUXSERV_PROGID, L"" AUXSERV_CLSID, L"{" AUXSERV_DISPATCH_IID "}",
     L"Auxserv auxiliary service object"},
};
const unsigned cComponentClassCount = sizeof cComponentClasses / sizeof cComponentClasses[0];
