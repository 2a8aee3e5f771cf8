#pragma once
// The filters a client dataset takes: comparisons of a field with a constant, joined by AND,
// such as "RepID=5", "iTabID=12", "FormulaID=3 and TabID<>0", "sName='a.ico'". A row whose
// field is null matches no comparison. Text compares exactly (letter case counts).

#include "core/DataPacket.h"

#include <string_view>
#include <vector>

class TDataSetFilter {
public:
    // Raises an error naming the text when it is not such a filter or names an unknown field.
    TDataSetFilter(std::u16string_view text, const std::vector<TFieldDef>& fields);
    bool Accepts(const TDataRow& row) const;

private:
    enum class TOp { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual };
    struct TTerm {
        int Field;
        TOp Op;
        TFieldValue Constant; // converted to the field's type
    };
    std::vector<TTerm> FTerms;
};
