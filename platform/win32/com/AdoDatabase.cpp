#include "platform/win32/com/AdoDatabase.h"

#include "core/Errors.h"
#include "platform/win32/com/AdoFieldValues.h"
#include "toolkit/data/DbParamMarkers.h"

#include <climits>
#include <cstdint>

namespace {

// ADO enumeration values used here.
enum : long {
    adStateOpen = 1,
    adUseClient = 3,
    adOpenStatic = 3,
    adLockReadOnly = 1,
    adCmdText = 1,
    adExecuteNoRecords = 0x80,
    adParamInput = 1,
    adFldMayBeNull = 0x40,
    adFldIsNullable = 0x20,
    adFldLong = 0x80,
};
enum : int {
    adSmallInt = 2,
    adInteger = 3,
    adSingle = 4,
    adDouble = 5,
    adCurrency = 6,
    adDate = 7,
    adBoolean = 11,
    adDecimal = 14,
    adTinyInt = 16,
    adUnsignedTinyInt = 17,
    adBigInt = 20,
    adGUID = 72,
    adBinary = 128,
    adChar = 129,
    adWChar = 130,
    adNumeric = 131,
    adDBDate = 133,
    adDBTimeStamp = 135,
    adVarChar = 200,
    adLongVarChar = 201,
    adVarWChar = 202,
    adLongVarWChar = 203,
    adVarBinary = 204,
    adLongVarBinary = 205,
};

bool IsText(TFieldType type) {
    return type == TFieldType::String || type == TFieldType::WideString;
}

// Text takes its length and at least 1, as ADO refuses a variable-length parameter of size 0: abc
// gives 3, a null or empty text 1. Long types get a fixed maximum, so their Size never has to
// follow the value.
long ParameterSize(TFieldType type, const TFieldValue& value) {
    if (type == TFieldType::Memo || type == TFieldType::Blob)
        return LONG_MAX;
    if (!IsText(type))
        return 0;
    const auto* text = std::get_if<std::u16string>(&value);
    return text && !text->empty() ? static_cast<long>(text->size()) : 1;
}

// Whether a parameter whose Size is `current` needs `wanted` put before its value. The Size of
// a text parameter is the most that its values may hold, so a shorter text needs no new one.
bool NeedsSize(TFieldType type, long current, long wanted) {
    // With Size 10, a text of 4 characters keeps it and one of 12 raises it to 12. For other types
    // the wanted size depends on the type alone.
    return IsText(type) ? wanted > current : wanted != current;
}

class TAdoConnection;

// A command of the adapter's connection. ADO binds a command to one connection object, and
// every Open of the adapter makes a new one: the ADO command is made on the connection that is
// open when the command first runs, and made again once the adapter has reopened.
class TAdoCommand : public IDbCommand {
public:
    explicit TAdoCommand(TAdoConnection& connection) : FConnection(connection) {}

    // Discards the earlier parameters with their values and the ADO command built from the old
    // text, so the next Execute prepares again. Parameters start as WideString until the caller
    // sets another type.
    void SetCommandText(std::u16string_view text) override {
        FMarkers = ParseParamMarkers(text);
        FParameters.clear();
        for (const auto& name : FMarkers.Names)
            FParameters.push_back({name, TFieldType::WideString, {}});
        FCommand = TDispatch();
        FItems.clear();
        FSizes.clear();
    }
    std::vector<TDbParameter>& Parameters() override { return FParameters; }
    void Prepare() override;
    std::int64_t Execute() override;

private:
    TAdoConnection& FConnection;
    TParamMarkers FMarkers;
    std::vector<TDbParameter> FParameters;
    TDispatch FCommand;
    // The command's parameter objects, kept from Prepare for every Execute, and the Size each
    // has.
    std::vector<TDispatch> FItems;
    std::vector<long> FSizes;
    // Which Open of the connection FCommand was made on.
    std::uint64_t FOpening = 0;
};

// The three properties stand or fall together: if reading one raises, those already read are
// dropped as well.
TColumnOrigin Origin(const TDispatch& field) {
    TColumnOrigin origin;
    try {
        TDispatch properties = field.Object(u"Properties");
        auto property = [&](const char16_t* name) {
            return properties.Object(u"Item", {TVariant(name)}).Get(u"Value");
        };
        origin.Table = property(u"BASETABLENAME").AsText();
        origin.Column = property(u"BASECOLUMNNAME").AsText();
        const TVariant key = property(u"KEYCOLUMN");
        origin.Key = !key.IsNull() && key.AsInteger() != 0;
    } catch (const Exception&) {
        // A provider without these properties leaves the column without an origin.
        origin = {};
    }
    return origin;
}

class TAdoConnection : public IDbConnection {
public:
    ~TAdoConnection() override {
        try {
            Close();
        } catch (const Exception&) {
            // Closing while destroying must not throw.
        }
    }

