/*
 * Turns a TDataPacket into one flat run of bytes and back. The writer puts out signature, version
 * and field count, then the field definitions, then the row count and, for each row, a null bitmap
 * followed by its non-null values. The reader takes the same parts in the same order, so the two
 * sides must change together. Values carry no type tag; their layout follows from the field's
 * type, which is why the definitions come first. The reader holds each count and length against
 * the bytes left before it allocates, and what it finds wrong raises an Exception.
 */
#include "core/DataPacket.h"

#include "core/Errors.h"

#include <cstring>

namespace {

constexpr char Magic[4] = {'V', 'K', 'D', 'P'};
// The reader accepts this number alone, so a change of the layout needs a new one.
constexpr std::uint16_t Version = 1;
// Bit 0 of a field's flags byte; the reader ignores the other bits.
constexpr std::uint8_t RequiredFlag = 1;
// The fewest bytes a field's definition takes: name length, type, flags and width.
constexpr std::size_t MinFieldBytes = 8;
// A null takes one bit of the packet but a whole value in memory: the rows may hold at most
// CellsPerByte values (null or not) per byte of the packet, beyond FreeCells.
constexpr std::uint64_t CellsPerByte = 2;
constexpr std::uint64_t FreeCells = 65536;

class TPacketWriter {
public:
    void Bytes(const void* data, std::size_t count) {
        const auto* p = static_cast<const std::uint8_t*>(data);
        FOut.insert(FOut.end(), p, p + count);
    }
    template <class T> void Le(T value) {
        std::uint8_t cell[sizeof(T)];
        std::memcpy(cell, &value, sizeof(T)); // the builds are little endian
        Bytes(cell, sizeof(T));
    }
    // The length counts UTF-16 code units, not bytes. Field names use the 16-bit length, values
    // the 32-bit one.
    void Text(std::u16string_view text, bool shortLength) {
        if (shortLength)
            Le(static_cast<std::uint16_t>(text.size()));
        else
            Le(static_cast<std::uint32_t>(text.size()));
        Bytes(text.data(), text.size() * sizeof(char16_t)); // UTF-16LE on these builds
    }
    // Moves the buffer out, so this is the last call on a writer.
    TBytes Take() { return std::move(FOut); }

private:
    TBytes FOut;
};

[[noreturn]] void Damaged(const char16_t* what) {
    throw Exception(std::u16string(u"Invalid data packet: ") + what);
}

class TPacketReader {
public:
    explicit TPacketReader(const TBytes& bytes) : FBytes(bytes) {}
    const std::uint8_t* Take(std::size_t count) {
        // Compared by subtraction, because FPos + count could wrap around for a huge count and
        // pass the test.
        if (count > FBytes.size() - FPos)
            Damaged(u"unexpected end of data");
        const std::uint8_t* p = FBytes.data() + FPos;
        FPos += count;
        return p;
    }
    // Copies with memcpy because the read position need not be aligned for T.
    template <class T> T Le() {
        T value;
        std::memcpy(&value, Take(sizeof(T)), sizeof(T));
        return value;
    }
    std::u16string Text(bool shortLength) {
        const std::size_t n =
            shortLength ? Le<std::uint16_t>() : static_cast<std::size_t>(Le<std::uint32_t>());
        // Halving what is left keeps n * 2 from overflowing and refuses a false length before the
        // string is allocated: with 10 bytes left, n may be at most 5.
        if (n > (FBytes.size() - FPos) / 2)
            Damaged(u"text longer than the data");
        std::u16string text(n, u'\0');
        std::memcpy(text.data(), Take(n * 2), n * 2);
        return text;
    }
    bool AtEnd() const { return FPos == FBytes.size(); }
    std::size_t Remaining() const { return FBytes.size() - FPos; }

private:
    // A reference, not a copy: the bytes must outlive the reader, and the pointers that Take
    // returns point into them.
    const TBytes& FBytes;
    // Offset of the next unread byte. Only Take moves it, after its check, so it never passes the
    // end and the subtractions from FBytes.size() cannot wrap.
    std::size_t FPos = 0;
};

// Whether the value already has the kind that fields of the type hold.
bool HoldsType(const TFieldValue& value, TFieldType type) {
    switch (type) {
    case TFieldType::Integer:
        return std::holds_alternative<std::int64_t>(value);
    case TFieldType::Float:
        return std::holds_alternative<double>(value);
    case TFieldType::Boolean:
        return std::holds_alternative<bool>(value);
    case TFieldType::DateTime:
        return std::holds_alternative<TDateTime>(value);
    case TFieldType::Blob:
        return std::holds_alternative<TBytes>(value);
    // String, WideString and Memo share one kind of value.
    default:
        return std::holds_alternative<std::u16string>(value);
    }
}

// Writes one value in the layout of its field's type. A value of another kind goes through
// ConvertValue first: the integer 5 in a String field is written as the text "5". Nulls belong in
// the row's bitmap and must not be passed here.
void WriteValue(TPacketWriter& out, TFieldType type, const TFieldValue& given) {
    TFieldValue converted;
    if (!HoldsType(given, type))
        converted = ConvertValue(given, type);
    // Binds to the given value when it already fits, so long texts and blobs are not copied.
    const TFieldValue& value = HoldsType(given, type) ? given : converted;
    switch (type) {
    case TFieldType::String:
    case TFieldType::WideString:
    case TFieldType::Memo:
        out.Text(std::get<std::u16string>(value), false);
        break;
    case TFieldType::Integer:
        out.Le(std::get<std::int64_t>(value));
        break;
    case TFieldType::Float:
        out.Le(std::get<double>(value));
        break;
    case TFieldType::Boolean:
        out.Le(static_cast<std::uint8_t>(std::get<bool>(value) ? 1 : 0));
        break;
    case TFieldType::DateTime:
        out.Le(std::get<TDateTime>(value).Value);
        break;
    case TFieldType::Blob: {
        const auto& bytes = std::get<TBytes>(value);
        out.Le(static_cast<std::uint32_t>(bytes.size()));
        out.Bytes(bytes.data(), bytes.size());
        break;
    }
    }
}

// The mirror of WriteValue: each case must read the same width that is written there, or all later
// values shift.
TFieldValue ReadValue(TPacketReader& in, TFieldType type) {
    switch (type) {
    case TFieldType::String:
    case TFieldType::WideString:
    case TFieldType::Memo:
        return in.Text(false);
    case TFieldType::Integer:
        return in.Le<std::int64_t>();
    case TFieldType::Float:
        return in.Le<double>();
    case TFieldType::Boolean:
        // Any non-zero byte reads as true, though the writer puts out only 0 and 1.
        return in.Le<std::uint8_t>() != 0;
    case TFieldType::DateTime:
        return TDateTime{in.Le<double>()};
    case TFieldType::Blob: {
        const std::size_t n = in.Le<std::uint32_t>();
        // Take checks the length before TBytes allocates, so a false one cannot claim gigabytes.
        const std::uint8_t* p = in.Take(n);
        return TBytes(p, p + n);
    }
    }
    Damaged(u"unknown field type");
}

} // namespace

