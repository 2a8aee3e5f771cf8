#pragma once
// The values of the COM+ catalog and of automation properties (TCatalogValue: a COM string, a
// 32-bit integer or a boolean) on late-bound calls.

#include "platform/port/ComPlusCatalog.h"
#include "platform/win32/com/Win32Dispatch.h"

// A property or method result as a value: integers of any width come as 32-bit integers (one
// beyond raises an error), booleans as booleans, other kinds as their text.
TCatalogValue GetValue(const TDispatch& object, std::u16string_view member,
                       std::initializer_list<TVariant> args = {});
// The same as a text: numbers as their digits, booleans as "True" or "False".
std::u16string GetText(const TDispatch& object, std::u16string_view member);
void PutValue(const TDispatch& object, std::u16string_view member,
              std::initializer_list<TVariant> args, const TCatalogValue& value);