    void Open(std::u16string_view connectionString) override {
        Close();
        // Advanced before the new object is made, so commands tied to the old one count as
        // outdated even if this Open raises.
        ++FOpening;
        FConnection = TDispatch::Create(u"ADODB.Connection");
        FConnection.Put(u"CommandTimeout", TVariant(FTimeout));
        FConnection.Call(u"Open", {TVariant(connectionString), TVariant(std::u16string_view()),
                                   TVariant(std::u16string_view()), TVariant(-1L)});
    }

    void Close() override {
        if (Connected())
            FConnection.Call(u"Close");
        FConnection = TDispatch();
        FTransaction = false;
    }

    bool Connected() const override {
        return FConnection && FConnection.Get(u"State").AsInteger() == adStateOpen;
    }

    void SetCommandTimeout(int seconds) override {
        FTimeout = seconds;
        if (FConnection)
            FConnection.Put(u"CommandTimeout", TVariant(seconds));
    }

    // A command may be made before the connection opens; it needs one when it runs.
    std::unique_ptr<IDbCommand> NewCommand() override {
        return std::make_unique<TAdoCommand>(*this);
    }

    TQueryResult Query(std::u16string_view text) override {
        TDispatch recordset = FRecordsetClass.New();
        recordset.Put(u"CursorLocation", TVariant(adUseClient));
        TDispatch command = NewCommandObject();
        command.PutRef(u"ActiveConnection", Live());
        command.Put(u"CommandText", TVariant(text));
        command.Put(u"CommandTimeout", TVariant(FTimeout));
        recordset.Call(u"Open",
                       {TVariant(command.Interface()), TVariant::Missing(), TVariant(adOpenStatic),
                        TVariant(adLockReadOnly), TVariant::Missing()});
        TQueryResult result;
        TDispatch fields = recordset.Object(u"Fields");
        const long count = fields.Get(u"Count").AsInteger();
        std::vector<TDispatch> columns;
        for (long i = 0; i < count; ++i) {
            TDispatch field = fields.Object(u"Item", {TVariant(i)});
            TFieldDef def = AdoFieldDef(static_cast<int>(field.Get(u"Type").AsInteger()),
                                        field.Get(u"DefinedSize").AsInteger(),
                                        field.Get(u"Attributes").AsInteger());
            def.Name = field.Get(u"Name").AsText();
            result.Packet.Fields.push_back(def);
            result.Origins.push_back(Origin(field));
            columns.push_back(field);
        }
        while (!recordset.Get(u"EOF").IsNull() &&
               recordset.Get(u"EOF").Value().boolVal == VARIANT_FALSE) {
            TDataRow row;
            for (long i = 0; i < count; ++i)
                row.push_back(ConvertValue(FromVariant(columns[i].Get(u"Value")),
                                           result.Packet.Fields[i].DataType));
            result.Packet.Rows.push_back(std::move(row));
            recordset.Call(u"MoveNext");
        }
        recordset.Call(u"Close");
        return result;
    }

    void BeginTrans() override {
        Live().Call(u"BeginTrans");
        // Set after ADO has accepted the call, so a failure leaves the flag as it was.
        // InTransaction reports this flag alone and does not see transactions begun or ended in
        // SQL text.
        FTransaction = true;
    }
    void CommitTrans() override {
        Live().Call(u"CommitTrans");
        FTransaction = false;
    }
    void RollbackTrans() override {
        Live().Call(u"RollbackTrans");
        FTransaction = false;
    }
    bool InTransaction() const override { return FTransaction; }

