// Sheetlink.dll: the spreadsheet add-in that connects the spreadsheet program to the application.
// RegSvr32 registers its classes: the connect object, and the COM add-in that the spreadsheet
// program creates by the ProgID the add-in key names.

#include "ComServer.h"
#include "SheetlinkClasses.h"

const TComponentClass cComponentClasses[] = {
    {L"" SHEETLINK_PROGID, L"" SHEETLINK_CLSID, L"{" SHEETLINK_DISPATCH_IID "}",
     L"Sheetlink Connect"},
    {L"" SHEETLINK_ADDIN_PROGID, L"" SHEETLINK_ADDIN_CLSID, L"{" SHEETLINK_DISPATCH_IID "}",
     L"Sheetlink Office Add-in", true},
};
const unsigned cComponentClassCount = sizeof cComponentClasses / sizeof cComponentClasses[0];
