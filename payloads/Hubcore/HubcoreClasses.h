/* The classes of Hubcore.dll, shared by its code, its type library and the component list in its
   resources. */
#pragma once

#define HUBCORE_LIBID "6F53373A-616D-4073-AB7A-35547E53D8EF"
/* The late-bound interface of both relays. */
#define RELAY_DISPATCH_IID "0724A14E-2BA0-4DCC-9BFA-C06304BFB8BB"

#define RELAY_PROGID "Hubcore.Relay"
#define RELAY_UUID "EE788835-DF16-4FD5-BD13-EECC204A64A1"
#define RELAY_CLSID "{" RELAY_UUID "}"
#define RELAY_NOTRANSACTION_PROGID "Hubcore.Relay_NoTransaction"
#define RELAY_NOTRANSACTION_UUID "E65A80DD-71CB-4ED2-ABE4-7901CEA10B51"
#define RELAY_NOTRANSACTION_CLSID "{" RELAY_NOTRANSACTION_UUID "}"
