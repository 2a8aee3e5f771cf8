/*
 * Chooses the way to read a stored password by its prefix; a failed protected read gives empty
 * text, while errors from DecodeBase64 reach the caller.
 */
#include "installer/ComAccountPassword.h"

#include "core/Base64.h"
#include "core/Errors.h"
#include "core/Text.h"
#include "foundation/unStoredPassword.h"

std::u16string StoreComAccountPassword(std::u16string_view password) {
    return StorePassword(Trim(password));
}

std::u16string ReadComAccountPassword(std::u16string_view stored) {
    if (!stored.starts_with(sProtectedPasswordPrefix))
        return DecodeBase64(stored);
    try {
        return ReadStoredPassword(stored);
    } catch (const Exception&) {
        return {};
    }
}
