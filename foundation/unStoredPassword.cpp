/*
 * Turns a password into registry text and back through the data protection port. The prefix alone
 * decides which way a stored text is read.
 */
#include "foundation/unStoredPassword.h"

#include "core/Base64.h"
#include "core/Text.h"
#include "platform/port/DataProtection.h"

#include <algorithm>

namespace {

TBytes ToBytes(std::string_view text) {
    return TBytes(text.begin(), text.end());
}

std::string FromBytes(const TBytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

} // namespace

std::u16string StorePassword(std::u16string_view password) {
    if (password.empty())
        return {};
    // The protected bytes are arbitrary, so they are Base64-encoded to be kept as text; reading
    // undoes the steps in reverse order.
    const TBytes sealed = Port<IDataProtection>().Protect(ToBytes(TextToUtf8(password)));
    return std::u16string(sProtectedPasswordPrefix) +
           Utf8ToText(EncodeBase64Bytes(FromBytes(sealed)));
}

std::u16string ReadStoredPassword(std::u16string_view stored) {
    if (stored.starts_with(sProtectedPasswordPrefix)) {
        const std::string sealed =
            DecodeBase64Bytes(TextToUtf8(stored.substr(sProtectedPasswordPrefix.size())));
        return Utf8ToText(FromBytes(Port<IDataProtection>().Unprotect(ToBytes(sealed))));
    }
    // The minimum keeps substr within range: a text of one character or none leaves nothing to
    // decode instead of throwing.
    return DecodeBase64(stored.substr(std::min<std::size_t>(2, stored.size())));
}
