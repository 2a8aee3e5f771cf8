#include "platform/win32/Win32Automation.h"

#include "foundation/Errors.h"
#include "platform/win32/Win32Error.h"
#include "platform/win32/Win32Text.h"

#include <windows.h>

#include <oleauto.h>

namespace {

[[noreturn]] void ComFailure(std::u16string_view what, HRESULT hr) {
    throw Exception(std::u16string(what) + u": " + SysErrorMessage(static_cast<unsigned long>(hr)));
}

class TDispatchObject : public IAutomationObject {
public:
    TDispatchObject(IDispatch* dispatch, std::u16string progId)
        : FDispatch(dispatch), FProgId(std::move(progId)) {}
    ~TDispatchObject() override { FDispatch->Release(); }

    std::u16string GetText(std::u16string_view property) override {
        VARIANT result;
        VariantInit(&result);
        Invoke(property, DISPATCH_PROPERTYGET, result);
        const HRESULT hr = VariantChangeType(&result, &result, 0, VT_BSTR);
        if (FAILED(hr)) {
            VariantClear(&result);
            ComFailure(FProgId + u"." + std::u16string(property), hr);
        }
        std::u16string text(reinterpret_cast<const char16_t*>(result.bstrVal),
                            SysStringLen(result.bstrVal));
        VariantClear(&result);
        return text;
    }
    void Call(std::u16string_view method) override {
        VARIANT result;
        VariantInit(&result);
        Invoke(method, DISPATCH_METHOD, result);
        VariantClear(&result);
    }

private:
    IDispatch* FDispatch;
    std::u16string FProgId;

    void Invoke(std::u16string_view member, WORD flags, VARIANT& result) {
        std::u16string name(member);
        auto* names = const_cast<LPOLESTR>(W(name));
        DISPID id = 0;
        HRESULT hr = FDispatch->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &id);
        if (FAILED(hr))
            ComFailure(FProgId + u"." + name, hr);
        DISPPARAMS none{nullptr, nullptr, 0, 0};
        hr = FDispatch->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &none, &result, nullptr,
                               nullptr);
        if (FAILED(hr))
            ComFailure(FProgId + u"." + name, hr);
    }
};

} // namespace

TWin32Automation::TWin32Automation() {
    FComInitialized = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

TWin32Automation::~TWin32Automation() {
    if (FComInitialized)
        CoUninitialize();
}

std::unique_ptr<IAutomationObject> TWin32Automation::Create(std::u16string_view progId) {
    const std::u16string id(progId);
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(W(id), &clsid);
    if (FAILED(hr))
        ComFailure(id, hr);
    IDispatch* dispatch = nullptr;
    hr = CoCreateInstance(clsid, nullptr, CLSCTX_LOCAL_SERVER | CLSCTX_INPROC_SERVER, IID_IDispatch,
                          reinterpret_cast<void**>(&dispatch));
    if (FAILED(hr))
        ComFailure(id, hr);
    return std::make_unique<TDispatchObject>(dispatch, id);
}
