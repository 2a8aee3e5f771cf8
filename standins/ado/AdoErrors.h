/*
 * Defines the ADO errors as ready-made constants, each pairing a result code with its text, which
 * the command and connection objects throw as they stand.
 */
#pragma once
// The errors of ADO's own (ErrorValueEnum) with the texts ADO gives them, and the source that
// the SQL Server provider's errors name.

#include "standins/common/AutomationObject.h"

// Builds the failure code that a client sees from ADO's decimal number: 3021 is 0xBCD, which with
// the severity bit and facility 10 becomes 0x800A0BCD.
inline HRESULT AdoCode(long number) {
    return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, number);
}

inline const EAutomationError adErrNoCurrentRecord{
    AdoCode(3021), u"Either BOF or EOF is True, or the current record has been deleted. "
                   u"Requested operation requires a current record."};
inline const EAutomationError adErrInvalidArgument{
    AdoCode(3001), u"Arguments are of the wrong type, are out of acceptable range, or are in "
                   u"conflict with one another."};
inline const EAutomationError adErrItemNotFound{
    AdoCode(3265), u"Item cannot be found in the collection corresponding to the requested "
                   u"name or ordinal."};
inline const EAutomationError adErrDataConversion{
    AdoCode(3421), u"Application uses a value of the wrong type for the current operation."};
// On a connection, Close and the transaction methods throw this when it is not open. A command
// that runs on a closed connection gets adErrInvalidConnection instead.
inline const EAutomationError adErrObjectClosed{
    AdoCode(3704), u"Operation is not allowed when the object is closed."};
// Thrown when a connection that is already open is opened again, or when its connection string or
// connection time-out is assigned.
inline const EAutomationError adErrObjectOpen{AdoCode(3705),
                                              u"Operation is not allowed when the object is open."};
inline const EAutomationError adErrInvalidParamInfo{
    AdoCode(3708), u"Parameter object is improperly defined. Inconsistent or incomplete "
                   u"information was provided."};
inline const EAutomationError adErrInvalidConnection{
    AdoCode(3709), u"The connection cannot be used to perform this operation. It is either "
                   u"closed or invalid in this context."};
inline const EAutomationError adErrFeatureNotAvailable{
    AdoCode(3251), u"Current Recordset does not support updating. This may be a limitation of "
                   u"the provider, or of the selected locktype."};

// Given as the provider source, next to the object's own source name such as "ADODB.Command".
inline constexpr std::u16string_view sProviderSource = u"Microsoft OLE DB Provider for SQL Server";
