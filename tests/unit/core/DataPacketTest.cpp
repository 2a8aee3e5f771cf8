#include "core/DataPacket.h"
#include "core/Errors.h"
#include "core/Text.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One field of each type and a ninth one, which pushes the null map of a row past eight bits. The
// values of a row must stand in the order of the fields.
TDataPacket EveryType() {
    TDataPacket p;
    p.Fields = {{u"s", TFieldType::String, 30, true},    {u"w", TFieldType::WideString, 100, false},
                {u"i", TFieldType::Integer, 0, false},   {u"f", TFieldType::Float, 0, false},
                {u"b", TFieldType::Boolean, 0, false},   {u"d", TFieldType::DateTime, 0, false},
                {u"m", TFieldType::Memo, 0, false},      {u"x", TFieldType::Blob, 0, false},
                {u"nine", TFieldType::Integer, 0, false}};
    p.Rows.push_back({std::u16string(u"tabXTCS"), std::u16string(u"宽字符"), std::int64_t{-5}, 2.5,
                      true, EncodeDateTime(2024, 2, 29, 13, 45, 7, 250),
                      std::u16string(u"line1\r\nline2"), TBytes{0, 1, 255}, std::int64_t{9}});
    p.Rows.push_back(TDataRow(9)); // all null
    // Empty and zero values must come back as such and not as null; only the ninth value is null
    // here, so its bit lies in the second byte of the map.
    p.Rows.push_back({std::u16string(), std::u16string(), std::int64_t{0}, 0.0, false, TDateTime{0},
                      std::u16string(), TBytes{}, TFieldValue{}});
    return p;
}

TEST(DataPacket, EveryTypeAndNullsRoundTrip) {
    const TDataPacket p = EveryType();
    const TBytes bytes = DataPacketToBytes(p);
    EXPECT_TRUE(IsDataPacket(bytes));
    EXPECT_EQ(BytesToDataPacket(bytes), p);
    TMemoryStream stream;
    SaveDataPacket(p, stream);
    // Saving leaves the stream at the end of what it wrote, so it is rewound before loading.
    stream.SetPosition(0);
    EXPECT_EQ(LoadDataPacket(stream), p);
}

TEST(DataPacket, LayoutStartsWithSignatureVersionAndFields) {
    TDataPacket p;
    p.Fields = {{u"ab", TFieldType::Integer, 0, true}};
    p.Rows = {{std::int64_t{7}}, {TFieldValue{}}};
    const TBytes b = DataPacketToBytes(p);
    // Numbers are little-endian and a name is counted in UTF-16 units, so "ab" has length 2 and
    // takes four bytes. Each row starts with its null map; a null adds nothing after it, which
    // makes the second row the single byte 1.
    const TBytes expected = {'V', 'K', 'D', 'P', 1,   0, 1, 0, // signature, version, 1 field
                             2,   0,   'a', 0,   'b', 0, 3, 1, 0,
                             0,   0,   0,                         // name, type, flags, size
                             2,   0,   0,   0,                    // 2 rows
                             0,   7,   0,   0,   0,   0, 0, 0, 0, // no nulls, 7
                             1};                                  // null
    EXPECT_EQ(b, expected);
}

TEST(DataPacket, ValuesAreConvertedToTheFieldType) {
    TDataPacket p;
    p.Fields = {{u"n", TFieldType::Integer, 0, false}, {u"t", TFieldType::String, 5, false}};
    // Conversion happens on writing: the text loses its spaces and becomes 42, the number becomes
    // "3". A value that cannot be converted therefore fails in DataPacketToBytes, before there is
    // anything to read.
    p.Rows = {{std::u16string(u" 42 "), std::int64_t{3}}};
    const TDataPacket back = BytesToDataPacket(DataPacketToBytes(p));
    EXPECT_EQ(std::get<std::int64_t>(back.Rows[0][0]), 42);
    EXPECT_EQ(std::get<std::u16string>(back.Rows[0][1]), u"3");
    p.Rows = {{std::u16string(u"x"), TFieldValue{}}};
    EXPECT_THROW(DataPacketToBytes(p), EConvertError);
}

TEST(DataPacket, DamagedBytesAreRefused) {
    const TBytes good = DataPacketToBytes(EveryType());
    EXPECT_THROW(BytesToDataPacket(TBytes{'x', 'y'}), Exception);
    // The first two cuts fall after the signature and after the first field's name length.
    for (std::size_t cut : {std::size_t{4}, std::size_t{10}, good.size() / 2, good.size() - 1})
        EXPECT_THROW(BytesToDataPacket(TBytes(good.begin(), good.begin() + cut)), Exception) << cut;
    TBytes longer = good;
    longer.push_back(0);
    EXPECT_THROW(BytesToDataPacket(longer), Exception);
    TBytes badType = good;
    // Eight bytes of header, two of name length and two for the single unit of "s" put the type at
    // offset 12.
    badType[8 + 2 + 2] = 99; // the first field's type
    EXPECT_THROW(BytesToDataPacket(badType), Exception);
    // A length that claims more than the data holds is refused before anything is allocated.
    TBytes huge =
        DataPacketToBytes({{{u"m", TFieldType::Memo, 0, false}}, {{std::u16string(u"a")}}});
    const std::uint32_t claim = 0x7FFFFFFF;
    // The packet ends with the memo's four-byte length and the two bytes of "a", so the length
    // starts six bytes from the end.
    std::memcpy(huge.data() + huge.size() - 6, &claim, 4);
    EXPECT_THROW(BytesToDataPacket(huge), Exception);
}

