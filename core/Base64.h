#pragma once
// The base64 text form of MIME (RFC 2045) in which passwords, formula code and the encoded
// settings file are stored: alphabet A-Z a-z 0-9 + /, padding "=", and a CR LF after every 76
// output characters counted over the whole output. Text becomes bytes in the system ANSI code
// page. The decoder skips every character outside the alphabet and "=".

#include <string>
#include <string_view>

// Base64 of the text's bytes in the ANSI code page.
std::u16string EncodeBase64(std::u16string_view text);
// The text whose ANSI bytes the Base64 text holds.
std::u16string DecodeBase64(std::u16string_view base64);

// The same forms over bytes as they are.
std::string EncodeBase64Bytes(std::string_view bytes);
std::string DecodeBase64Bytes(std::string_view base64);
