/* The class of Sheetcalc.dll, shared by its code and its type library. */
#pragma once

#define SHEETCALC_LIBID "3DF92866-7627-4CAE-B390-FFAFA00E4741"
/* The late-bound interface of the functions object. */
#define SHEETCALC_DISPATCH_IID "7F874A89-E9BB-4F9D-A762-691381430868"

#define SHEETCALC_PROGID "Sheetcalc.Functions"
#define SHEETCALC_UUID "3A2CF9E6-FAD4-4315-908C-8A75C60AA79A"
#define SHEETCALC_CLSID "{" SHEETCALC_UUID "}"
