#pragma once
// The COM+ run-as account's password as the registry keeps it (HKLM "COMUserPW"): in the
// protected form of stored passwords; values of earlier installations are plain Base64.

#include <string>
#include <string_view>

// The stored form of the password, trimmed first.
std::u16string StoreComAccountPassword(std::u16string_view password);
// The password of a stored value; a protected value this account cannot read gives the empty
// text, so that the user types the password again.
std::u16string ReadComAccountPassword(std::u16string_view stored);
