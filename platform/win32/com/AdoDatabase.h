#pragma once
// The database port on ADO, reached by late binding: ADODB.Connection for the connection and
// its transactions, ADODB.Command for batches and parameterised commands (colon markers
// become positional "?" parameters), ADODB.Recordset (client cursor) for queries, read into
// data packets. Persisted rows use the data packet format, so no ADODB.Stream is needed. COM
// must be initialised on the calling thread.

#include "platform/port/Database.h"

#include <memory>

std::unique_ptr<IDatabaseProvider> MakeAdoDatabaseProvider();

// The ADO data type (DataTypeEnum) of a parameter of the field type, and the field of a
// column of the ADO type, defined size and attributes (FieldAttributeEnum).
int AdoParameterType(TFieldType type);
TFieldDef AdoFieldDef(int adoType, long definedSize, long attributes);
