/*
 * Holds the parameters of a command: each keeps its value as a VARIANT already converted to its
 * ADO type, and the collection keeps them in marker order. A parameter is filled by Define or by
 * its properties, then appended, where its type and size are checked together. When the command
 * runs, ValueInto turns the stored VARIANT into the engine's form. The collection owns one
 * reference to each entry, taken by Append and given back by Delete or the destructor.
 */
#include "standins/ado/AdoStandinParameters.h"

#include "core/Text.h"
#include "standins/ado/AdoErrors.h"
#include "standins/ado/AdoStandinValues.h"

#include <oleauto.h>

namespace {

enum : long { adParamReturnValue = 4 };

} // namespace

// --- a parameter --------------------------------------------------------------------------

TAdoStandinParameter::TAdoStandinParameter() {
    // The destructor and the conversions work on this VARIANT, so it must be a valid empty one
    // before anything else.
    VariantInit(&FValue);
    Property(
        u"Name", [this](const TAutomationArgs&, VARIANT& r) { SetText(r, FName); },
        [this](const TAutomationArgs& args) { FName = TextOf(args.Value(), adErrDataConversion); });
    Property(
        u"Type", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FType); },
        [this](const TAutomationArgs& args) { FType = LongOf(args.Value(), adErrDataConversion); });
    Property(
        u"Direction", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FDirection); },
        [this](const TAutomationArgs& args) {
            const long direction = LongOf(args.Value(), adErrDataConversion);
            // Accepts 0 to 4; a refused direction leaves the earlier one in place.
            if (direction < 0 || direction > adParamReturnValue)
                throw adErrInvalidArgument;
            FDirection = direction;
        });
    Property(
        u"Size", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FSize); },
        [this](const TAutomationArgs& args) {
            const long size = LongOf(args.Value(), adErrDataConversion);
            if (size < 0)
                throw adErrInvalidArgument;
            FSize = size;
        });
    Property(
        u"Precision", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FPrecision); },
        [this](const TAutomationArgs& args) {
            FPrecision = LongOf(args.Value(), adErrDataConversion);
        });
    Property(
        u"NumericScale", [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, FScale); },
        [this](const TAutomationArgs& args) {
            FScale = LongOf(args.Value(), adErrDataConversion);
        });
    // Reading hands out a copy, so the caller can clear or change it freely. Writing converts to
    // the type set at that moment; a later change of Type does not convert the stored value again,
    // so Type is set first.
    Property(
        u"Value",
        [this](const TAutomationArgs&, VARIANT& r) {
            VariantClear(&r);
            VariantCopy(&r, &FValue);
        },
        [this](const TAutomationArgs& args) { ConvertToAdoType(FValue, args.Value(), FType); });
}

TAdoStandinParameter::~TAdoStandinParameter() {
    VariantClear(&FValue);
}

// CreateParameter's arguments: Name, Type, Direction, Size, Value, all optional.
void TAdoStandinParameter::Define(const TAutomationArgs& args) {
    if (args.Given(0))
        FName = TextOf(args[0], adErrDataConversion);
    if (args.Given(1))
        FType = LongOf(args[1], adErrDataConversion);
    if (args.Given(2))
        FDirection = LongOf(args[2], adErrDataConversion);
    if (args.Given(3)) {
        FSize = LongOf(args[3], adErrDataConversion);
        // The size is already stored here, but CreateParameter releases the parameter when this
        // throws, so it never reaches the script.
        if (FSize < 0)
            throw adErrInvalidArgument;
    }
    // Comes last because the conversion uses the type taken from the second argument above.
    if (args.Given(4))
        ConvertToAdoType(FValue, args[4], FType);
}

TFieldValue TAdoStandinParameter::Value() const {
    return EngineValue(FValue);
}

// Writes into a value the caller keeps, so repeated runs can reuse its storage, where Value builds
// a new one each time.
void TAdoStandinParameter::ValueInto(TFieldValue& target) const {
    AssignEngineValue(target, FValue);
}

// --- the collection -----------------------------------------------------------------------

TAdoStandinParameters::TAdoStandinParameters() {
    Property(u"Count", [this](const TAutomationArgs&, VARIANT& r) {
        SetLong(r, static_cast<long>(FItems.size()));
    });
    IndexedProperty(u"Item", [this](const TAutomationArgs& args, VARIANT& r) {
        SetObject(r, FItems[IndexOf(args[0])]);
    });
    Method(u"Append", 1, 1, [this](const TAutomationArgs& args, VARIANT&) {
        auto* parameter = dynamic_cast<TAdoStandinParameter*>(From(args[0]));
        // An object of another class fails the cast and is refused here, before anything is added.
        if (!parameter)
            throw adErrInvalidArgument;
        // Checked only now because type and size may be set in either order before: a
        // variable-length type with size 0 is refused, a fixed-length one passes.
        if (IsVariableLengthAdoType(parameter->Type()) && parameter->Size() <= 0)
            throw adErrInvalidParamInfo;
        // One reference for each entry, so a parameter appended twice is held twice and must be
        // released twice.
        parameter->AddRef();
        FItems.push_back(parameter);
    });
    Method(u"Delete", 1, 1, [this](const TAutomationArgs& args, VARIANT&) {
        // An unknown name or position throws here, before the collection changes. After the
        // removal the later parameters move down one place, and so does the marker each of them
        // fills.
        const std::size_t index = IndexOf(args[0]);
        FItems[index]->Release();
        FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(index));
    });
}

TAdoStandinParameters::~TAdoStandinParameters() {
    for (auto* item : FItems)
        item->Release();
}

// Finds an entry by name or by zero-based position and throws adErrItemNotFound otherwise, so
// callers index FItems without a check. Of two parameters with the same name the first is found.
// With 2 entries, positions 0 and 1 are valid and 2 throws.
std::size_t TAdoStandinParameters::IndexOf(const VARIANT& index) const {
    if (index.vt == VT_BSTR) {
        const std::u16string name = TextOf(index, adErrItemNotFound);
        for (std::size_t i = 0; i < FItems.size(); ++i)
            if (SameText(FItems[i]->Name(), name))
                return i;
        throw adErrItemNotFound;
    }
    const long position = LongOf(index, adErrItemNotFound);
    if (position < 0 || static_cast<std::size_t>(position) >= FItems.size())
        throw adErrItemNotFound;
    return static_cast<std::size_t>(position);
}
