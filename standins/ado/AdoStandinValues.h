#pragma once
// Values between ADO's VARIANTs and the engine: a parameter's value converted to its ADO type
// as ADO converts it when assigned, a VARIANT read as an engine value, and a column of a result
// described with ADO's type, defined size and attributes.

#include "core/DataPacket.h"
#include "standins/common/AutomationObject.h"

// The value converted to the parameter type (DataTypeEnum); adErrDataConversion when it does
// not convert. Null and empty stay as they are.
void ConvertToAdoType(VARIANT& target, const VARIANT& value, long adoType);
// Whether a parameter of the type needs a Size before it is appended.
bool IsVariableLengthAdoType(long adoType);
TFieldValue EngineValue(const VARIANT& value);
// The same into the target, a text into the storage of the text the target holds: a command
// run per row reuses its values' storage.
void AssignEngineValue(TFieldValue& target, const VARIANT& value);
void SetEngineValue(VARIANT& target, const TFieldValue& value);

long AdoTypeOf(const TFieldDef& field);
long AdoDefinedSizeOf(const TFieldDef& field);
long AdoAttributesOf(const TFieldDef& field);
