#pragma once
// Rows of a query as one text, which an expectation compares at a glance.

#include "core/DataPacket.h"
#include "core/DataValue.h"

#include <string>

// The first column of every row, as text, joined by ",".
inline std::u16string FirstColumnText(const TDataPacket& rows) {
    std::u16string text;
    for (const auto& row : rows.Rows)
        text += (text.empty() ? u"" : u",") + ValueToText(row.at(0));
    return text;
}
