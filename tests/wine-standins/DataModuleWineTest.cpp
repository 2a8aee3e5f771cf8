// The data module's whole life on the real ADO adapter of the composition root, through the
// stand-in COM server: made before any connection, connected to the server, creating,
// filling, querying and dropping a database.

#include "database/unDB.h"
#include "tests/wine-standins/StandinTarget.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(DataModuleOnAdo, CreatesFillsQueriesAndDropsADatabase) {
    TStandinTarget target; // the login; the module uses the bound ADO provider
    std::random_device random;
    const std::u16string name = u"DM" + IntToStr(static_cast<std::int64_t>(random() % 1000000u));
    TDM dm;
    ASSERT_TRUE(dm.ConnectToSvr(u".", target.User(), target.Password(), false, false));
    dm.CreateDB(name, u"");
    ASSERT_TRUE(
        dm.ConnectToDB(u".", name, target.User(), target.Password(), true, false, false, false));
    EXPECT_EQ(dm.sDBLang, u"A");
    dm.ExecSQL(u"Create Table tabXTCS(CSMC varchar(30) primary key, CSZ varchar(20), SM "
               u"varchar(30))\r\nInsert Into tabXTCS Values('VER5.8', '1', '')");
    const TDataPacket packet = std::get<TDataPacket>(dm.GetData(u"Select CSMC From tabXTCS"));
    ASSERT_EQ(packet.Rows.size(), 1u);
    EXPECT_EQ(packet.Rows[0][0], TFieldValue(std::u16string(u"VER5.8")));
    EXPECT_FALSE(std::get<TBytes>(dm.GetData(u"#Select * From tabXTCS")).empty());
    EXPECT_FALSE(dm.ConnectToDB(u".", name, target.User(), u"wrong", true, false, false, false));

    ASSERT_TRUE(dm.ConnectToSvr(u".", target.User(), target.Password(), false, false));
    dm.DropDB(name);
    EXPECT_FALSE(
        dm.ConnectToDB(u".", name, target.User(), target.Password(), false, false, false, false));
}

} // namespace
