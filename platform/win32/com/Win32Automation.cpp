/*
 * Creates COM objects by ProgID and wraps each, with a TComApartment of its own, behind the
 * automation port.
 */
#include "platform/win32/com/Win32Automation.h"

#include "platform/win32/com/Win32CatalogValues.h"

namespace {

class TDispatchObject : public IAutomationObject {
public:
    explicit TDispatchObject(TDispatch object) : FObject(std::move(object)) {}

    std::u16string GetText(std::u16string_view property) override {
        // The leading :: is needed, as the plain name would find this method instead.
        return ::GetText(FObject, property);
    }
    void Call(std::u16string_view method) override { FObject.Call(method); }

private:
    TDispatch FObject;
};

} // namespace

std::unique_ptr<IAutomationObject> TWin32Automation::Create(std::u16string_view progId) {
    return std::make_unique<TDispatchObject>(
        TDispatch::Create(std::make_shared<TComApartment>(), progId));
}
