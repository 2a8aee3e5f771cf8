/*
 * Keeps provider messages as plain strings and wraps one in an automation object only when a
 * caller reads Item. The description is the sole part that varies; number, source, state and
 * native code are the same for each error.
 */
#include "standins/ado/AdoStandinErrors.h"

#include "standins/ado/AdoErrors.h"

namespace {

class TAdoStandinError : public TAutomationObject {
public:
    explicit TAdoStandinError(std::u16string description) : FDescription(std::move(description)) {
        Property(u"Description",
                 [this](const TAutomationArgs&, VARIANT& r) { SetText(r, FDescription); });
        Property(u"Number", [](const TAutomationArgs&, VARIANT& r) { SetLong(r, E_FAIL); });
        Property(u"Source",
                 [](const TAutomationArgs&, VARIANT& r) { SetText(r, sProviderSource); });
        Property(u"SQLState", [](const TAutomationArgs&, VARIANT& r) { SetText(r, u"42000"); });
        Property(u"NativeError", [](const TAutomationArgs&, VARIANT& r) { SetLong(r, 0); });
    }

protected:
    std::u16string Source() const override { return u"ADODB.Error"; }

private:
    std::u16string FDescription;
};

} // namespace

TAdoStandinErrors::TAdoStandinErrors() {
    Property(u"Count", [this](const TAutomationArgs&, VARIANT& r) {
        SetLong(r, static_cast<long>(FErrors.size()));
    });
    IndexedProperty(u"Item", [this](const TAutomationArgs& args, VARIANT& r) {
        const long index = LongOf(args[0], adErrItemNotFound);
        // Positions start at 0: with two messages, 0 and 1 are found, 2 and -1 throw. The sign is
        // tested before the cast, which would turn -1 into a huge value.
        if (index < 0 || static_cast<std::size_t>(index) >= FErrors.size())
            throw adErrItemNotFound;
        // Copies the message, so the object stays readable after Clear.
        auto* error = new TAdoStandinError(FErrors[index]);
        SetObject(r, error);
        error->Release();
    });
    Method(u"Clear", 0, 0, [this](const TAutomationArgs&, VARIANT&) { FErrors.clear(); });
}

void TAdoStandinErrors::Add(std::u16string description) {
    FErrors.push_back(std::move(description));
}
