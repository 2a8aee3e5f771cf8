// ZORVATEKPC.dll: the client library through which the client programs reach the application
// server. RegSvr32 registers its class.

#include "ComServer.h"
#include "ZORVATEKPCClasses.h"

const TComponentClass cComponentClasses[] = {
    {L"" ZORVATEKPC_PROGID, L"" ZORVATEKPC_CLSID, L"{" ZORVATEKPC_DISPATCH_IID "}",
     L"ZORVATEKPC Client"},
};
const unsigned cComponentClassCount = sizeof cComponentClasses / sizeof cComponentClasses[0];
