#pragma once
// The tokens of a T-SQL batch: words, quoted names ([x] and "x"), string literals ('x', N'x'),
// numbers, variables (@x, @@x), positional parameters (?) and symbols. Blanks and comments
// separate tokens and are dropped.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

enum class TTokenKind { Word, Name, String, Number, Variable, Parameter, Symbol, End };

struct TToken {
    TTokenKind Kind = TTokenKind::End;
    // Word, Number, Variable, Symbol: as written. Name, String: the content, unescaped.
    std::u16string Text;
    // Parameter: its number in the batch, from 0.
    int Index = 0;
};

// Raises an error for an unclosed literal, name or comment, or a character that starts no
// token.
std::vector<TToken> Tokenize(std::u16string_view sql);

// Whether the token is the word, in any letter case.
bool IsWord(const TToken& token, std::u16string_view word);
bool IsSymbol(const TToken& token, std::u16string_view symbol);
// A word or a quoted name: something that can name an object.
bool IsIdentifier(const TToken& token);
