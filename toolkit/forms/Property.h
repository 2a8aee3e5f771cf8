#pragma once
// Fields that tell their owner when they take a new value, so that form code reads and assigns
// them as the form design names them:  btnOK.Enabled = edConfirmMsg.Text == u"OK";
// Read a text with Text() where a std::u16string is needed (Format arguments, member calls).

#include <concepts>
#include <string>
#include <string_view>

class TPropertyOwner {
public:
    // Called after one of the owner's properties took a new value.
    virtual void PropertyChanged(const void* property) = 0;

protected:
    ~TPropertyOwner() = default;
};

template <class T> class TProperty {
public:
    TProperty(TPropertyOwner* owner, T initial = T()) : FOwner(owner), FValue(std::move(initial)) {}
    TProperty(const TProperty&) = delete;

    TProperty& operator=(const TProperty& other) { return *this = other.FValue; }
    TProperty& operator=(const T& value) {
        if (!(FValue == value)) {
            FValue = value;
            FOwner->PropertyChanged(this);
        }
        return *this;
    }

    operator const T&() const { return FValue; }
    const T& operator()() const { return FValue; }
    operator std::u16string_view() const requires std::same_as<T, std::u16string> { return FValue; }

    // Keeps a value without telling the owner: for the owner's own bookkeeping.
    void Store(const T& value) { FValue = value; }

    friend bool operator==(const TProperty& a, const T& b) { return a.FValue == b; }
    friend bool operator==(const TProperty& a, const TProperty& b) { return a.FValue == b.FValue; }
    friend T operator+(const TProperty& a, const T& b) requires std::same_as<T, std::u16string> {
        return a.FValue + b;
    }
    friend T operator+(const T& a, const TProperty& b) requires std::same_as<T, std::u16string> {
        return a + b.FValue;
    }
    friend T operator+(const TProperty& a,
                       const TProperty& b) requires std::same_as<T, std::u16string> {
        return a.FValue + b.FValue;
    }

private:
    TPropertyOwner* FOwner;
    T FValue;
};
