#pragma once
// Passwords kept in the registry (the database login, the COM+ account). A password is stored
// protected by the data protection of the account that installs, as "DP:" followed by the
// Base64 of the protected bytes; only that account on this machine can read it back (another
// administrator who installs again types it again). Values of earlier installations ("AA"
// followed by the Base64 of the password's ANSI bytes) are still read.

#include <string>
#include <string_view>

// Marks the protected form; ":" is outside the Base64 alphabet, so no earlier value starts so.
inline constexpr std::u16string_view sProtectedPasswordPrefix = u"DP:";

// The stored form of the password; an empty password is stored as the empty text.
std::u16string StorePassword(std::u16string_view password);
// The password of a stored form: the protected form, or an earlier value with its first two
// characters dropped, whatever they are, and the rest decoded. Raises an error when protected
// bytes were altered or come from another machine or account.
std::u16string ReadStoredPassword(std::u16string_view stored);
