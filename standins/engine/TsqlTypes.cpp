#include "standins/engine/TsqlTypes.h"

#include "core/Errors.h"
#include "core/Text.h"

#include <array>

namespace {

struct TTypeInfo {
    const char16_t* Name;
    TFieldType Field;
    const char16_t* Cast;
    int DefaultSize; // size of a character type written without one; 0: the type has none
};

constexpr std::array<TTypeInfo, 25> Types = {{
    {u"INT", TFieldType::Integer, u"INTEGER", 0},
    {u"INTEGER", TFieldType::Integer, u"INTEGER", 0},
    {u"BIGINT", TFieldType::Integer, u"INTEGER", 0},
    {u"SMALLINT", TFieldType::Integer, u"INTEGER", 0},
    {u"TINYINT", TFieldType::Integer, u"INTEGER", 0},
    {u"BIT", TFieldType::Boolean, u"INTEGER", 0},
    {u"VARCHAR", TFieldType::String, u"TEXT", 1},
    {u"CHAR", TFieldType::String, u"TEXT", 1},
    {u"NVARCHAR", TFieldType::WideString, u"TEXT", 1},
    {u"NCHAR", TFieldType::WideString, u"TEXT", 1},
    {u"TEXT", TFieldType::Memo, u"TEXT", 0},
    {u"NTEXT", TFieldType::Memo, u"TEXT", 0},
    {u"DATETIME", TFieldType::DateTime, u"TEXT", 0},
    {u"SMALLDATETIME", TFieldType::DateTime, u"TEXT", 0},
    {u"DATE", TFieldType::DateTime, u"TEXT", 0},
    {u"DATETIME2", TFieldType::DateTime, u"TEXT", 0},
    {u"FLOAT", TFieldType::Float, u"REAL", 0},
    {u"REAL", TFieldType::Float, u"REAL", 0},
    {u"DECIMAL", TFieldType::Float, u"REAL", 0},
    {u"NUMERIC", TFieldType::Float, u"REAL", 0},
    {u"MONEY", TFieldType::Float, u"REAL", 0},
    {u"SMALLMONEY", TFieldType::Float, u"REAL", 0},
    {u"IMAGE", TFieldType::Blob, u"BLOB", 0},
    {u"VARBINARY", TFieldType::Blob, u"BLOB", 0},
    {u"UNIQUEIDENTIFIER", TFieldType::String, u"TEXT", 0},
}};

const TTypeInfo* FindType(std::u16string_view name) {
    for (const auto& info : Types)
        if (SameText(name, info.Name))
            return &info;
    return nullptr;
}

const TTypeInfo& Info(const TTsqlType& type) {
    return *FindType(type.Name);
}

int Number(const TToken& token) {
    int n = 0;
    if (token.Kind != TTokenKind::Number || !TryStrToInt(token.Text, n) || n < 0)
        throw Exception(u"Incorrect syntax near '" + token.Text + u"'");
    return n;
}

} // namespace

TTsqlType ParseTsqlType(const std::vector<TToken>& tokens, std::size_t& i) {
    const TToken& name = tokens[i];
    if (!IsIdentifier(name))
        throw Exception(u"Incorrect syntax near '" + name.Text + u"'");
    const TTypeInfo* info = FindType(name.Text);
    if (!info)
        throw Exception(u"Cannot find data type " + name.Text + u".");
    TTsqlType type{UpperCase(info->Name), -1, -1, false};
    ++i;
    if (IsSymbol(tokens[i], u"(")) {
        if (IsWord(tokens[i + 1], u"max")) {
            type.Max = true;
            i += 2;
        } else {
            type.Size = Number(tokens[i + 1]);
            i += 2;
            if (IsSymbol(tokens[i], u",")) {
                type.Scale = Number(tokens[i + 1]);
                i += 2;
            }
        }
        if (!IsSymbol(tokens[i], u")"))
            throw Exception(u"Incorrect syntax near '" + tokens[i].Text + u"'");
        ++i;
    }
    if (type.Size < 0 && !type.Max && info->DefaultSize > 0)
        type.Size = info->DefaultSize;
    return type;
}

std::u16string DeclaredType(const TTsqlType& type) {
    if (type.Max)
        return type.Name + u"_MAX";
    if (type.Size < 0)
        return type.Name;
    if (type.Scale < 0)
        return type.Name + u"(" + IntToStr(type.Size) + u")";
    return type.Name + u"(" + IntToStr(type.Size) + u"," + IntToStr(type.Scale) + u")";
}

std::u16string CastType(const TTsqlType& type) {
    return Info(type).Cast;
}

bool IsCharacterType(const TTsqlType& type) {
    const TFieldType field = Info(type).Field;
    return IsTextType(field) || type.Name == u"UNIQUEIDENTIFIER";
}

bool IsIntegerType(const TTsqlType& type) {
    return Info(type).Field == TFieldType::Integer;
}

std::optional<TFieldDef> FieldFromDeclaredType(std::u16string_view declared) {
    std::u16string name(declared.substr(0, declared.find(u'(')));
    bool max = false;
    if (EndsStr(u"_MAX", name)) {
        name.resize(name.size() - 4);
        max = true;
    }
    const TTypeInfo* info = FindType(name);
    if (!info)
        return std::nullopt;
    TFieldDef field{{}, info->Field, 0, false};
    if (max && IsTextType(info->Field))
        field.DataType = TFieldType::Memo;
    else if (IsTextType(info->Field) && info->Field != TFieldType::Memo) {
        const std::size_t open = declared.find(u'(');
        int size = 0;
        if (open != std::u16string_view::npos &&
            TryStrToInt(declared.substr(open + 1, declared.find(u')') - open - 1), size))
            field.Size = size;
    }
    if (SameText(name, u"UNIQUEIDENTIFIER"))
        field.Size = 38;
    return field;
}

std::u16string WidthCheck(const std::u16string& quotedColumn, const TTsqlType& type) {
    if (type.Max || type.Size <= 0)
        return {};
    const char16_t* kind = type.Name == u"NCHAR" || type.Name == u"NVARCHAR" ? u"0"
                           : type.Name == u"CHAR" || type.Name == u"VARCHAR" ? u"1"
                           : type.Name == u"VARBINARY"                       ? u"2"
                                                                             : nullptr;
    if (!kind)
        return {};
    return u" CONSTRAINT \"" + std::u16string(WidthCheckName) + u"\" CHECK (tsql_width(" +
           quotedColumn + u", " + kind + u") <= " + IntToStr(type.Size) + u")";
}
