#include "standins/common/StandinPasswordHash.h"

#include "platform/port/PasswordHashing.h"

namespace {

constexpr std::size_t cSaltBytes = 16;

TBytes Derive(std::u16string_view password, const TBytes& salt, unsigned iterations) {
    return Pbkdf2Sha256(TextToUtf8(password), salt, iterations, cPasswordHashBytes);
}

} // namespace

TPasswordHash HashPassword(std::u16string_view password, unsigned iterations) {
    TPasswordHash stored{RandomBytes(cSaltBytes), {}, iterations};
    stored.Hash = Derive(password, stored.Salt, iterations);
    return stored;
}

bool PasswordMatches(std::u16string_view password, const TPasswordHash& stored) {
    if (stored.Iterations < 1 || stored.Hash.size() != cPasswordHashBytes)
        return false;
    const TBytes hash = Derive(password, stored.Salt, stored.Iterations);
    unsigned difference = 0;
    for (std::size_t i = 0; i < hash.size(); ++i)
        difference |= hash[i] ^ stored.Hash[i];
    return difference == 0;
}
