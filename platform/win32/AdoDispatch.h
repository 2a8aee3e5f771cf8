#pragma once
// Late-bound automation for the ADO objects: VARIANTs owned by RAII, IDispatch calls by member
// name. A failing call raises an Exception with the object's own error text (for ADO, the
// provider's message).

#include "foundation/DataValue.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include <oaidl.h>

class TAdoVariant {
public:
    TAdoVariant();
    ~TAdoVariant();
    TAdoVariant(const TAdoVariant& other);
    TAdoVariant& operator=(const TAdoVariant& other);
    TAdoVariant(long value);
    TAdoVariant(bool value);
    TAdoVariant(std::u16string_view text);
    TAdoVariant(IDispatch* object); // adds a reference
    // The "parameter not given" marker of optional arguments.
    static TAdoVariant Missing();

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
TAdoVariant ToVariant(const TFieldValue& value);
// Raises an error for a VARIANT kind that no field type holds.
TFieldValue FromVariant(const VARIANT& value);

class TAdoObject {
public:
    TAdoObject() = default;
    explicit TAdoObject(IDispatch* object); // takes the reference
    ~TAdoObject();
    TAdoObject(const TAdoObject& other);
    TAdoObject& operator=(const TAdoObject& other);

    // Creates the object of the ProgID ("ADODB.Connection").
    static TAdoObject Create(const wchar_t* progId);

    IDispatch* Get() const { return FObject; }
    explicit operator bool() const { return FObject != nullptr; }
    TAdoVariant Call(std::u16string_view name, std::initializer_list<TAdoVariant> args = {});
    TAdoVariant GetProperty(std::u16string_view name, std::initializer_list<TAdoVariant> args = {});
    TAdoObject GetObject(std::u16string_view name, std::initializer_list<TAdoVariant> args = {});
    void SetProperty(std::u16string_view name, const TAdoVariant& value);
    void SetReference(std::u16string_view name, const TAdoObject& object);

private:
    IDispatch* FObject = nullptr;
    TAdoVariant Invoke(std::u16string_view name, WORD flags,
                       std::initializer_list<TAdoVariant> args);
};