// Searches from the front, so of several fields with the same name the first is found.
int FindFieldIndex(const std::vector<TFieldDef>& fields, std::u16string_view name) {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (SameText(fields[i].Name, name))
            return static_cast<int>(i);
    return -1;
}

TBytes DataPacketToBytes(const TDataPacket& packet) {
    // The field count is stored in 16 bits.
    if (packet.Fields.size() > 0xFFFF)
        throw Exception(u"A data packet holds at most 65535 fields");
    TPacketWriter out;
    out.Bytes(Magic, sizeof Magic);
    out.Le(Version);
    out.Le(static_cast<std::uint16_t>(packet.Fields.size()));
    for (const auto& field : packet.Fields) {
        out.Text(field.Name, true);
        out.Le(static_cast<std::uint8_t>(field.DataType));
        out.Le(static_cast<std::uint8_t>(field.Required ? RequiredFlag : 0));
        out.Le(field.Size);
    }
    out.Le(static_cast<std::uint32_t>(packet.Rows.size()));
    // One bit per field, rounded up to whole bytes: 8 fields take 1 byte, 9 take 2.
    const std::size_t bitmapSize = (packet.Fields.size() + 7) / 8;
    for (const auto& row : packet.Rows) {
        if (row.size() != packet.Fields.size())
            throw Exception(u"A data packet row must hold one value per field");
        TBytes nulls(bitmapSize, 0);
        // Field i is bit i % 8 of byte i / 8, counted from the lowest bit: field 10 is bit 2 of
        // byte 1. A set bit means null, and no bytes follow for that field.
        for (std::size_t i = 0; i < row.size(); ++i)
            if (IsNull(row[i]))
                nulls[i / 8] |= static_cast<std::uint8_t>(1 << (i % 8));
        out.Bytes(nulls.data(), nulls.size());
        for (std::size_t i = 0; i < row.size(); ++i)
            if (!IsNull(row[i]))
                WriteValue(out, packet.Fields[i].DataType, row[i]);
    }
    return out.Take();
}

