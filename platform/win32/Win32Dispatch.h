#pragma once
// Late-bound calls on automation objects by member name, for COM objects that the toolchain
// has no usable headers for. Values travel as COM strings, 32-bit integers and booleans;
// failures raise an Exception with the object's or the system's text.

#include "platform/port/ComPlusCatalog.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

struct IDispatch;

// COM initialised on the calling thread for the object's lifetime.
class TComApartment {
public:
    TComApartment();
    ~TComApartment();
    TComApartment(const TComApartment&) = delete;
    TComApartment& operator=(const TComApartment&) = delete;

private:
    bool FInitialized = false;
};

class TDispatch {
public:
    // Creates the object registered under the ProgID; the apartment outlives the object.
    static TDispatch Create(std::shared_ptr<TComApartment> apartment, std::u16string_view progId);

    TDispatch(TDispatch&& other) noexcept;
    TDispatch& operator=(TDispatch&& other) noexcept;
    TDispatch(const TDispatch&) = delete;
    TDispatch& operator=(const TDispatch&) = delete;
    ~TDispatch();

    // A property or method result that is an object.
    TDispatch Object(std::u16string_view member, std::initializer_list<TCatalogValue> args = {});
    // A property or method result as a value; integers of any width come as 32-bit integers,
    // other kinds as their text.
    TCatalogValue Get(std::u16string_view member, std::initializer_list<TCatalogValue> args = {});
    void Put(std::u16string_view member, std::initializer_list<TCatalogValue> args,
             const TCatalogValue& value);
    void Call(std::u16string_view member, std::initializer_list<TCatalogValue> args = {});

private:
    TDispatch(std::shared_ptr<TComApartment> apartment, IDispatch* object);
    std::shared_ptr<TComApartment> FApartment;
    IDispatch* FObject = nullptr;
};
