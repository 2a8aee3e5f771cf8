// Sheetcalc.dll: the spreadsheet function library that lends the application's functions to
// formulas. RegSvr32 registers its class.

#include "ComServer.h"
#include "SheetcalcClasses.h"

const TComponentClass cComponentClasses[] = {
    {L"" SHEETCALC_PROGID, L"" SHEETCALC_CLSID, L"{" SHEETCALC_DISPATCH_IID "}",
     L"Sheetcalc Functions"},
};
const unsigned cComponentClassCount = sizeof cComponentClasses / sizeof cComponentClasses[0];