void SaveDataPacket(const TDataPacket& packet, TStream& target) {
    const TBytes bytes = DataPacketToBytes(packet);
    target.Write(bytes.data(), bytes.size());
}

bool IsDataPacket(const TBytes& bytes) {
    // The size is tested first so that memcmp does not read past a shorter input.
    return bytes.size() >= sizeof Magic && std::memcmp(bytes.data(), Magic, sizeof Magic) == 0;
}

TDataPacket BytesToDataPacket(const TBytes& bytes) {
    if (!IsDataPacket(bytes))
        Damaged(u"the data does not start with a data packet's signature");
    TPacketReader in(bytes);
    in.Take(sizeof Magic);
    if (in.Le<std::uint16_t>() != Version)
        Damaged(u"unknown version");
    TDataPacket packet;
    const std::size_t fieldCount = in.Le<std::uint16_t>();
    // A definition with an empty name still takes 2 + 1 + 1 + 4 bytes, so a false count fails here
    // before resize allocates for it.
    if (fieldCount > in.Remaining() / MinFieldBytes)
        Damaged(u"more fields than the data holds");
    packet.Fields.resize(fieldCount);
    for (auto& field : packet.Fields) {
        field.Name = in.Text(true);
        const auto type = in.Le<std::uint8_t>();
        // Checked before the cast, so that ReadValue meets only declared types.
        if (type < static_cast<std::uint8_t>(TFieldType::String) ||
            type > static_cast<std::uint8_t>(TFieldType::Blob))
            Damaged(u"unknown field type");
        field.DataType = static_cast<TFieldType>(type);
        field.Required = (in.Le<std::uint8_t>() & RequiredFlag) != 0;
        field.Size = in.Le<std::int32_t>();
    }
    const std::uint32_t rowCount = in.Le<std::uint32_t>();
    // Without fields a row takes no bytes, so the checks below would let any row count through.
    if (packet.Fields.empty() && rowCount > 0)
        Damaged(u"rows without fields");
    // Widened to 64 bits before multiplying, as the product of a 32-bit and a 16-bit count can
    // exceed 32 bits.
    const std::uint64_t cells = std::uint64_t{rowCount} * packet.Fields.size();
    // A packet of 1000 bytes may declare up to 2 * 1000 + 65536 = 67536 values.
    if (cells > CellsPerByte * bytes.size() + FreeCells)
        Damaged(u"more values than the data backs");
    const std::size_t bitmapSize = (packet.Fields.size() + 7) / 8;
    for (std::uint32_t r = 0; r < rowCount; ++r) {
        const std::uint8_t* nulls = in.Take(bitmapSize);
        // The values start out null, so only fields with a clear bit need reading.
        TDataRow row(packet.Fields.size());
        for (std::size_t i = 0; i < row.size(); ++i)
            if (!(nulls[i / 8] & (1 << (i % 8))))
                row[i] = ReadValue(in, packet.Fields[i].DataType);
        packet.Rows.push_back(std::move(row));
    }
    if (!in.AtEnd())
        Damaged(u"bytes after the last row");
    return packet;
}

// Takes everything from the stream's position to its end. The packet must be the last thing in the
// stream, since BytesToDataPacket refuses bytes after the last row.
TDataPacket LoadDataPacket(TStream& source) {
    TBytes bytes(AddressableSize(source.Size() - source.Position()));
    source.ReadBuffer(bytes.data(), bytes.size());
    return BytesToDataPacket(bytes);
}
