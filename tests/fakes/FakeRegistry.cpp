/*
 * Keeps all keys in one flat map under root and upper-cased path, so nesting exists only in the
 * path text. OpenKey hands out a handle that refers straight into that map, and the handle's reads
 * and writes go through Find and Put, which look values up by upper-cased name. A handle must
 * therefore not be used after its key is deleted or the registry is gone.
 */
#include "tests/fakes/FakeRegistry.h"

#include "core/Errors.h"
#include "core/Text.h"

class TFakeRegistryKey : public IRegistryKey {
public:
    TFakeRegistryKey(TFakeRegistry& owner, TFakeRegistry::TKey& key, bool writable)
        : FOwner(owner), FKey(key), FWritable(writable) {}

    std::optional<TRegValueKind> ValueKind(std::u16string_view name) override {
        const auto* value = Find(name);
        if (!value)
            return std::nullopt;
        if (std::holds_alternative<std::u16string>(*value))
            return TRegValueKind::String;
        if (std::holds_alternative<std::uint32_t>(*value))
            return TRegValueKind::DWord;
        // The one alternative left is the byte vector, which neither ReadString nor ReadInteger
        // accepts.
        return TRegValueKind::Other;
    }
    std::u16string ReadString(std::u16string_view name) override {
        const auto* value = Find(name);
        // A missing value and one of another kind raise the same error; ValueKind tells the two
        // apart.
        if (!value || !std::holds_alternative<std::u16string>(*value))
            throw Exception(u"Invalid data type for '" + std::u16string(name) + u"'");
        return std::get<std::u16string>(*value);
    }
    std::uint32_t ReadInteger(std::u16string_view name) override {
        const auto* value = Find(name);
        if (!value || !std::holds_alternative<std::uint32_t>(*value))
            throw Exception(u"Invalid data type for '" + std::u16string(name) + u"'");
        return std::get<std::uint32_t>(*value);
    }
    void WriteString(std::u16string_view name, std::u16string_view text) override {
        Put(name, std::u16string(text));
    }
    void WriteInteger(std::u16string_view name, std::uint32_t value) override { Put(name, value); }
    std::vector<std::u16string> ValueNames() override {
        std::vector<std::u16string> names;
        // Names come out sorted by their upper-cased form, but spelled as last written.
        for (const auto& entry : FKey.Values)
            names.push_back(entry.second.first);
        return names;
    }
    void DeleteValue(std::u16string_view name) override {
        CheckWritable();
        // Deleting a name that is not there raises nothing and still counts as a write.
        FKey.Values.erase(UpperCase(name));
        ++FOwner.Writes;
    }

private:
    TFakeRegistry& FOwner;
    TFakeRegistry::TKey& FKey;
    bool FWritable;

    const TFakeRegistry::TValue* Find(std::u16string_view name) const {
        const auto it = FKey.Values.find(UpperCase(name));
        return it == FKey.Values.end() ? nullptr : &it->second.second;
    }
    void CheckWritable() const {
        if (!FWritable)
            throw Exception(u"Access is denied.");
    }
    void Put(std::u16string_view name, TFakeRegistry::TValue value) {
        CheckWritable();
        // The spelling is replaced along with the value: writing "Path" and then "PATH" leaves one
        // value, named "PATH".
        FKey.Values[UpperCase(name)] = {std::u16string(name), std::move(value)};
        ++FOwner.Writes;
    }
};

TFakeRegistry::TKey& TFakeRegistry::CreateKey(TRegRoot root, std::u16string_view path) {
    // For A\B\C the loop makes A and A\B, and the return makes the key itself. Indexing the map
    // leaves a key that already exists, and its values, as they are.
    const std::u16string upper = UpperCase(path);
    // Parents exist whenever a child does, as in the real registry.
    for (std::size_t at = upper.find(u'\\'); at != std::u16string::npos;
         at = upper.find(u'\\', at + 1))
        FKeys[{root, upper.substr(0, at)}];
    return FKeys[{root, upper}];
}

std::unique_ptr<IRegistryKey> TFakeRegistry::OpenKey(TRegRoot root, std::u16string_view path,
                                                     bool fullAccessCreate) {
    if (fullAccessCreate) {
        // Denial is looked at only for full access, so a denied root can still be opened for
        // reading.
        if (FDenied[root])
            throw Exception(u"Access is denied.");
        return std::make_unique<TFakeRegistryKey>(*this, CreateKey(root, path), true);
    }
    // Opening for reading never creates a key; a missing one gives null.
    const auto it = FKeys.find({root, UpperCase(path)});
    if (it == FKeys.end())
        return nullptr;
    return std::make_unique<TFakeRegistryKey>(*this, it->second, false);
}

void TFakeRegistry::DeleteKeyTree(TRegRoot root, std::u16string_view path) {
    if (FDenied[root])
        throw Exception(u"Access is denied.");
    const std::u16string upper = UpperCase(path);
    for (auto it = FKeys.begin(); it != FKeys.end();) {
        const auto& [keyRoot, keyPath] = it->first;
        // The added backslash keeps siblings: deleting A\B takes A\B\C along but leaves A\BC.
        const bool inside =
            keyRoot == root && (keyPath == upper || keyPath.starts_with(upper + u"\\"));
        it = inside ? FKeys.erase(it) : std::next(it);
    }
    // One call counts as one write, however many keys it removed, even none.
    ++Writes;
}

void TFakeRegistry::Set(TRegRoot root, std::u16string_view path, std::u16string_view name,
                        TValue value) {
    // Goes past the denial check and the write counter, so set-up works on a denied root and does
    // not disturb the count.
    CreateKey(root, path).Values[UpperCase(name)] = {std::u16string(name), std::move(value)};
}

std::optional<TFakeRegistry::TValue> TFakeRegistry::Get(TRegRoot root, std::u16string_view path,
                                                        std::u16string_view name) const {
    const auto key = FKeys.find({root, UpperCase(path)});
    if (key == FKeys.end())
        return std::nullopt;
    const auto value = key->second.Values.find(UpperCase(name));
    if (value == key->second.Values.end())
        return std::nullopt;
    return value->second.second;
}

bool TFakeRegistry::HasKey(TRegRoot root, std::u16string_view path) const {
    return FKeys.count({root, UpperCase(path)}) > 0;
}

std::vector<std::u16string> TFakeRegistry::Names(TRegRoot root, std::u16string_view path) const {
    std::vector<std::u16string> names;
    const auto key = FKeys.find({root, UpperCase(path)});
    if (key != FKeys.end())
        for (const auto& entry : key->second.Values)
            names.push_back(entry.second.first);
    return names;
}