    // The open ADO connection object; the error ADO gives for a closed one otherwise.
    TDispatch& Live() {
        if (!Connected())
            throw Exception(u"Operation is not allowed when the object is closed.");
        return FConnection;
    }
    // Counts the Opens, so that a command knows whether its connection object is still the one.
    std::uint64_t Opening() const { return FOpening; }
    int Timeout() const { return FTimeout; }
    TDispatch NewCommandObject() { return FCommandClass.New(); }

private:
    // The classes of the objects made per command and query, found once.
    TComClass FCommandClass{u"ADODB.Command"};
    TComClass FRecordsetClass{u"ADODB.Recordset"};
    TDispatch FConnection;
    int FTimeout = DB_DEFAULT_COMMAND_TIMEOUT;
    bool FTransaction = false;
    std::uint64_t FOpening = 0;
};

void TAdoCommand::Prepare() {
    TDispatch& connection = FConnection.Live();
    FCommand = FConnection.NewCommandObject();
    FOpening = FConnection.Opening();
    FCommand.PutRef(u"ActiveConnection", connection);
    FCommand.Put(u"CommandText", TVariant(FMarkers.Text));
    FCommand.Put(u"CommandType", TVariant(adCmdText));
    FCommand.Put(u"CommandTimeout", TVariant(FConnection.Timeout()));
    TDispatch params = FCommand.Object(u"Parameters");
    FItems.clear();
    FSizes.clear();
    for (const auto& p : FParameters) {
        const TFieldValue value = ConvertValue(p.Value, p.DataType);
        const long size = ParameterSize(p.DataType, value);
        TVariant created = FCommand.Call(
            u"CreateParameter", {TVariant(p.Name), TVariant(AdoParameterType(p.DataType)),
                                 TVariant(adParamInput), TVariant(size), ToVariant(value)});
        params.Call(u"Append", {created});
        FItems.push_back(params.Object(u"Item", {TVariant(static_cast<long>(FItems.size()))}));
        FSizes.push_back(size);
    }
    FCommand.Put(u"Prepared", TVariant(!FParameters.empty()));
}

std::int64_t TAdoCommand::Execute() {
    // Parameters added since Prepare need their objects too.
    if (!FCommand || FOpening != FConnection.Opening() || FItems.size() != FParameters.size())
        Prepare();
    for (std::size_t i = 0; i < FParameters.size(); ++i) {
        // Converted only when not already of the parameter's type: this runs per row.
        const TFieldValue& given = FParameters[i].Value;
        const bool asGiven = IsOfFieldType(given, FParameters[i].DataType);
        const TFieldValue converted =
            asGiven ? TFieldValue{} : ConvertValue(given, FParameters[i].DataType);
        const TFieldValue& value = asGiven ? given : converted;
        const long size = ParameterSize(FParameters[i].DataType, value);
        if (NeedsSize(FParameters[i].DataType, FSizes[i], size)) {
            FItems[i].Put(u"Size", TVariant(size));
            FSizes[i] = size;
        }
        FItems[i].Put(u"Value", ToVariant(value));
    }
    TVariant affected;
    FCommand.Call(u"Execute", {TVariant::Reference(affected), TVariant::Missing(),
                               TVariant(adCmdText | adExecuteNoRecords)});
    return affected.IsNull() ? -1 : affected.AsInteger();
}

class TAdoProvider : public IDatabaseProvider {
public:
    std::unique_ptr<IDbConnection> NewConnection() override {
        return std::make_unique<TAdoConnection>();
    }
};

} // namespace

std::unique_ptr<IDatabaseProvider> MakeAdoDatabaseProvider() {
    return std::make_unique<TAdoProvider>();
}

// These types match the VARIANTs that ToVariant makes: integers travel as VT_I8, hence adBigInt,
// and floats as VT_R8, hence adDouble.
int AdoParameterType(TFieldType type) {
    switch (type) {
    case TFieldType::String:
        return adVarChar;
    case TFieldType::WideString:
        return adVarWChar;
    case TFieldType::Integer:
        return adBigInt;
    case TFieldType::Float:
        return adDouble;
    case TFieldType::Boolean:
        return adBoolean;
    case TFieldType::DateTime:
        return adDBTimeStamp;
    case TFieldType::Memo:
        return adLongVarWChar;
    case TFieldType::Blob:
        return adLongVarBinary;
    }
    return adVarWChar;
}

TFieldDef AdoFieldDef(int adoType, long definedSize, long attributes) {
    TFieldDef def;
    // A column is required only if neither flag is set: 0x20 or 0x40 alone already makes it
    // optional.
    def.Required = (attributes & (adFldMayBeNull | adFldIsNullable)) == 0;
    const bool isLong = (attributes & adFldLong) != 0;
    switch (adoType) {
    case adSmallInt:
    case adInteger:
    case adTinyInt:
    case adUnsignedTinyInt:
    case adBigInt:
        def.DataType = TFieldType::Integer;
        break;
    case adSingle:
    case adDouble:
    case adCurrency:
    case adDecimal:
    case adNumeric:
        def.DataType = TFieldType::Float;
        break;
    case adBoolean:
        def.DataType = TFieldType::Boolean;
        break;
    case adDate:
    case adDBDate:
    case adDBTimeStamp:
        def.DataType = TFieldType::DateTime;
        break;
    case adChar:
    case adVarChar:
    case adWChar:
    case adVarWChar:
        // The long flag wins over the character type: adVarWChar of 50 is a WideString of size 50,
        // but with 0x80 set it becomes a Memo of size 0.
        def.DataType = isLong                                          ? TFieldType::Memo
                       : (adoType == adWChar || adoType == adVarWChar) ? TFieldType::WideString
                                                                       : TFieldType::String;
        def.Size = isLong ? 0 : static_cast<std::int32_t>(definedSize);
        break;
    case adLongVarChar:
    case adLongVarWChar:
        def.DataType = TFieldType::Memo;
        break;
    case adGUID:
        def.DataType = TFieldType::String;
        // The braced text of a GUID has 32 hexadecimal digits, 4 hyphens and 2 braces.
        def.Size = 38;
        break;
    case adBinary:
    case adVarBinary:
    case adLongVarBinary:
        def.DataType = TFieldType::Blob;
        break;
    default:
        throw Exception(u"A column of an ADO type the data layer does not hold (" +
                        IntToStr(adoType) + u")");
    }
    return def;
}
