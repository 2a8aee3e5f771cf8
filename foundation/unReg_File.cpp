#include "foundation/unReg_File.h"

#include "foundation/Errors.h"

namespace {

std::unique_ptr<IRegistryKey> OpenForWriting(TRegRoot root, std::u16string_view key) {
    return Port<IRegistry>().OpenKey(root, RegKeyPath(key), true);
}

[[noreturn]] void WrongKind(std::u16string_view key, std::u16string_view name,
                            const char16_t* expected) {
    throw Exception(u"Registry value \"" + std::u16string(name) + u"\" of key \"" +
                    std::u16string(key) + u"\" is not " + expected);
}

} // namespace

std::u16string RegKeyPath(std::u16string_view key) {
    while (!key.empty() && key.front() == u'\\')
        key.remove_prefix(1);
    while (!key.empty() && key.back() == u'\\')
        key.remove_suffix(1);
    return std::u16string(key);
}

void RegWriteStr(TRegRoot root, std::u16string_view key, std::u16string_view name,
                 std::u16string_view text) {
    auto opened = OpenForWriting(root, key);
    const auto kind = opened->ValueKind(name);
    if (kind && *kind != TRegValueKind::String)
        WrongKind(key, name, u"a text");
    if (kind && opened->ReadString(name) == text)
        return;
    opened->WriteString(name, text);
}

std::u16string RegReadStr(TRegRoot root, std::u16string_view key, std::u16string_view name) {
    auto opened = Port<IRegistry>().OpenKey(root, RegKeyPath(key), false);
    if (!opened || !opened->ValueKind(name))
        return {};
    return opened->ReadString(name);
}

std::u16string UserRegReadStr(std::u16string_view key, std::u16string_view name) {
    return RegReadStr(TRegRoot::CurrentUser, key, name);
}

void UserRegWriteStr(std::u16string_view key, std::u16string_view name, std::u16string_view text) {
    RegWriteStr(TRegRoot::CurrentUser, key, name, text);
}

void RegWriteInt(TRegRoot root, std::u16string_view key, std::u16string_view name,
                 std::int32_t value) {
    auto opened = OpenForWriting(root, key);
    const auto kind = opened->ValueKind(name);
    const auto number = static_cast<std::uint32_t>(value);
    if (kind && *kind != TRegValueKind::DWord)
        WrongKind(key, name, u"a number");
    if (kind && opened->ReadInteger(name) == number)
        return;
    opened->WriteInteger(name, number);
}

void RegDeleteKeyIfExists(TRegRoot root, std::u16string_view key) {
    if (RegKeyExists(root, key))
        Port<IRegistry>().DeleteKeyTree(root, RegKeyPath(key));
}

bool RegKeyExists(TRegRoot root, std::u16string_view key) {
    return Port<IRegistry>().OpenKey(root, RegKeyPath(key), false) != nullptr;
}
