/*
 * Exposes the columns of a recordset as automation objects made afresh for each read of Item or
 * Properties. The collection and its fields copy no row or column data: they hold a counted
 * reference to the recordset and ask it on each call, so they follow its current row and fail with
 * its error once it is closed. A property collection, by contrast, copies the origin of its column
 * and needs the recordset no more.
 */
#include "standins/ado/AdoStandinFields.h"

#include "core/Text.h"
#include "standins/ado/AdoErrors.h"
#include "standins/ado/AdoStandinValues.h"

namespace {

// A dynamic property of a field: a name and a value.
class TAdoStandinProperty : public TAutomationObject {
public:
    TAdoStandinProperty(std::u16string name, TFieldValue value)
        : FName(std::move(name)), FValue(std::move(value)) {
        Property(u"Name", [this](const TAutomationArgs&, VARIANT& r) { SetText(r, FName); });
        Property(u"Value",
                 [this](const TAutomationArgs&, VARIANT& r) { SetEngineValue(r, FValue); });
    }

protected:
    std::u16string Source() const override { return u"ADODB.Property"; }

private:
    std::u16string FName;
    TFieldValue FValue;
};

class TAdoStandinProperties : public TAutomationObject {
public:
    explicit TAdoStandinProperties(const TColumnOrigin& origin)
        : FItems{{u"BASETABLENAME", origin.Table},
                 {u"BASECOLUMNNAME", origin.Column},
                 {u"KEYCOLUMN", origin.Key}} {
        Property(u"Count", [this](const TAutomationArgs&, VARIANT& r) {
            SetLong(r, static_cast<long>(FItems.size()));
        });
        IndexedProperty(u"Item", [this](const TAutomationArgs& args, VARIANT& r) {
            // The constructor takes both parts by value, so the property object does not depend on
            // this collection's entries.
            const auto& [name, value] = FItems[IndexOf(args[0])];
            auto* property = new TAdoStandinProperty(name, value);
            SetObject(r, property);
            // Gives up the reference held since creation; from here the caller's VARIANT keeps the
            // object alive.
            property->Release();
        });
    }

protected:
    std::u16string Source() const override { return u"ADODB.Properties"; }

private:
    std::vector<std::pair<std::u16string, TFieldValue>> FItems;

    std::size_t IndexOf(const VARIANT& index) const {
        // Text selects by name and anything else is read as a zero-based position, so the text "1"
        // is looked up as a name, not as the second item.
        if (index.vt == VT_BSTR) {
            const std::u16string name = TextOf(index, adErrItemNotFound);
            for (std::size_t i = 0; i < FItems.size(); ++i)
                if (SameText(FItems[i].first, name))
                    return i;
            throw adErrItemNotFound;
        }
        const long position = LongOf(index, adErrItemNotFound);
        if (position < 0 || static_cast<std::size_t>(position) >= FItems.size())
            throw adErrItemNotFound;
        return static_cast<std::size_t>(position);
    }
};

class TAdoStandinField : public TAutomationObject {
public:
    TAdoStandinField(TAdoStandinRecordset& recordset, std::size_t index)
        : FRecordset(recordset), FIndex(index) {
        // Keeps the recordset alive as long as a caller holds this field; the destructor gives the
        // reference back.
        FRecordset.AddRef();
        Property(u"Name", [this](const TAutomationArgs&, VARIANT& r) { SetText(r, Def().Name); });
        Property(u"Type",
                 [this](const TAutomationArgs&, VARIANT& r) { SetLong(r, AdoTypeOf(Def())); });
        Property(u"DefinedSize", [this](const TAutomationArgs&, VARIANT& r) {
            SetLong(r, AdoDefinedSizeOf(Def()));
        });
        Property(u"Attributes", [this](const TAutomationArgs&, VARIANT& r) {
            SetLong(r, AdoAttributesOf(Def()));
        });
        // Reads the row at the moment of the call: after MoveNext the same field object gives the
        // next row's value, and past the last row Current throws.
        Property(u"Value", [this](const TAutomationArgs&, VARIANT& r) {
            SetEngineValue(r, FRecordset.Current()[FIndex]);
        });
        Property(u"ActualSize", [this](const TAutomationArgs&, VARIANT& r) {
            const TFieldValue& value = FRecordset.Current()[FIndex];
            // Text reports its length in UTF-16 units, so u"abc" in a column of size 50 gives 3.
            const auto* text = std::get_if<std::u16string>(&value);
            SetLong(r, text ? static_cast<long>(text->size()) : AdoDefinedSizeOf(Def()));
        });
        Property(u"Properties", [this](const TAutomationArgs&, VARIANT& r) {
            auto* properties = new TAdoStandinProperties(FRecordset.Rows().Origins.at(FIndex));
            SetObject(r, properties);
            properties->Release();
        });
    }
    ~TAdoStandinField() override { FRecordset.Release(); }

protected:
    std::u16string Source() const override { return u"ADODB.Field"; }

private:
    TAdoStandinRecordset& FRecordset;
    std::size_t FIndex;

    const TFieldDef& Def() const { return FRecordset.Rows().Packet.Fields.at(FIndex); }
};

} // namespace

TAdoStandinFields::TAdoStandinFields(TAdoStandinRecordset& recordset) : FRecordset(recordset) {
    FRecordset.AddRef();
    Property(u"Count", [this](const TAutomationArgs&, VARIANT& r) {
        SetLong(r, static_cast<long>(FRecordset.Rows().Packet.Fields.size()));
    });
    IndexedProperty(u"Item", [this](const TAutomationArgs& args, VARIANT& r) {
        const auto& fields = FRecordset.Rows().Packet.Fields;
        // The field count stands for not found. The loop below stops once index differs from it,
        // so the first of several columns with one name wins.
        std::size_t index = fields.size();
        if (args[0].vt == VT_BSTR) {
            const std::u16string name = TextOf(args[0], adErrItemNotFound);
            for (std::size_t i = 0; i < fields.size() && index == fields.size(); ++i)
                if (SameText(fields[i].Name, name))
                    index = i;
        } else {
            const long position = LongOf(args[0], adErrItemNotFound);
            // With three fields, 7 is cut to 3 and -1 leaves index at 3, so both reach the throw
            // below.
            if (position >= 0)
                index = std::min(fields.size(), static_cast<std::size_t>(position));
        }
        if (index >= fields.size())
            throw adErrItemNotFound;
        auto* field = new TAdoStandinField(FRecordset, index);
        SetObject(r, field);
        field->Release();
    });
}

TAdoStandinFields::~TAdoStandinFields() {
    FRecordset.Release();
}
