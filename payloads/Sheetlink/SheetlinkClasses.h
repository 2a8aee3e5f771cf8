/* The classes of Sheetlink.dll, shared by its code and its type library. */
#pragma once

#define SHEETLINK_LIBID "715C2AF0-FC09-4CFB-80B1-00A358AD3E7F"
/* The late-bound interface of both classes' objects. */
#define SHEETLINK_DISPATCH_IID "19F8DEB1-AD92-4955-BD38-448F055CC3D1"

#define SHEETLINK_PROGID "Sheetlink.Connect"
#define SHEETLINK_UUID "B8406356-0D55-43D7-9429-C663BE27CC60"
#define SHEETLINK_CLSID "{" SHEETLINK_UUID "}"
/* The COM add-in that the spreadsheet program loads: its ProgID is the name of the add-in key
   that the installer writes. */
#define SHEETLINK_ADDIN_PROGID "Sheetlink.Office_Addin"
#define SHEETLINK_ADDIN_UUID "D10FD47D-8EA0-4FAC-A86D-07198318CD9B"
#define SHEETLINK_ADDIN_CLSID "{" SHEETLINK_ADDIN_UUID "}"
