/* The classes of Hubcore.dll, shared by its code and by the component list in its resources. */
#pragma once

#define RELAY_PROGID "Hubcore.Relay"
#define RELAY_CLSID "{EE788835-DF16-4FD5-BD13-EECC204A64A1}"
#define RELAY_NOTRANSACTION_PROGID "Hubcore.Relay_NoTransaction"
#define RELAY_NOTRANSACTION_CLSID "{E65A80DD-71CB-4ED2-ABE4-7901CEA10B51}"
