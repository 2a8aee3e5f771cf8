#pragma once
// Data packets: a table in bytes, as query results travel and as the branding, content and
// icon files hold their rows. The byte layout is described in docs/formats.md.

#include "core/DataValue.h"
#include "core/Streams.h"

#include <cstdint>
#include <string>
#include <vector>

struct TFieldDef {
    std::u16string Name;
    TFieldType DataType = TFieldType::String;
    // Characters of a string field; 0 for the other types.
    std::int32_t Size = 0;
    bool Required = false;
    bool operator==(const TFieldDef&) const = default;
};

using TDataRow = std::vector<TFieldValue>;

struct TDataPacket {
    std::vector<TFieldDef> Fields;
    std::vector<TDataRow> Rows; // one value per field, of the field's type, or null
    bool operator==(const TDataPacket&) const = default;
};

// The index of the field of that name (compared without regard to case), or -1.
int FindFieldIndex(const std::vector<TFieldDef>& fields, std::u16string_view name);

void SaveDataPacket(const TDataPacket& packet, TStream& target);
TBytes DataPacketToBytes(const TDataPacket& packet);
// Raises an error when the bytes are not a data packet or are damaged.
TDataPacket LoadDataPacket(TStream& source);
TDataPacket BytesToDataPacket(const TBytes& bytes);
// Whether the bytes start like a data packet.
bool IsDataPacket(const TBytes& bytes);
