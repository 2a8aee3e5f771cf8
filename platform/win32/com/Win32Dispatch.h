#pragma once
// Late-bound calls on automation objects by member name (IDispatch), for COM objects that the
// toolchain has no usable headers for: the COM apartment, VARIANTs that own their contents, and
// objects created by ProgID. A failing call raises an Exception that names the member and
// carries the object's own error text and code.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include <oaidl.h>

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

// The text of a COM string, embedded nulls included; a null string is the empty text.
std::u16string FromBstr(BSTR text);

// A VARIANT that owns what it holds and clears it at the end.
class TVariant {
public:
    TVariant();
    ~TVariant();
    TVariant(const TVariant& other);
    TVariant& operator=(const TVariant& other);
    TVariant(TVariant&& other) noexcept;
    TVariant& operator=(TVariant&& other) noexcept;
    // Integers go as VT_I4; int and the API's long are both 32 bits on Windows.
    TVariant(std::int32_t value);
    TVariant(long value);
    TVariant(bool value);
    TVariant(std::u16string_view text);
    // A literal is text, never the boolean that its pointer would convert to.
    TVariant(const char16_t* text);
    TVariant(IDispatch* object); // adds a reference
    // The "parameter not given" marker of optional arguments.
    static TVariant Missing();
    // A by-reference argument through which the callee writes into the target; the target
    // must outlive the argument.
    static TVariant Reference(TVariant& target);

    VARIANT* Get() { return &FValue; }
    const VARIANT& Value() const { return FValue; }
    bool IsNull() const;
    // An integer of any width, signed or not.
    bool IsInteger() const;
    // The value converted to the type; one that does not convert raises an error with the
    // text given, followed by the system's reason.
    TVariant As(VARTYPE type, std::u16string_view failure) const;
    std::int32_t AsInteger() const;
    // Null is the empty text.
    std::u16string AsText() const;

private:
    VARIANT FValue;
};

// A reference to an automation object. Calls go through it like through a pointer: they do not
// change the reference itself. The id of a member is asked for once per object and kept, as it
// stays the same for the object's life; copies of a reference share what they know.
class TDispatch {
public:
    TDispatch() = default;
    // Takes over the reference; the object lives in an apartment that its caller keeps.
    explicit TDispatch(IDispatch* object);
    // Creates the object registered under the ProgID in the apartment that the caller has
    // initialised on this thread.
    static TDispatch Create(std::u16string_view progId);
    // Creates the object registered under the ProgID; the apartment outlives the object and
    // every object reached from it.
    static TDispatch Create(std::shared_ptr<TComApartment> apartment, std::u16string_view progId);

    TDispatch(const TDispatch& other);
    TDispatch& operator=(const TDispatch& other);
    TDispatch(TDispatch&& other) noexcept;
    TDispatch& operator=(TDispatch&& other) noexcept;
    ~TDispatch();

    IDispatch* Interface() const { return FObject; }
    explicit operator bool() const { return FObject != nullptr; }

    // A property, or the result of a method.
    TVariant Get(std::u16string_view member, std::initializer_list<TVariant> args = {}) const;
    // A property or method result that is an object.
    TDispatch Object(std::u16string_view member, std::initializer_list<TVariant> args = {}) const;
    TVariant Call(std::u16string_view member, std::initializer_list<TVariant> args = {}) const;
    void Put(std::u16string_view member, const TVariant& value) const;
    // An indexed property.
    void Put(std::u16string_view member, std::initializer_list<TVariant> args,
             const TVariant& value) const;
    // A property that takes an object by reference.
    void PutRef(std::u16string_view member, const TDispatch& object) const;

private:
    struct TMemberIds;

    TDispatch(std::shared_ptr<TComApartment> apartment, IDispatch* object);
    std::shared_ptr<TComApartment> FApartment;
    IDispatch* FObject = nullptr;
    std::shared_ptr<TMemberIds> FIds;

    friend class TComClass;
    DISPID MemberId(std::u16string_view member) const;

    // The arguments in the order of the member's parameters; a value put comes after them.
    TVariant Invoke(std::u16string_view member, WORD flags, std::initializer_list<TVariant> args,
                    const TVariant* value = nullptr) const;
};

// The class registered under a ProgID, found once: its objects are then made without the
// registry (each look-up there is a round of calls to the Wine server). Lives in the
// apartment that the caller has initialised on this thread, like the objects it makes.
class TComClass {
public:
    explicit TComClass(std::u16string_view progId) : FProgId(progId) {}
    ~TComClass();
    TComClass(const TComClass&) = delete;
    TComClass& operator=(const TComClass&) = delete;

    // A new object of the class; the apartment, when given, outlives it.
    TDispatch New(std::shared_ptr<TComApartment> apartment = nullptr);

private:
    std::u16string FProgId;
    IClassFactory* FFactory = nullptr;
};
