#pragma once
// The text type is UTF-16, counted in code units; these are the helpers every module shares.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using TBytes = std::vector<std::uint8_t>;

std::u16string Utf8ToText(std::string_view utf8);
std::string TextToUtf8(std::u16string_view text);
// The same into out, whose storage a caller that converts many texts keeps.
void TextToUtf8(std::u16string_view text, std::string& out);

// Bytes in the system ANSI code page (the process code page on Windows, the configured one
// elsewhere). Characters the code page lacks become '?', as the system conversion does.
std::string TextToAnsi(std::u16string_view text);
std::u16string AnsiToText(std::string_view ansi);
// The code page used off Windows; 936 unless set.
void SetAnsiCodePage(unsigned codePage);
unsigned AnsiCodePage();

std::u16string IntToStr(std::int64_t value);
// Decimal integer with optional sign and surrounding blanks; raises EConvertError otherwise.
int StrToInt(std::u16string_view text);
bool TryStrToInt(std::u16string_view text, int& value);

// Case mapping of the ASCII letters only, as the registry and key comparisons need.
std::u16string UpperCase(std::u16string_view text);
std::u16string LowerCase(std::u16string_view text);
bool SameText(std::u16string_view a, std::u16string_view b);
int CompareText(std::u16string_view a, std::u16string_view b);

// Removes characters up to and including the blank (code <= 32) from both ends.
std::u16string Trim(std::u16string_view text);
bool StartsText(std::u16string_view prefix, std::u16string_view text);
bool EndsStr(std::u16string_view suffix, std::u16string_view text);
std::u16string StringReplace(std::u16string_view text, std::u16string_view from,
                             std::u16string_view to);
std::u16string IncludeTrailingPathDelimiter(std::u16string_view path);
std::u16string ExcludeTrailingPathDelimiter(std::u16string_view path);
