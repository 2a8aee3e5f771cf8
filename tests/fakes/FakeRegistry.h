#pragma once
// An in-memory registry: keys compare without regard to case, every write is counted, and
// write access can be refused per root to stand for a program without rights.

#include "platform/port/Registry.h"

#include <map>
#include <variant>

class TFakeRegistry : public IRegistry {
public:
    using TValue = std::variant<std::u16string, std::uint32_t, std::vector<std::uint8_t>>;
    struct TKey {
        std::map<std::u16string, std::pair<std::u16string, TValue>>
            Values; // upper name → (name, value)
    };

    std::unique_ptr<IRegistryKey> OpenKey(TRegRoot root, std::u16string_view path,
                                          bool fullAccessCreate) override;
    void DeleteKeyTree(TRegRoot root, std::u16string_view path) override;

    // Test set-up and inspection; paths as the port takes them.
    void Set(TRegRoot root, std::u16string_view path, std::u16string_view name, TValue value);
    std::optional<TValue> Get(TRegRoot root, std::u16string_view path,
                              std::u16string_view name) const;
    bool HasKey(TRegRoot root, std::u16string_view path) const;
    std::size_t KeyCount() const { return FKeys.size(); }
    std::vector<std::u16string> Names(TRegRoot root, std::u16string_view path) const;
    void DenyWrites(TRegRoot root, bool deny = true) { FDenied[root] = deny; }
    int Writes = 0;

private:
    friend class TFakeRegistryKey;
    std::map<std::pair<TRegRoot, std::u16string>, TKey> FKeys; // (root, upper path)
    std::map<TRegRoot, bool> FDenied;
    TKey& CreateKey(TRegRoot root, std::u16string_view path);
};
