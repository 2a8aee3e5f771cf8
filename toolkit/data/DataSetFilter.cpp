/*
 * Parses a filter text into a list of typed terms and then tests rows against that list. The
 * constructor drives a scanner through field name, operator and constant, turns the name into a
 * field index and the constant into that field's type, and repeats while the word "and" follows.
 * Bad syntax and unknown fields raise there, so Accepts only has to compare values. Rows must have
 * the layout of the field list given to the constructor, because a term keeps just the index.
 */
#include "toolkit/data/DataSetFilter.h"

#include "core/Errors.h"

namespace {

// Characters above 127 all count, so accented and non-Latin letters work in unbracketed names.
// Unquoted constants and the end of a keyword are judged by the same set.
bool IsNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           c == u'_' || c > 127;
}

class TFilterScanner {
public:
    explicit TFilterScanner(std::u16string_view text) : FText(text) {}

    [[noreturn]] void Fail() const {
        throw Exception(u"Filter expression not supported: '" + std::u16string(FText) + u"'");
    }
    void SkipBlanks() {
        while (FPos < FText.size() && FText[FPos] <= u' ')
            ++FPos;
    }
    bool AtEnd() {
        SkipBlanks();
        return FPos == FText.size();
    }
    // A bracketed name runs to the first "]" and may hold blanks or signs, but not "]" itself. An
    // unbracketed one ends at the first character outside IsNameChar.
    std::u16string Name() {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == u'[') {
            const std::size_t end = FText.find(u']', FPos);
            if (end == std::u16string_view::npos)
                Fail();
            std::u16string name(FText.substr(FPos + 1, end - FPos - 1));
            FPos = end + 1;
            return name;
        }
        const std::size_t start = FPos;
        while (FPos < FText.size() && IsNameChar(FText[FPos]))
            ++FPos;
        if (FPos == start)
            Fail();
        return std::u16string(FText.substr(start, FPos - start));
    }
    std::u16string Operator() {
        SkipBlanks();
        // The two-character operators come first: if "<" were tried before "<>", "TabID<>0" would
        // give "<" and leave ">0" to be read as the constant.
        for (std::u16string_view op : {u"<>", u"<=", u">=", u"=", u"<", u">"})
            if (FText.substr(FPos, op.size()) == op) {
                FPos += op.size();
                return std::u16string(op);
            }
        Fail();
    }
    TFieldValue Constant() {
        SkipBlanks();
        if (FPos < FText.size() && FText[FPos] == u'\'') {
            std::u16string value;
            for (++FPos;; ++FPos) {
                if (FPos >= FText.size())
                    Fail();
                if (FText[FPos] == u'\'') {
                    // A doubled quote stands for one quote, so 'it''s' gives it's. The extra step
                    // passes the second quote before the loop moves on.
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == u'\'') {
                        value += u'\'';
                        ++FPos;
                        continue;
                    }
                    ++FPos;
                    return value;
                }
                value += FText[FPos];
            }
        }
        const std::size_t start = FPos;
        while (FPos < FText.size() && (IsNameChar(FText[FPos]) || FText[FPos] == u'.' ||
                                       FText[FPos] == u'-' || FText[FPos] == u'+'))
            ++FPos;
        if (FPos == start)
            Fail();
        return std::u16string(FText.substr(start, FPos - start));
    }
    bool Keyword(std::u16string_view word) {
        SkipBlanks();
        // The comparison is strict because the character after the word is examined too. An "and"
        // that ends the text is therefore not taken, and the constructor's AtEnd check rejects it.
        if (FText.size() - FPos > word.size() && SameText(FText.substr(FPos, word.size()), word) &&
            !IsNameChar(FText[FPos + word.size()])) {
            FPos += word.size();
            return true;
        }
        return false;
    }

private:
    std::u16string_view FText;
    std::size_t FPos = 0;
};

// -1, 0 or 1; both values are of the same field type and not null.
int Compare(const TFieldValue& a, const TFieldValue& b) {
    if (auto s = std::get_if<std::u16string>(&a)) {
        const int c = s->compare(std::get<std::u16string>(b));
        return c < 0 ? -1 : c > 0 ? 1 : 0;
    }
    if (auto bytes = std::get_if<TBytes>(&a))
        return *bytes == std::get<TBytes>(b) ? 0 : (*bytes < std::get<TBytes>(b) ? -1 : 1);
    const double x = AsNumber(a), y = AsNumber(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

} // namespace

TDataSetFilter::TDataSetFilter(std::u16string_view text, const std::vector<TFieldDef>& fields) {
    TFilterScanner scan(text);
    do {
        const std::u16string name = scan.Name();
        const int field = FindFieldIndex(fields, name);
        if (field < 0)
            throw Exception(u"Field '" + name + u"' not found");
        const std::u16string op = scan.Operator();
        const TFieldValue constant = scan.Constant();
        TTerm term{field, TOp::Equal, {}};
        term.Op = op == u"="    ? TOp::Equal
                  : op == u"<>" ? TOp::NotEqual
                  : op == u"<"  ? TOp::Less
                  : op == u">"  ? TOp::Greater
                  : op == u"<=" ? TOp::LessEqual
                                : TOp::GreaterEqual;
        // The constant arrives as text; a failed conversion is reported as a filter error that
        // quotes the whole expression.
        try {
            term.Constant = ConvertValue(constant, fields[field].DataType);
        } catch (const EConvertError&) {
            scan.Fail();
        }
        if (IsNull(term.Constant))
            scan.Fail();
        FTerms.push_back(std::move(term));
    } while (scan.Keyword(u"and"));
    // In "RepID=5 or TabID=1" the loop stops after 5 because "or" is not "and", and the leftover
    // text raises the error here.
    if (!scan.AtEnd())
        scan.Fail();
}

bool TDataSetFilter::Accepts(const TDataRow& row) const {
    for (const auto& term : FTerms) {
        const TFieldValue& value = row[term.Field];
        // Tested before Compare, which needs a value on both sides; even "TabID<>0" turns a null
        // away.
        if (IsNull(value))
            return false;
        const int c = Compare(value, term.Constant);
        const bool ok = term.Op == TOp::Equal       ? c == 0
                        : term.Op == TOp::NotEqual  ? c != 0
                        : term.Op == TOp::Less      ? c < 0
                        : term.Op == TOp::Greater   ? c > 0
                        : term.Op == TOp::LessEqual ? c <= 0
                                                    : c >= 0;
        if (!ok)
            return false;
    }
    return true;
}
