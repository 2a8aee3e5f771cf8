#include "standins/engine/SqlStandinValues.h"

#include "standins/engine/TsqlTypes.h"

#include <sqlite3.h>

namespace {

std::u16string Text16(const void* text) {
    return text ? std::u16string(static_cast<const char16_t*>(text)) : std::u16string();
}

void BindValue(TSqliteStatement& statement, std::size_t parameter, const TFieldValue& value) {
    struct TVisitor {
        sqlite3_stmt* S;
        int I;
        std::string& Text;
        void operator()(std::monostate) const { sqlite3_bind_null(S, I); }
        void operator()(std::int64_t n) const { sqlite3_bind_int64(S, I, n); }
        void operator()(double d) const { sqlite3_bind_double(S, I, d); }
        void operator()(bool b) const { sqlite3_bind_int(S, I, b ? 1 : 0); }
        void operator()(const std::u16string& t) const { BindText(t); }
        void operator()(const TBytes& b) const {
            sqlite3_bind_blob(S, I, b.data(), static_cast<int>(b.size()), SQLITE_STATIC);
        }
        void operator()(TDateTime t) const {
            // Stored as SQL Server writes date-times, so that text comparisons order them.
            std::u16string text = DateTimeToText(t);
            if (text.size() == 10)
                text += u" 00:00:00";
            if (text.size() == 19)
                text += u".000";
            BindText(text);
        }
        // As UTF-8, the database's encoding, from the statement's buffer: SQLite neither
        // converts nor copies it. A text without a NUL ends at the buffer's own terminator, so
        // that SQLite need not copy it to add one.
        void BindText(std::u16string_view t) const {
            TextToUtf8(t, Text);
            const bool terminated = Text.find('\0') == std::string::npos;
            sqlite3_bind_text(S, I, Text.data(), terminated ? -1 : static_cast<int>(Text.size()),
                              SQLITE_STATIC);
        }
    };
    std::visit(TVisitor{statement.Handle(), static_cast<int>(parameter + 1),
                        statement.TextBuffer(parameter)},
               value);
}

TFieldValue RawValue(sqlite3_stmt* s, int column) {
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER:
        return static_cast<std::int64_t>(sqlite3_column_int64(s, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(s, column);
    case SQLITE_TEXT:
        return std::u16string(static_cast<const char16_t*>(sqlite3_column_text16(s, column)),
                              static_cast<std::size_t>(sqlite3_column_bytes16(s, column)) / 2);
    case SQLITE_BLOB: {
        const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(s, column));
        return TBytes(data, data + sqlite3_column_bytes(s, column));
    }
    default:
        return std::monostate{};
    }
}

// The field of a column without a declared type: the kind its values have.
TFieldDef FieldFromValues(const std::vector<TDataRow>& rows, std::size_t column) {
    TFieldDef field{{}, TFieldType::Integer, 0, false};
    bool seen = false;
    for (const auto& row : rows) {
        const TFieldValue& v = row[column];
        if (IsNull(v))
            continue;
        TFieldType type = std::holds_alternative<std::int64_t>(v) ? TFieldType::Integer
                          : std::holds_alternative<double>(v)     ? TFieldType::Float
                          : std::holds_alternative<TBytes>(v)     ? TFieldType::Blob
                                                                  : TFieldType::WideString;
        if (type == TFieldType::WideString)
            field.Size = std::max<std::int32_t>(
                field.Size, static_cast<std::int32_t>(std::get<std::u16string>(v).size()));
        if (!seen || field.DataType == type)
            field.DataType = type;
        else if (field.DataType == TFieldType::Integer && type == TFieldType::Float)
            field.DataType = TFieldType::Float;
        else if (!(field.DataType == TFieldType::Float && type == TFieldType::Integer))
            field.DataType = TFieldType::WideString;
        seen = true;
    }
    if (!seen)
        field.DataType = TFieldType::WideString;
    if (field.DataType != TFieldType::WideString)
        field.Size = 0;
    return field;
}

TColumnOrigin Origin(sqlite3_stmt* s, int column, bool& required) {
    TColumnOrigin origin;
    required = false;
    const char* table = sqlite3_column_table_name(s, column);
    const char* name = sqlite3_column_origin_name(s, column);
    if (!table || !name)
        return origin;
    origin.Table = Utf8ToText(table);
    origin.Column = Utf8ToText(name);
    int notNull = 0, primaryKey = 0, autoIncrement = 0;
    if (sqlite3_table_column_metadata(sqlite3_db_handle(s), sqlite3_column_database_name(s, column),
                                      table, name, nullptr, nullptr, &notNull, &primaryKey,
                                      &autoIncrement) == SQLITE_OK) {
        origin.Key = primaryKey != 0;
        required = notNull != 0;
    }
    return origin;
}

} // namespace

void BindParameters(TSqliteStatement& statement, const std::vector<TFieldValue>& values) {
    const std::vector<std::size_t>& indexes = statement.ValueIndexes();
    for (std::size_t p = 0; p < indexes.size(); ++p) {
        if (indexes[p] >= values.size())
            throw Exception(u"No value given for one or more required parameters.");
        BindValue(statement, p, values[indexes[p]]);
    }
}

TQueryResult ReadResult(TSqliteStatement& statement) {
    sqlite3_stmt* s = statement.Handle();
    const int columns = statement.ColumnCount();
    TQueryResult result;
    std::vector<bool> declared(columns);
    for (int c = 0; c < columns; ++c) {
        bool required = false;
        result.Origins.push_back(Origin(s, c, required));
        const auto field = FieldFromDeclaredType(Text16(sqlite3_column_decltype16(s, c)));
        declared[c] = field.has_value();
        TFieldDef def = field.value_or(TFieldDef{});
        def.Name = Text16(sqlite3_column_name16(s, c));
        def.Required = required;
        result.Packet.Fields.push_back(def);
    }
    while (statement.Step()) {
        TDataRow row(columns);
        for (int c = 0; c < columns; ++c)
            row[c] = RawValue(s, c);
        result.Packet.Rows.push_back(std::move(row));
    }
    for (int c = 0; c < columns; ++c) {
        TFieldDef& field = result.Packet.Fields[c];
        if (!declared[c]) {
            const TFieldDef found = FieldFromValues(result.Packet.Rows, c);
            field.DataType = found.DataType;
            field.Size = found.Size;
        }
        for (auto& row : result.Packet.Rows) {
            try {
                row[c] = ConvertValue(row[c], field.DataType);
            } catch (const EConvertError&) {
                throw Exception(u"Conversion failed when converting the value '" +
                                ValueToText(row[c]) + u"' of column '" + field.Name +
                                u"' to its type " + FieldTypeName(field.DataType) + u".");
            }
        }
    }
    return result;
}
