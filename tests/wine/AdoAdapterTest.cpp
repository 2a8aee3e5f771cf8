// The parts of the ADO adapter that run without ADO: values as VARIANTs, ADO types as fields,
// and the honest failure of a connection that cannot be made here.

#include "core/Errors.h"
#include "platform/win32/com/AdoDatabase.h"
#include "platform/win32/com/AdoFieldValues.h"
#include "toolkit/data/DbConnectionString.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

// Includes the cases that are easily lost: an empty value, an integer beyond 32 bits, text outside
// ASCII with a quote, bytes with a leading zero, and a date with a time.
TEST(AdoAdapter, ValuesRoundTripThroughVariants) {
    const TFieldValue values[] = {
        TFieldValue{},     std::int64_t{-9000000000LL},   2.5, true, std::u16string(u"宽 'x'"),
        TBytes{0, 1, 255}, EncodeDateTime(1900, 1, 1, 12)};
    for (const auto& value : values) {
        const TVariant variant = ToVariant(value);
        EXPECT_EQ(FromVariant(variant), value) << TextToUtf8(ValueToText(value));
    }
    // An automation date counts days from 30 December 1899, so that day itself must be 0.0.
    EXPECT_EQ(ToVariant(EncodeDateTime(1899, 12, 30)).Value().date, 0.0);
    TVariant currency;
    currency.Get()->vt = VT_CY;
    // A currency VARIANT holds ten-thousandths: 125000 / 10000 = 12.5.
    currency.Get()->cyVal.int64 = 125000;
    EXPECT_EQ(FromVariant(currency), TFieldValue(12.5));
    TVariant shortInteger;
    shortInteger.Get()->vt = VT_I2;
    // Smaller integer types are widened to 64 bits with their sign kept.
    shortInteger.Get()->iVal = -3;
    EXPECT_EQ(FromVariant(shortInteger), TFieldValue(std::int64_t{-3}));
}

TEST(AdoAdapter, AdoTypesBecomeFieldTypes) {
    struct TCase {
        int Type;
        long Size, Attributes;
        TFieldType Expected;
        int ExpectedSize;
        bool Required;
    };
    // The attributes decide as well as the type. 0x60 marks a nullable column and 0xE0 adds the
    // bit for long data, so type 200 becomes a String of 30 with the first and a Memo with the
    // second. A size is expected only for the two string types; elsewhere it is 0, whatever ADO
    // reports.
    const TCase cases[] = {
        {3, 4, 0x10, TFieldType::Integer, 0, true},      // int, not nullable
        {20, 8, 0x60, TFieldType::Integer, 0, false},    // bigint, nullable
        {11, 2, 0x60, TFieldType::Boolean, 0, false},    // bit
        {131, 19, 0x60, TFieldType::Float, 0, false},    // decimal as floating point
        {6, 8, 0x60, TFieldType::Float, 0, false},       // money
        {135, 16, 0x60, TFieldType::DateTime, 0, false}, // datetime
        {200, 30, 0x60, TFieldType::String, 30, false},  // varchar(30)
        {202, 100, 0x60, TFieldType::WideString, 100, false},
        {201, 2147483647, 0xE0, TFieldType::Memo, 0, false}, // text
        {203, 1073741823, 0xE0, TFieldType::Memo, 0, false}, // ntext
        {200, 2147483647, 0xE0, TFieldType::Memo, 0, false}, // varchar(max) comes as long
        {205, 2147483647, 0xE0, TFieldType::Blob, 0, false}, // image
    };
    for (const auto& c : cases) {
        const TFieldDef def = AdoFieldDef(c.Type, c.Size, c.Attributes);
        EXPECT_EQ(def.DataType, c.Expected) << c.Type;
        EXPECT_EQ(def.Size, c.ExpectedSize) << c.Type;
        EXPECT_EQ(def.Required, c.Required) << c.Type;
    }
    // A type without a matching field type raises instead of being mapped to something close.
    EXPECT_THROW(AdoFieldDef(136, 0, 0), Exception); // a chapter column
    // The opposite direction, from field type to ADO type, as parameters need it.
    EXPECT_EQ(AdoParameterType(TFieldType::WideString), 202);
    EXPECT_EQ(AdoParameterType(TFieldType::DateTime), 135);
    EXPECT_EQ(AdoParameterType(TFieldType::Blob), 205);
}

TEST(AdoAdapter, AConnectionThatCannotBeMadeRaisesItsError) {
    // COM has to be initialised on this thread before the provider is used.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    auto provider = MakeAdoDatabaseProvider();
    auto connection = provider->NewConnection();
    // The values are given in the order password, user, server.
    EXPECT_THROW(connection->Open(FormatConnectionString(sSqlServerConnectionText,
                                                         {u"pw", u"SA", u"no-such-host\\NOPE"})),
                 Exception);
    // After the failed Open the connection object still exists, and a query on it must raise as
    // well.
    EXPECT_THROW(connection->Query(u"select 1"), Exception);
    CoUninitialize();
}

} // namespace
