/*
 * Cuts SQL text into tokens in one pass from left to right. The scanner skips blanks and comments,
 * then picks the kind of the next token from its first characters and reads to its end, all
 * through one shared position. Quoted text is stored without its quotes, and the kind of a token
 * keeps a quoted name apart from a bare word. The list closes with an End token.
 */
#include "standins/engine/TsqlTokenizer.h"

#include "core/Errors.h"
#include "core/Text.h"

namespace {

// The # lets temporary table names be words, and every character above 127 counts as a letter.
bool IsWordStart(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'#' ||
           c > 127;
}

bool IsWordChar(char16_t c) {
    return IsWordStart(c) || (c >= u'0' && c <= u'9') || c == u'$' || c == u'@';
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

class TScanner {
public:
    // Only a view is kept, so the text must outlive the scanner; the tokens hold copies.
    explicit TScanner(std::u16string_view sql) : FSql(sql) {}

    std::vector<TToken> Run() {
        std::vector<TToken> tokens;
        // Parameters are numbered from 0 in the order in which their question marks appear.
        int parameters = 0;
        for (;;) {
            SkipBlanksAndComments();
            if (FPos >= FSql.size())
                break;
            TToken token = Next();
            if (token.Kind == TTokenKind::Parameter)
                token.Index = parameters++;
            tokens.push_back(std::move(token));
        }
        // Gives callers that look one token ahead something to read at the end, even for empty
        // text.
        tokens.push_back({TTokenKind::End, {}, 0});
        return tokens;
    }

private:
    std::u16string_view FSql;
    std::size_t FPos = 0;

    // Returns 0 past the end, which matches none of the characters tested for, so looking ahead
    // needs no bounds check.
    char16_t At(std::size_t offset = 0) const {
        return FPos + offset < FSql.size() ? FSql[FPos + offset] : 0;
    }

    // Quotes up to 20 characters from the current position, which is empty when the text ran out.
    [[noreturn]] void Fail(std::u16string_view what) const {
        throw Exception(std::u16string(what) + u" near '" + std::u16string(FSql.substr(FPos, 20)) +
                        u"'");
    }

    void SkipBlanksAndComments() {
        for (;;) {
            while (FPos < FSql.size() && FSql[FPos] <= u' ')
                ++FPos;
            if (At() == u'-' && At(1) == u'-') {
                // Stops at the line break, which the next round skips as a blank.
                while (FPos < FSql.size() && FSql[FPos] != u'\n')
                    ++FPos;
            } else if (At() == u'/' && At(1) == u'*') {
                // Block comments nest in T-SQL.
                int depth = 0;
                do {
                    if (FPos >= FSql.size())
                        Fail(u"Missing end comment mark '*/'");
                    if (At() == u'/' && At(1) == u'*') {
                        ++depth;
                        FPos += 2;
                    } else if (At() == u'*' && At(1) == u'/') {
                        --depth;
                        FPos += 2;
                    } else {
                        ++FPos;
                    }
                } while (depth > 0);
            } else {
                return;
            }
        }
    }

    // Called with the position on the opening quote, and leaves it after the closing one. Inside,
    // a doubled closing character stands for one: 'it''s' gives it's and [a]]b] gives a]b.
    std::u16string Quoted(char16_t close, std::u16string_view what) {
        std::u16string text;
        for (++FPos;; ++FPos) {
            if (FPos >= FSql.size())
                Fail(what);
            if (FSql[FPos] == close) {
                if (At(1) == close) {
                    text += close;
                    // Passes the first of the pair; the loop's own step passes the second.
                    ++FPos;
                    continue;
                }
                ++FPos;
                return text;
            }
            text += FSql[FPos];
        }
    }

    TToken Next() {
        const char16_t c = At();
        // Tested before words, or the N of N'abc' would be read as a word of its own.
        if ((c == u'N' || c == u'n') && At(1) == u'\'') {
            ++FPos;
            return {TTokenKind::String, Quoted(u'\'', u"Unclosed quotation mark"), 0};
        }
        if (c == u'\'')
            return {TTokenKind::String, Quoted(u'\'', u"Unclosed quotation mark"), 0};
        if (c == u'[')
            return {TTokenKind::Name, Quoted(u']', u"Unclosed bracketed name"), 0};
        if (c == u'"')
            return {TTokenKind::Name, Quoted(u'"', u"Unclosed quoted name"), 0};
        // Later characters may be @ as well, so @@VERSION is one token.
        if (c == u'@')
            return Span(TTokenKind::Variable, IsWordChar);
        if (IsWordStart(c))
            return Span(TTokenKind::Word, IsWordChar);
        if (IsDigit(c) || (c == u'.' && IsDigit(At(1))))
            return Number();
        if (c == u'?') {
            ++FPos;
            return {TTokenKind::Parameter, u"?", 0};
        }
        // Pairs go before single characters, or <= would become two symbols. A lone ! is in
        // neither list and fails.
        for (std::u16string_view op : {u"<>", u"!=", u"<=", u">=", u"!<", u"!>"})
            if (FSql.substr(FPos, 2) == op) {
                FPos += 2;
                return {TTokenKind::Symbol, std::u16string(op), 0};
            }
        if (std::u16string_view(u"(),.;=<>+-*/%&|^~:").find(c) != std::u16string_view::npos) {
            ++FPos;
            return {TTokenKind::Symbol, std::u16string(1, c), 0};
        }
        Fail(u"Incorrect syntax");
    }

    template <class F> TToken Span(TTokenKind kind, F accepts) {
        // The first character is taken untested, because Next has already chosen the kind by it.
        const std::size_t start = FPos++;
        while (FPos < FSql.size() && accepts(FSql[FPos]))
            ++FPos;
        return {kind, std::u16string(FSql.substr(start, FPos - start)), 0};
    }

    TToken Number() {
        const std::size_t start = FPos;
        if (At() == u'0' && (At(1) == u'x' || At(1) == u'X')) {
            FPos += 2;
            while (FPos < FSql.size() && (IsDigit(At()) || (At() >= u'a' && At() <= u'f') ||
                                          (At() >= u'A' && At() <= u'F')))
                ++FPos;
        } else {
            while (IsDigit(At()) || At() == u'.')
                ++FPos;
            // An exponent counts only if a digit follows, with or without a sign: 1e5 and 1e-5 are
            // one number, while 1e is the number 1 and the word e.
            if ((At() == u'e' || At() == u'E') &&
                (IsDigit(At(1)) || ((At(1) == u'+' || At(1) == u'-') && IsDigit(At(2))))) {
                // Passes the e and the sign or first digit after it.
                FPos += 2;
                while (IsDigit(At()))
                    ++FPos;
            }
        }
        return {TTokenKind::Number, std::u16string(FSql.substr(start, FPos - start)), 0};
    }
};

} // namespace

std::vector<TToken> Tokenize(std::u16string_view sql) {
    return TScanner(sql).Run();
}

// A quoted name never matches, so [INDEX] cannot be taken for the word INDEX.
bool IsWord(const TToken& token, std::u16string_view word) {
    return token.Kind == TTokenKind::Word && SameText(token.Text, word);
}

bool IsSymbol(const TToken& token, std::u16string_view symbol) {
    return token.Kind == TTokenKind::Symbol && token.Text == symbol;
}

// Bare keywords pass too, since they are Word tokens; a caller that must tell them apart has to
// test for them itself.
bool IsIdentifier(const TToken& token) {
    return token.Kind == TTokenKind::Word || token.Kind == TTokenKind::Name;
}
