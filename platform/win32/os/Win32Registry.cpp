/*
 * Opens, reads, writes and deletes registry keys and values in a chosen registry view. The
 * registry object opens a key and returns a key object that owns the handle and remembers the full
 * name for its error texts. Value access then goes through that key object, while deleting a whole
 * tree works from the root and path. Refusals are raised as exceptions, but some cases of absence
 * are not errors: a missing key opened for reading gives null, a missing value has no kind, and
 * deleting a missing value succeeds.
 */
#include "platform/win32/os/Win32Registry.h"

#include "core/Errors.h"
#include "platform/win32/os/Win32Error.h"
#include "platform/win32/os/Win32Text.h"

#include <windows.h>

namespace {

HKEY RootKey(TRegRoot root) {
    return root == TRegRoot::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

std::u16string RootName(TRegRoot root) {
    return root == TRegRoot::CurrentUser ? u"HKEY_CURRENT_USER" : u"HKEY_LOCAL_MACHINE";
}

// Selects the 32-bit view of the registry on 64-bit Windows; 0 leaves the choice to the system's
// default for the process. Opening and deleting must pass the same flag, or they may reach
// different keys.
REGSAM ViewFlag(TRegView view) {
    return view == TRegView::Registry32 ? KEY_WOW64_32KEY : 0;
}

// Registry functions return their error code instead of setting the thread's last error, so the
// code is passed in here.
[[noreturn]] void Fail(std::u16string_view what, std::u16string_view subject, LSTATUS code) {
    throw Exception(std::u16string(what) + u" " + std::u16string(subject) + u": " +
                    SysErrorMessage(static_cast<unsigned long>(code)));
}

// Owns the open key and closes it on destruction; the name serves error texts only.
class TWin32RegistryKey : public IRegistryKey {
public:
    TWin32RegistryKey(HKEY key, std::u16string fullName) : FKey(key), FName(std::move(fullName)) {}
    ~TWin32RegistryKey() override { RegCloseKey(FKey); }

    std::optional<TRegValueKind> ValueKind(std::u16string_view name) override {
        DWORD type = 0;
        // With no data buffer the call only reports the type, so a value of any size can be asked
        // about.
        const LSTATUS rc =
            RegQueryValueExW(FKey, W(std::u16string(name)), nullptr, &type, nullptr, nullptr);
        if (rc == ERROR_FILE_NOT_FOUND)
            return std::nullopt;
        if (rc != ERROR_SUCCESS)
            Fail(u"Cannot read registry value", Subject(name), rc);
        return KindOf(type);
    }

    std::u16string ReadString(std::u16string_view name) override {
        const std::u16string valueName(name);
        // Asks for the size first and then for the data. Another process may change the value in
        // between, so a buffer that became too small starts the round again.
        for (;;) {
            DWORD type = 0, size = 0;
            LSTATUS rc = RegQueryValueExW(FKey, W(valueName), nullptr, &type, nullptr, &size);
            if (rc != ERROR_SUCCESS)
                Fail(u"Cannot read registry value", Subject(name), rc);
            if (KindOf(type) != TRegValueKind::String)
                WrongKind(name, u"a text");
            // The size is in bytes and gets one spare character: "abc" stored with its null is 8
            // bytes, which gives 4 + 1 = 5 characters.
            std::u16string text(size / sizeof(char16_t) + 1, u'\0');
            DWORD got = static_cast<DWORD>(text.size() * sizeof(char16_t));
            rc = RegQueryValueExW(FKey, W(valueName), nullptr, &type,
                                  reinterpret_cast<BYTE*>(text.data()), &got);
            if (rc == ERROR_MORE_DATA)
                continue; // the value grew between the two calls
            if (rc != ERROR_SUCCESS)
                Fail(u"Cannot read registry value", Subject(name), rc);
            // Cut to what was really delivered, then at the first null. The registry does not
            // guarantee a terminator; without one, find returns npos and the whole text is kept.
            text.resize(got / sizeof(char16_t));
            return text.substr(0, text.find(u'\0'));
        }
    }

    std::uint32_t ReadInteger(std::u16string_view name) override {
        DWORD type = 0, value = 0, size = sizeof value;
        const LSTATUS rc = RegQueryValueExW(FKey, W(std::u16string(name)), nullptr, &type,
                                            reinterpret_cast<BYTE*>(&value), &size);
        // Only four bytes are offered, so data that does not fit cannot be a number of this kind.
        // Shorter data of another type is read successfully and is caught by the type check.
        if (rc == ERROR_MORE_DATA || (rc == ERROR_SUCCESS && type != REG_DWORD))
            WrongKind(name, u"a number");
        if (rc != ERROR_SUCCESS)
            Fail(u"Cannot read registry value", Subject(name), rc);
        return value;
    }

    void WriteString(std::u16string_view name, std::u16string_view text) override {
        const std::u16string data(text);
        // Counted in bytes and with the terminating null: "abc" takes (3 + 1) * 2 = 8.
        const DWORD size = static_cast<DWORD>((data.size() + 1) * sizeof(char16_t));
        Check(RegSetValueExW(FKey, W(std::u16string(name)), 0, REG_SZ,
                             reinterpret_cast<const BYTE*>(data.c_str()), size),
              name);
    }

    void WriteInteger(std::u16string_view name, std::uint32_t value) override {
        const DWORD data = value;
        Check(RegSetValueExW(FKey, W(std::u16string(name)), 0, REG_DWORD,
                             reinterpret_cast<const BYTE*>(&data), sizeof data),
              name);
    }

    std::vector<std::u16string> ValueNames() override {
        DWORD longest = 0;
        LSTATUS rc = RegQueryInfoKeyW(FKey, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                      nullptr, &longest, nullptr, nullptr, nullptr);
        if (rc != ERROR_SUCCESS)
            Fail(u"Cannot list the values of registry key", FName, rc);
        std::vector<std::u16string> names;
        // The reported longest name leaves out the terminating null, which RegEnumValueW needs
        // room for.
        std::u16string buffer(longest + 1, u'\0');
        for (DWORD index = 0;;) {
            // The call overwrites length with the name's own length, so it is set back to the full
            // capacity in each round.
            DWORD length = static_cast<DWORD>(buffer.size());
            rc = RegEnumValueW(FKey, index, reinterpret_cast<wchar_t*>(buffer.data()), &length,
                               nullptr, nullptr, nullptr, nullptr);
            if (rc == ERROR_NO_MORE_ITEMS)
                return names;
            if (rc == ERROR_MORE_DATA) { // a longer name was added meanwhile
                // The index stays as it is, so the same value is asked for again with the larger
                // buffer and none is skipped.
                buffer.resize(buffer.size() * 2);
                continue;
            }
            if (rc != ERROR_SUCCESS)
                Fail(u"Cannot list the values of registry key", FName, rc);
            names.push_back(buffer.substr(0, length));
            ++index;
        }
    }

    void DeleteValue(std::u16string_view name) override {
        const LSTATUS rc = RegDeleteValueW(FKey, W(std::u16string(name)));
        // A value that is already absent counts as deleted.
        if (rc != ERROR_SUCCESS && rc != ERROR_FILE_NOT_FOUND)
            Fail(u"Cannot delete registry value", Subject(name), rc);
    }

private:
    HKEY FKey;
    std::u16string FName;

    // REG_EXPAND_SZ is text as well; it is read as stored, unexpanded.
    static TRegValueKind KindOf(DWORD type) {
        if (type == REG_SZ || type == REG_EXPAND_SZ)
            return TRegValueKind::String;
        return type == REG_DWORD ? TRegValueKind::DWord : TRegValueKind::Other;
    }
    std::u16string Subject(std::u16string_view name) const {
        std::u16string subject(u"\"");
        return subject.append(name).append(u"\" of key ").append(FName);
    }
    [[noreturn]] void WrongKind(std::u16string_view name, const char16_t* expected) const {
        throw Exception(u"Registry value " + Subject(name) + u" is not " + expected);
    }
    void Check(LSTATUS rc, std::u16string_view name) const {
        if (rc != ERROR_SUCCESS)
            Fail(u"Cannot write registry value", Subject(name), rc);
    }
};

} // namespace

// With fullAccessCreate a missing key is created and opened with all rights; otherwise the key is
// opened for reading only, and null tells the caller that it does not exist. Other failures raise
// an error in both modes.
std::unique_ptr<IRegistryKey> TWin32Registry::OpenKey(TRegRoot root, std::u16string_view path,
                                                      bool fullAccessCreate) {
    const std::u16string keyPath(path);
    const std::u16string fullName = RootName(root) + u"\\" + keyPath;
    HKEY key = nullptr;
    LSTATUS rc;
    if (fullAccessCreate) {
        rc = RegCreateKeyExW(RootKey(root), W(keyPath), 0, nullptr, REG_OPTION_NON_VOLATILE,
                             KEY_ALL_ACCESS | ViewFlag(FView), nullptr, &key, nullptr);
    } else {
        rc = RegOpenKeyExW(RootKey(root), W(keyPath), 0, KEY_READ | ViewFlag(FView), &key);
        if (rc == ERROR_FILE_NOT_FOUND)
            return nullptr;
    }
    if (rc != ERROR_SUCCESS)
        Fail(u"Cannot open registry key", fullName, rc);
    return std::make_unique<TWin32RegistryKey>(key, fullName);
}

// Unlike opening for reading, a missing key raises an error here.
void TWin32Registry::DeleteKeyTree(TRegRoot root, std::u16string_view path) {
    const std::u16string keyPath(path);
    const std::u16string fullName = RootName(root) + u"\\" + keyPath;
    HKEY key = nullptr;
    // Emptying the key through this handle needs the rights to list and delete subkeys and to
    // query and remove values.
    LSTATUS rc = RegOpenKeyExW(
        RootKey(root), W(keyPath), 0,
        DELETE | KEY_ENUMERATE_SUB_KEYS | KEY_QUERY_VALUE | KEY_SET_VALUE | ViewFlag(FView), &key);
    if (rc != ERROR_SUCCESS)
        Fail(u"Cannot delete registry key", fullName, rc);
    // The subkeys and values go first; the key itself is then removed in the chosen view.
    rc = RegDeleteTreeW(key, nullptr);
    RegCloseKey(key);
    // RegDeleteKeyExW refuses a key that still has subkeys, so it runs only after the emptying
    // succeeded; otherwise the first error is kept and raised.
    if (rc == ERROR_SUCCESS)
        rc = RegDeleteKeyExW(RootKey(root), W(keyPath), ViewFlag(FView), 0);
    if (rc != ERROR_SUCCESS)
        Fail(u"Cannot delete registry key", fullName, rc);
}

std::unique_ptr<IRegistry> MakePlatformRegistry(TRegView view) {
    return std::make_unique<TWin32Registry>(view);
}
