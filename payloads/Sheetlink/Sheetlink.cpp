// Sheetlink.dll: the spreadsheet add-in that connects the spreadsheet program to the application.
// RegSvr32 registers its class.

#include "ComServer.h"
#include "SheetlinkClasses.h"

const TComponentClass cComponentClasses[] = {
    {L"" SHEETLINK_PROGID, L"" SHEETLINK_CLSID, L"{" SHEETLINK_DISPATCH_IID "}",
     L"Sheetlink Connect"},
};
const unsigned cComponentClassCount = sizeof cComponentClasses / sizeof cComponentClasses[0];
