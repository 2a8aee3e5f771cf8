#pragma once
// An automation object of a stand-in: IDispatch on a table of named members (properties with
// get, put and put-by-reference, and methods with their argument counts), answering errors as
// the real object does: DISP_E_EXCEPTION with the source, text and code in EXCEPINFO.

#include <windows.h>

#include <oaidl.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// A failure reported to the caller with the real object's code and text.
struct EAutomationError {
    HRESULT Code;
    std::u16string Text;
};

// The arguments of one call, first argument first; by-reference arguments are read through.
class TAutomationArgs {
public:
    TAutomationArgs(const DISPPARAMS& params, bool put);
    std::size_t Count() const { return FArgs.size(); }
    // Given and not the "parameter not given" marker.
    bool Given(std::size_t index) const;
    const VARIANT& operator[](std::size_t index) const;
    // Where a by-reference argument points, or null for a value argument.
    VARIANT* Target(std::size_t index) const;
    // The value that a property put or put-by-reference assigns.
    const VARIANT& Value() const { return *FValue; }

private:
    std::vector<VARIANTARG*> FArgs;
    const VARIANT* FValue = nullptr;
};

class TAutomationObject : public IDispatch {
public:
    TAutomationObject();
    virtual ~TAutomationObject();
    TAutomationObject(const TAutomationObject&) = delete;
    TAutomationObject& operator=(const TAutomationObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** info) override;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* ids) override;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params,
                                     VARIANT* result, EXCEPINFO* info, UINT* badArgument) override;

    // The object of this stand-in server that a VARIANT holds, or null for anything else.
    static TAutomationObject* From(const VARIANT& value);

protected:
    using TCall = std::function<void(const TAutomationArgs&, VARIANT& result)>;
    using TPut = std::function<void(const TAutomationArgs&)>;
    // A property; a missing put or put-by-reference makes it read-only for that kind of put.
    void Property(std::u16string_view name, TCall get, TPut put = {}, TPut putRef = {});
    // A property with one index argument (a collection's Item); read-only without a put.
    void IndexedProperty(std::u16string_view name, TCall get, TPut put = {});
    // A method with at least `required` and at most `most` arguments.
    void Method(std::u16string_view name, unsigned required, unsigned most, TCall call);
    // The source that errors of the object itself name ("ADODB.Connection").
    virtual std::u16string Source() const = 0;
    // The source and code of errors that come from below the object (an Exception).
    virtual std::u16string ProviderSource() const { return Source(); }

private:
    struct TMember {
        std::u16string Name;
        bool IsMethod = false;
        unsigned Required = 0, Most = 0;
        TCall Get;
        TPut Put, PutRef;
    };
    std::vector<TMember> FMembers;
    LONG FReferences = 1;

    HRESULT Dispatch(const TMember& member, WORD flags, const DISPPARAMS& params, VARIANT* result);
};

// How many objects of the library live (it may be unloaded when none does).
long LiveAutomationObjects();

// Value helpers of the members.
void SetText(VARIANT& target, std::u16string_view text);
void SetLong(VARIANT& target, long value);
void SetBool(VARIANT& target, bool value);
// Hands out a reference to the object (null for none).
void SetObject(VARIANT& target, IDispatch* object);
// The value converted, or the error given for a value of the wrong type.
std::u16string TextOf(const VARIANT& value, const EAutomationError& wrongType);
long LongOf(const VARIANT& value, const EAutomationError& wrongType);
bool BoolOf(const VARIANT& value, const EAutomationError& wrongType);