// Returns the message so that a test can tell which check refused the packet, or "read" when it
// was accepted. Other exception types, such as a failed allocation, are not caught and fail the
// test.
std::string RefusalOf(const TBytes& bytes) {
    try {
        BytesToDataPacket(bytes);
    } catch (const Exception& e) {
        return TextToUtf8(e.Message());
    }
    return "read";
}

// Counts that a small packet cannot back are refused before memory is taken for them: a null
// costs a bit of the packet but a whole value in memory.
TEST(DataPacket, CountsMustBeBackedByTheData) {
    TDataPacket wide;
    for (int i = 0; i < 16; ++i)
        wide.Fields.push_back({u"f" + IntToStr(i), TFieldType::Blob, 0, false});
    TDataPacket nulls = wide;
    // 96000 nulls in 12000 bytes of null maps. The packet of values below has just as many values
    // but at least one byte for each, so it must be read.
    nulls.Rows.assign(6000, TDataRow(16)); // two bytes of null map per row of 16 values
    TDataPacket values = wide;
    values.Rows.assign(6000, TDataRow(16, TBytes{7}));
    // Claims 65535 fields over 1000 bytes. Even a nameless field takes eight bytes (name length,
    // type, flags, size), so at most 125 would fit.
    TBytes manyFields = {'V', 'K', 'D', 'P', 1, 0, 0xFF, 0xFF};
    manyFields.resize(manyFields.size() + 1000);

    EXPECT_EQ(RefusalOf(DataPacketToBytes(nulls)),
              "Invalid data packet: more values than the data backs");
    EXPECT_EQ(RefusalOf(manyFields), "Invalid data packet: more fields than the data holds");
    EXPECT_EQ(RefusalOf(DataPacketToBytes(values)), "read");
    // 16000 nulls in 2000 bytes of maps must still be read: rows of nulls are not refused as such.
    nulls.Rows.resize(1000);
    EXPECT_EQ(RefusalOf(DataPacketToBytes(nulls)), "read");
}

TEST(DataValue, ConversionsFollowTheFieldType) {
    EXPECT_EQ(ConvertValue(std::u16string(u"12"), TFieldType::Integer),
              TFieldValue(std::int64_t{12}));
    // Empty text means null for a number but stays an empty text for a string field.
    EXPECT_EQ(ConvertValue(std::u16string(u""), TFieldType::Integer), TFieldValue{});
    EXPECT_EQ(ConvertValue(std::u16string(u""), TFieldType::String), TFieldValue(std::u16string()));
    EXPECT_EQ(ConvertValue(2.5, TFieldType::String), TFieldValue(std::u16string(u"2.5")));
    EXPECT_EQ(ConvertValue(std::int64_t{1}, TFieldType::Boolean), TFieldValue(true));
    EXPECT_EQ(ConvertValue(std::u16string(u"false"), TFieldType::Boolean), TFieldValue(false));
    // Dates count days from 1899-12-30, which makes 1900-01-01 day 2.
    EXPECT_EQ(ConvertValue(std::u16string(u"1900-01-01"), TFieldType::DateTime),
              TFieldValue(TDateTime{2}));
    EXPECT_EQ(ValueToText(EncodeDateTime(2024, 1, 2, 3, 4, 5)), u"2024-01-02 03:04:05");
    // Milliseconds are written, as three digits, only when they are not zero.
    EXPECT_EQ(ValueToText(EncodeDateTime(2024, 1, 2, 3, 4, 5, 60)), u"2024-01-02 03:04:05.060");
    EXPECT_EQ(TextToDateTime(u"2024/1/2 3:04"), EncodeDateTime(2024, 1, 2, 3, 4));
    EXPECT_EQ(ValueToText(true), u"True");
    // The first has trailing characters, the second is well formed but exceeds the range of a
    // double.
    for (const char16_t* bad : {u"12x", u"1e999"})
        EXPECT_THROW(ConvertValue(std::u16string(bad), TFieldType::Float), EConvertError)
            << TextToUtf8(bad);
    EXPECT_THROW(ConvertValue(std::u16string(u"2024-02-30"), TFieldType::DateTime), EConvertError);
    EXPECT_THROW(ConvertValue(std::u16string(u"maybe"), TFieldType::Boolean), EConvertError);
    EXPECT_THROW(ConvertValue(TBytes{1}, TFieldType::Integer), EConvertError);
}

TEST(DataValue, DateTimeTextPadsEachPart) {
    const struct {
        TDateTime Value;
        const char16_t* Text;
    } cases[] = {
        {EncodeDateTime(2024, 1, 2), u"2024-01-02"},
        {EncodeDateTime(1899, 12, 30, 0, 0, 0, 1), u"1899-12-30 00:00:00.001"},
        {EncodeDateTime(999, 9, 9, 23, 59, 59, 999), u"0999-09-09 23:59:59.999"},
        {EncodeDateTime(1, 1, 1, 10), u"0001-01-01 10:00:00"},
        {EncodeDateTime(9999, 12, 31, 0, 1), u"9999-12-31 00:01:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateTimeToText(c.Value), c.Text) << TextToUtf8(c.Text);
}

} // namespace
