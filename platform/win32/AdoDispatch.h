#pragma once
// Late-bound automation for the ADO objects: VARIANTs owned by RAII, IDispatch calls by member
// name. A failing call raises an Exception with the object's own error text (for ADO, the
// provider's message).

#include "foundation/DataValue.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include <oaidl.h>

class TVariant {
public:
    TVariant();
    ~TVariant();
    TVariant(const TVariant& other);
    TVariant& operator=(const TVariant& other);
    TVariant(long value);
    TVariant(bool value);
    TVariant(std::u16string_view text);
    TVariant(IDispatch* object); // adds a reference
    // The "parameter not given" marker of optional arguments.
    static TVariant Missing();

    VARIANT* Get() { return &FValue; }
    const VARIANT& Value() const { return FValue; }
    bool IsNull() const;
    long AsLong() const;
    std::u16string AsText() const;

private:
    VARIANT FValue;
};

// A value of the data layer as a VARIANT (null, VT_I8, VT_R8, VT_BOOL, VT_DATE, VT_BSTR, or a
// byte array) and back.
TVariant ToVariant(const TFieldValue& value);
// Raises an error for a VARIANT kind that no field type holds.
TFieldValue FromVariant(const VARIANT& value);

class TDispatch {
public:
    TDispatch() = default;
    explicit TDispatch(IDispatch* object); // takes the reference
    ~TDispatch();
    TDispatch(const TDispatch& other);
    TDispatch& operator=(const TDispatch& other);

    // Creates the object of the ProgID ("ADODB.Connection").
    static TDispatch Create(const wchar_t* progId);

    IDispatch* Get() const { return FObject; }
    explicit operator bool() const { return FObject != nullptr; }
    TVariant Call(std::u16string_view name, std::initializer_list<TVariant> args = {});
    TVariant GetProperty(std::u16string_view name, std::initializer_list<TVariant> args = {});
    TDispatch GetObject(std::u16string_view name, std::initializer_list<TVariant> args = {});
    void SetProperty(std::u16string_view name, const TVariant& value);
    void SetReference(std::u16string_view name, const TDispatch& object);

private:
    IDispatch* FObject = nullptr;
    TVariant Invoke(std::u16string_view name, WORD flags, std::initializer_list<TVariant> args);
};
