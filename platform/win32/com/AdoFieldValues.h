#pragma once
// The values of the data layer as the VARIANTs that ADO takes and gives.

#include "core/DataValue.h"
#include "platform/win32/com/Win32Dispatch.h"

// Null, VT_I8, VT_R8, VT_BOOL, VT_DATE, VT_BSTR, or an array of bytes.
TVariant ToVariant(const TFieldValue& value);
// Raises an error for a VARIANT kind that no field type holds.
TFieldValue FromVariant(const TVariant& value);
