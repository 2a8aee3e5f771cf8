// Connection strings and parameter markers: the texts the database layer builds and reads.

#include "core/Errors.h"
#include "core/Text.h"
#include "toolkit/data/DbConnectionString.h"
#include "toolkit/data/DbParamMarkers.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionString, PlainValuesGiveThePartTextsUnchanged) {
    // The values fill the places of the text in order. None of them holds a special character, so
    // none gets quotes, and an empty password stays empty.
    EXPECT_EQ(FormatConnectionString(sSqlServerConnectionText, {u"pw", u"SA", u"."}),
              u"Provider=SQLOLEDB.1;Password=pw;Persist Security Info=True;User ID=SA;Data "
              u"Source=.");
    EXPECT_EQ(FormatConnectionString(sSqlDatabaseConnectionText,
                                     {u"", u"SA", u"ZORVATEKDB", u".\\SQLEXPRESS"}),
              u"Provider=SQLOLEDB.1;Password=;Persist Security Info=True;User ID=SA;Initial "
              u"Catalog=ZORVATEKDB;Data Source=.\\SQLEXPRESS");
    EXPECT_EQ(FormatConnectionString(sOdbcConnectionText, {u"MyDsn"}),
              u"Provider=MSDASQL.1;Persist Security Info=False;Data Source=MyDsn");
    // A text with a place but no value for it is an error, not a gap in the result.
    EXPECT_THROW(FormatConnectionString(sOdbcConnectionText, {}), Exception);
}

TEST(ConnectionString, HostileValuesStayOneValue) {
    // Each value holds something that means more in a connection string: a separator, an equals
    // sign, or one or both kinds of quote. The first would switch the database if it were not
    // quoted.
    const std::u16string hostile[] = {
        u"a;Initial Catalog=master", u"x=y", u"it's", u"say \"hi\";", u"'\"';=", u"semi;"};
    for (const auto& value : hostile) {
        const std::u16string text =
            FormatConnectionString(sSqlDatabaseConnectionText, {value, value, u"db", u"."});
        const TConnectionValues parsed = ParseConnectionString(text);
        // The six are the provider, password, security setting, user, catalog and data source. A
        // value that broke out of its quotes would change this count or one of the values below.
        EXPECT_EQ(parsed.size(), 6u) << TextToUtf8(text);
        EXPECT_EQ(ConnectionValue(parsed, {u"Password"}), value) << TextToUtf8(text);
        EXPECT_EQ(ConnectionValue(parsed, {u"user id"}), value);
        EXPECT_EQ(ConnectionValue(parsed, {u"Initial Catalog"}), u"db");
        EXPECT_EQ(ConnectionValue(parsed, {u"Data Source"}), u".");
    }
    // The value is wrapped in double quotes and each one inside it is doubled.
    EXPECT_EQ(QuoteConnectionValue(u"say \"hi\""), u"\"say \"\"hi\"\"\"");
    // Blanks at the ends are dropped as from a plain value, quoted or not.
    EXPECT_EQ(QuoteConnectionValue(u" NEWDB "), u"NEWDB");
    EXPECT_EQ(QuoteConnectionValue(u" a;b "), u"\"a;b\"");
}

TEST(ConnectionString, ParsingFollowsTheOleDbRules) {
    // Blanks around names and plain values are dropped, empty parts between semicolons are
    // skipped, a doubled quote inside a quoted value gives one, and a doubled equals sign belongs
    // to the name.
    const TConnectionValues v =
        ParseConnectionString(u" provider = SQLOLEDB.1 ;; Password='a''b;c' ;User ID=\"x\"\"y\";"
                              u"Key==Eq=1;Data Source=. ");
    EXPECT_EQ(ConnectionValue(v, {u"PROVIDER"}), u"SQLOLEDB.1");
    EXPECT_EQ(ConnectionValue(v, {u"Password"}), u"a'b;c");
    EXPECT_EQ(ConnectionValue(v, {u"User ID"}), u"x\"y");
    EXPECT_EQ(ConnectionValue(v, {u"Key=Eq"}), u"1");
    // Several names are alternatives: Server is absent here, so Data Source answers.
    EXPECT_EQ(ConnectionValue(v, {u"Server", u"Data Source"}), u".");
    EXPECT_EQ(ConnectionValue(v, {u"Missing"}), u"");
    // In order: a quote never closed, text after the closing quote, a part without an equals sign,
    // and an empty name.
    for (const char16_t* bad : {u"Password='open", u"Password=\"x\"y", u"novalue", u"=x"})
        EXPECT_THROW(ParseConnectionString(bad), Exception) << TextToUtf8(bad);
}

TEST(ParamMarkers, ColonMarkersBecomePositionalOutsideLiterals) {
    // Colons inside brackets, either kind of quotes and both kinds of comment are left alone. A
    // doubled colon outside them is an escape and comes out as one.
    const TParamMarkers m = ParseParamMarkers(
        u"Insert Into t(a,[b:c],\"d:e\") Values(:CatID, ':not', :FuncName) -- :comment\n"
        u"/* :block */ select '12:30', a::b, :_x1");
    EXPECT_EQ(m.Text, u"Insert Into t(a,[b:c],\"d:e\") Values(?, ':not', ?) -- :comment\n"
                      u"/* :block */ select '12:30', a:b, ?");
    // The names keep the order of the question marks, which is how values are matched to
    // positions.
    EXPECT_EQ(m.Names, (std::vector<std::u16string>{u"CatID", u"FuncName", u"_x1"}));
    // The doubled quote does not end the literal, so :x is still inside it.
    const TParamMarkers none = ParseParamMarkers(u"select 'it''s :x' from t where a = ': b'");
    EXPECT_TRUE(none.Names.empty());
    EXPECT_EQ(none.Text, u"select 'it''s :x' from t where a = ': b'");
}

} // namespace
