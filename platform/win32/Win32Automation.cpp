/*
 * Creates automation objects by ProgID and adapts each TDispatch to the IAutomationObject
 * interface, returning property values as text.
 */
#include "platform/win32/Win32Automation.h"

#include "foundation/Text.h"
#include "platform/win32/Win32Dispatch.h"

namespace {

class TDispatchObject : public IAutomationObject {
public:
    explicit TDispatchObject(TDispatch object) : FObject(std::move(object)) {}

    std::u16string GetText(std::u16string_view property) override {
        const TCatalogValue value = FObject.Get(property);
        if (const auto* text = std::get_if<std::u16string>(&value))
            return *text;
        if (const auto* number = std::get_if<std::int32_t>(&value))
            return IntToStr(*number);
        // What is neither text nor a 32-bit number must be a bool; for another kind std::get
        // throws std::bad_variant_access.
        return std::get<bool>(value) ? u"True" : u"False";
    }
    void Call(std::u16string_view method) override { FObject.Call(method); }

private:
    TDispatch FObject;
};

} // namespace

std::unique_ptr<IAutomationObject> TWin32Automation::Create(std::u16string_view progId) {
    // Each object gets a TComApartment of its own, passed on to TDispatch.
    return std::make_unique<TDispatchObject>(
        TDispatch::Create(std::make_shared<TComApartment>(), progId));
}
