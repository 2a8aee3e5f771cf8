#pragma once
// The stand-in catalog's settings: which system's catalog it stands for, and the machine's
// accounts against which a run-as account and its password are checked. Passwords are kept
// only as salted PBKDF2-HMAC-SHA-256 hashes.

#include "core/Text.h"
#include "standins/common/StandinPasswordHash.h"
#include "standins/complus/ComPlusProperties.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TComPlusStandinSettings {
public:
    // Reads the settings file; a missing file gives the newest system and no accounts.
    explicit TComPlusStandinSettings(std::u16string fileName);

    TCatalogSystem System() const { return FSystem; }
    // Sets the system and writes the file.
    void SetSystem(TCatalogSystem system);
    // Adds the account, or gives it a new password, and writes the file.
    void SetAccount(std::u16string_view account, std::u16string_view password);
    // True when the account is listed (its letters in any case, with or without a leading
    // ".\") and the password is its password.
    bool CheckAccount(std::u16string_view account, std::u16string_view password) const;

private:
    struct TAccount {
        std::u16string Name;
        TPasswordHash Password;
    };
    std::u16string FFileName;
    TCatalogSystem FSystem = TCatalogSystem::WindowsServer2003;
    std::vector<TAccount> FAccounts;

    const TAccount* FindAccount(std::u16string_view account) const;
    // Nothing when the entry is not "scheme:iterations:salt:hash" of a valid hash.
    static std::optional<TAccount> ParseAccount(std::u16string_view name,
                                                std::u16string_view entry);
    void Save() const;
};
