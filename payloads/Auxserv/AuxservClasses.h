/* The classes of Auxserv.dll, shared by its code, its type library and the component list in its
   resources. */
#pragma once

#define AUXSERV_LIBID "43003772-07DB-4E1E-9BA8-4FBF337D7F4E"
/* The late-bound interface of the auxiliary service object. */
#define AUXSERV_DISPATCH_IID "6AFD8A5A-D365-4D28-8AC7-DE2F1581E560"

#define AUXSERV_PROGID "Auxserv.AuxservObj"
#define AUXSERV_UUID "D1A04E6B-D8D4-402E-9A48-21CF6358E8C0"
#define AUXSERV_CLSID "{" AUXSERV_UUID "}"
