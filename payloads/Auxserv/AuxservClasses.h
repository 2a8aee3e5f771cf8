/* The classes of Auxserv.dll, shared by its code and by the component list in its resources. */
#pragma once

#define AUXSERV_PROGID "Auxserv.AuxservObj"
#define AUXSERV_CLSID "{D1A04E6B-D8D4-402E-9A48-21CF6358E8C0}"
