#include "standins/complus/ComPlusCatalogFile.h"

#include "core/Text.h"
#include "standins/common/StandinIniFile.h"
#include "standins/complus/ComPlusProperties.h"

namespace {

constexpr std::u16string_view cApplication = u"Application ";
constexpr std::u16string_view cComponent = u"Component ";

// Line breaks and the escape character itself are written as %0D, %0A and %25.
std::u16string Escape(std::u16string_view text) {
    std::u16string escaped;
    for (const char16_t c : text) {
        if (c == u'%')
            escaped += u"%25";
        else if (c == u'\r')
            escaped += u"%0D";
        else if (c == u'\n')
            escaped += u"%0A";
        else
            escaped += c;
    }
    return escaped;
}

bool Unescape(std::u16string_view text, std::u16string& plain) {
    plain.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'%') {
            plain += text[i];
            continue;
        }
        const std::u16string_view code = text.substr(i + 1, 2);
        if (code == u"25")
            plain += u'%';
        else if (code == u"0D")
            plain += u'\r';
        else if (code == u"0A")
            plain += u'\n';
        else
            return false;
        i += 2;
    }
    return true;
}

std::u16string ValueText(const TCatalogValue& value) {
    if (const auto* text = std::get_if<std::u16string>(&value))
        return Escape(*text);
    if (const auto* flag = std::get_if<bool>(&value))
        return *flag ? u"True" : u"False";
    return IntToStr(std::get<std::int32_t>(value));
}

bool ParseValue(const TCatalogProperty& property, std::u16string_view text, TCatalogValue& value) {
    switch (property.Kind) {
    case TPropertyKind::Text: {
        std::u16string plain;
        if (!Unescape(text, plain))
            return false;
        value = plain;
        return true;
    }
    case TPropertyKind::Boolean:
        if (text != u"True" && text != u"False")
            return false;
        value = text == u"True";
        return true;
    case TPropertyKind::Integer: {
        int number = 0;
        if (!TryStrToInt(text, number))
            return false;
        value = std::int32_t{number};
        return true;
    }
    }
    return false;
}

void WriteObject(std::vector<std::u16string>& lines, std::u16string_view header,
                 const TStoredObject& object) {
    std::u16string section(1, u'[');
    section.append(header).append(object.Key).append(1, u']');
    lines.push_back(std::move(section));
    for (const auto& [name, value] : object.Values)
        lines.push_back(name + u"=" + ValueText(value));
}

} // namespace

TCatalogState LoadCatalogState(std::u16string_view fileName) {
    TCatalogState state;
    TStoredObject* current = nullptr;
    auto kind = TCatalogCollectionKind::Applications;
    const TIniFile file{std::u16string(fileName)};
    for (const auto& line : file.Lines()) {
        if (line.OpensSection) {
            const std::u16string& section = line.Section;
            if (section.starts_with(cApplication)) {
                kind = TCatalogCollectionKind::Applications;
                state.push_back({{section.substr(cApplication.size()), {}}, {}});
                current = &state.back();
            } else if (section.starts_with(cComponent) && !state.empty()) {
                kind = TCatalogCollectionKind::Components;
                state.back().Components.push_back({section.substr(cComponent.size()), {}});
                current = &state.back().Components.back();
            } else {
                file.Fail(line, u"unknown section " + section);
            }
            continue;
        }
        if (!current || !line.HasValue)
            file.Fail(line, u"a property must be written name=value inside a section");
        const auto* property =
            FindCatalogProperty(kind, line.Name, TCatalogSystem::WindowsServer2003);
        TCatalogValue value;
        if (!property || property->Access == TPropertyAccess::WriteOnly ||
            !ParseValue(*property, line.Value, value))
            file.Fail(line, u"unknown property or malformed value: " + line.Text);
        current->Values[line.Name] = value;
    }
    return state;
}

void SaveCatalogState(std::u16string_view fileName, const TCatalogState& state) {
    std::vector<std::u16string> lines{
        u"; The stand-in COM+ catalog: applications in catalog order"};
    for (const auto& app : state) {
        WriteObject(lines, cApplication, app);
        for (const auto& component : app.Components)
            WriteObject(lines, cComponent, component);
    }
    TIniFile::Write(fileName, lines);
}
