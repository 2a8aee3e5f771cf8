/*
 * Encodes bytes as Base64 text with a line break after every 76 characters, and decodes such text
 * again. The encoder turns three bytes at a time into four characters and leaves the line breaks
 * to Put. The decoder looks each character up in a table built at compile time, drops those
 * outside the alphabet and hands groups of four to DecodeGroup. The UTF-16 forms wrap these two,
 * with the text in its ANSI form in between.
 */
#include "core/Base64.h"

#include "core/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::size_t LineLength = 76;
// One above the largest sextet, 63, as Skipped is below the smallest, so neither is mistaken for a
// value.
constexpr int Padding = 64;
constexpr int Skipped = -1;

constexpr std::array<int, 256> DecodeTable() {
    std::array<int, 256> table{};
    for (auto& entry : table)
        entry = Skipped;
    for (int i = 0; i < 64; ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = i;
    table['='] = Padding;
    return table;
}

constexpr std::array<int, 256> Sextets = DecodeTable();

// Adds one output character, with the line break after every 76 of them.
void Put(std::string& out, std::size_t& column, char c) {
    out += c;
    if (++column == LineLength) {
        out += "\r\n";
        column = 0;
    }
}

// The bytes of one group of four characters; padding ends the bytes of its group.
void DecodeGroup(const int (&group)[4], int count, std::string& out) {
    if (count < 2 || group[0] == Padding || group[1] == Padding)
        return;
    out += static_cast<char>((group[0] << 2) | (group[1] >> 4));
    if (count < 3 || group[2] == Padding)
        return;
    out += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
    if (count < 4 || group[3] == Padding)
        return;
    out += static_cast<char>(((group[2] & 0x03) << 6) | group[3]);
}

} // namespace

std::string EncodeBase64Bytes(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 4 / 3 + bytes.size() / 38 + 4);
    std::size_t column = 0;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t block = 0;
        for (std::size_t k = 0; k < 3; ++k)
            block = (block << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0);
        // n input bytes give n + 1 characters, then padding: the single byte "M" makes the block
        // 0x4D0000, sextets 19 and 16, and so "TQ==".
        for (std::size_t k = 0; k < 4; ++k)
            Put(out, column, k <= n ? Alphabet[(block >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return out;
}

std::string DecodeBase64Bytes(std::string_view base64) {
    std::string out;
    out.reserve(base64.size() * 3 / 4);
    int group[4] = {};
    int count = 0;
    for (const char c : base64) {
        const int sextet = Sextets[static_cast<unsigned char>(c)];
        if (sextet == Skipped)
            continue;
        group[count++] = sextet;
        if (count == 4) {
            DecodeGroup(group, count, out);
            count = 0;
        }
    }
    // Text without padding leaves 2 or 3 characters here, which give 1 or 2 bytes; with 0 or 1
    // left nothing is added.
    DecodeGroup(group, count, out);
    return out;
}

std::u16string EncodeBase64(std::u16string_view text) {
    const std::string base64 = EncodeBase64Bytes(TextToAnsi(text));
    return std::u16string(base64.begin(), base64.end());
}

std::u16string DecodeBase64(std::u16string_view base64) {
    std::string ascii;
    ascii.reserve(base64.size());
    // Characters beyond ASCII are outside the alphabet: they are skipped like any other.
    for (const char16_t c : base64)
        if (c < 0x80)
            ascii += static_cast<char>(c);
    return AnsiToText(DecodeBase64Bytes(ascii));
}
