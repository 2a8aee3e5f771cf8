// Hubcore.dll: the relay components through which clients reach the application server, with
// and without transaction support.

#include "ComServer.h"
#include "HubcoreClasses.h"

const TComponentClass cComponentClasses[] = {
    {L"" RELAY_PROGID, L"" RELAY_CLSID, L"{" RELAY_DISPATCH_IID "}", L"Hubcore Relay"},
    {L"" RELAY_NOTRANSACTION_PROGID, L"" RELAY_NOTRANSACTION_CLSID, L"{" RELAY_DISPATCH_IID "}",
     L"Hubcore Relay without transactions"},
};
const unsigned cComponentClassCount = sizeof cComponentClasses / sizeof cComponentClasses[0];
