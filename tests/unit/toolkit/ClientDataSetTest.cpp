#include "toolkit/data/ClientDataSet.h"
#include "core/Errors.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// tabRepDetailTable-like rows: (RepID, dtID, sName).
TDataPacket Details() {
    TDataPacket p;
    p.Fields = {{u"RepID", TFieldType::Integer, 0, true},
                {u"dtID", TFieldType::Integer, 0, false},
                {u"sName", TFieldType::WideString, 20, false}};
    // RepID 5 appears three times with other rows in between, so a filter on it has to skip rows
    // and not merely cut a range. Each name is made from dtID: 74 gives t74.
    const std::int64_t rows[][2] = {{5, 74}, {6, 80}, {5, 75}, {7, 90}, {5, 76}};
    for (const auto& r : rows)
        p.Rows.push_back({r[0], r[1], std::u16string(u"t").append(IntToStr(r[1]))});
    return p;
}

// Joins one field's text over the visible rows. It moves the dataset and leaves it at the end, so
// a caller that needs a current row must position it again.
std::u16string Walk(TClientDataSet& ds, std::u16string_view field) {
    std::u16string out;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        if (!out.empty())
            out += u',';
        out += ds.FieldByName(field).AsString();
    }
    return out;
}

TEST(ClientDataSet, WalksFieldsByNameAndIndex) {
    TClientDataSet ds;
    EXPECT_FALSE(ds.Active());
    ds.SetData(Details());
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_EQ(ds.FieldCount(), 3);
    EXPECT_EQ(ds.Fields(1).FieldName(), u"dtID");
    EXPECT_EQ(ds.FieldByName(u"DTID").AsInteger(), 74);
    EXPECT_EQ(Walk(ds, u"dtID"), u"74,80,75,90,76");
    EXPECT_TRUE(ds.Eof());
    ds.Last();
    EXPECT_EQ(ds.RecNo(), 5);
    // From the fifth row, Prior leads to the fourth, whose name is t90.
    ds.Prior();
    EXPECT_EQ(ds.Fields(2).AsString(), u"t90");
    // The two lookups differ on a missing name: FindField returns null, FieldByName throws.
    EXPECT_EQ(ds.FindField(u"none"), nullptr);
    EXPECT_THROW(ds.FieldByName(u"none"), Exception);
    // With fields but no rows the dataset is still usable: it is at the end at once, and a field
    // reads as null and, as a number, as 0.
    ds.SetData({Details().Fields, {}});
    ds.First();
    EXPECT_TRUE(ds.Eof());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.Fields(0).AsInteger(), 0);
    EXPECT_TRUE(ds.Fields(0).IsNull());
}

TEST(ClientDataSet, AppendEditPostCancelAndDelete) {
    TClientDataSet ds;
    ds.SetData(Details());
    // No Append or Edit has come before, so the write is refused.
    EXPECT_THROW(ds.Fields(0).SetValue(std::int64_t{1}), Exception);
    ds.Append();
    // Text and a floating-point number both go into integer fields here and are converted on the
    // way in.
    ds.Fields(0).SetAsString(u"8");
    ds.FieldByName(u"dtID").SetValue(91.0);
    ds.Post();
    EXPECT_EQ(ds.RecordCount(), 6);
    EXPECT_EQ(ds.Fields(1).AsInteger(), 91);
    EXPECT_TRUE(ds.Fields(2).IsNull());
    ds.First();
    ds.Edit();
    ds.Fields(2).SetAsString(u"changed");
    ds.Cancel();
    EXPECT_EQ(ds.Fields(2).AsString(), u"t74");
    ds.Edit();
    ds.Fields(2).SetAsString(u"changed");
    ds.Next(); // moving posts the edit
    ds.First();
    EXPECT_EQ(ds.Fields(2).AsString(), u"changed");
    ds.Delete();
    // After the delete the following row, dtID 80, becomes current. The deleted row had been
    // edited before, but counts as one change.
    EXPECT_EQ(ds.RecordCount(), 5);
    EXPECT_EQ(ds.Fields(1).AsInteger(), 80);
    EXPECT_EQ(ds.ChangeCount(), 2); // the appended row and the deleted edited one
    ds.Edit();
    EXPECT_THROW(ds.Fields(0).SetAsString(u"abc"), EConvertError);
}

TEST(ClientDataSet, AppendRecordConvertsEachValueOrAppendsNothing) {
    TClientDataSet ds;
    ds.SetData(Details());
    ds.AppendRecord({std::u16string(u" 8"), 91.0, std::int64_t{12}});
    EXPECT_EQ(ds.RecordCount(), 6);
    EXPECT_EQ(ds.Fields(0).Value(), TFieldValue(std::int64_t{8}));
    EXPECT_EQ(ds.Fields(1).Value(), TFieldValue(std::int64_t{91}));
    EXPECT_EQ(ds.Fields(2).Value(), TFieldValue(std::u16string(u"12")));
    ds.AppendRecord({std::int64_t{9007199254740993}, TFieldValue{}, std::u16string(u"n")});
    EXPECT_EQ(ds.Fields(0).AsInteger(), 9007199254740993);
    EXPECT_TRUE(ds.Fields(1).IsNull());
    EXPECT_THROW(ds.AppendRecord({std::u16string(u"abc"), TFieldValue{}, TFieldValue{}}),
                 EConvertError);
    EXPECT_THROW(ds.AppendRecord({std::int64_t{1}}), Exception);
    EXPECT_EQ(ds.RecordCount(), 7);
    EXPECT_EQ(ds.State(), TDataSetState::Browse);
    EXPECT_EQ(ds.ChangeCount(), 2);
}

TEST(ClientDataSet, EqualityFiltersAndLocate) {
    TClientDataSet ds;
    ds.SetData(Details());
    ds.SetFilter(u"RepID=5");
    // Setting the filter text alone hides nothing; it takes effect once filtering is switched on.
    // From then on a new text applies immediately.
    EXPECT_EQ(ds.RecordCount(), 5); // not yet filtered
    ds.SetFiltered(true);
    EXPECT_EQ(Walk(ds, u"dtID"), u"74,75,76");
    ds.SetFilter(u"RepID = 5 and dtID<>75");
    EXPECT_EQ(Walk(ds, u"dtID"), u"74,76");
    ds.SetFilter(u"sName='t90'");
    EXPECT_EQ(Walk(ds, u"dtID"), u"90");
    // Only comparisons joined by "and" over known fields are understood. Other forms throw when
    // the text is set, not later while walking.
    EXPECT_THROW(ds.SetFilter(u"RepID in (5,6)"), Exception);
    EXPECT_THROW(ds.SetFilter(u"Nope=1"), Exception);
    ds.SetFilter(u"RepID=5");
    // The text 76 matches the integer 76. The record number 3 counts within the view 74, 75, 76;
    // in the full list that row is the fifth.
    EXPECT_TRUE(ds.Locate(u"dtID", {std::u16string(u"76")}));
    EXPECT_EQ(ds.RecNo(), 3);
    EXPECT_FALSE(ds.Locate(u"dtID", {std::int64_t{80}})); // filtered out
    // A search that finds nothing leaves the current record where it was.
    EXPECT_EQ(ds.RecNo(), 3);
    ds.SetFiltered(false);
    EXPECT_EQ(ds.RecordCount(), 5);
    // Several fields are separated by semicolons and take their values in the same order. The
    // third argument of the next call makes the text comparison ignore case.
    EXPECT_TRUE(ds.Locate(u"RepID;dtID", {std::int64_t{6}, std::int64_t{80}}));
    EXPECT_TRUE(ds.Locate(u"sName", {std::u16string(u"T90")}, true));
    EXPECT_FALSE(ds.Locate(u"sName", {std::u16string(u"T90")}));
}

TEST(ClientDataSet, AppendedRowsJoinAFilteredViewWhenTheFilterTakesThem) {
    TClientDataSet ds;
    ds.SetData(Details());
    ds.SetFilter(u"RepID=5");
    ds.SetFiltered(true);
    ds.Last();
    ds.Append();
    ds.Fields(0).SetValue(std::int64_t{5});
    ds.Fields(1).SetValue(std::int64_t{77});
    ds.Post();
    EXPECT_EQ(ds.Fields(1).AsInteger(), 77);
    EXPECT_EQ(ds.RecNo(), 4);
    ds.Append();
    ds.Fields(0).SetValue(std::int64_t{6});
    ds.Fields(1).SetValue(std::int64_t{81});
    ds.Post();
    // The row with RepID 6 does not pass the filter, so it vanishes from the view when posted and
    // the first visible row becomes current.
    EXPECT_FALSE(ds.Eof());
    EXPECT_EQ(ds.RecNo(), 1);
    EXPECT_EQ(Walk(ds, u"dtID"), u"74,75,76,77");
    ds.SetFiltered(false);
    EXPECT_EQ(Walk(ds, u"dtID"), u"74,80,75,90,76,77,81");
    ds.SetData({Details().Fields, {}});
    // The filter text has outlived both the switching off and the new data, so it still asks for
    // RepID 5. The posted row stays invisible, leaving the view empty and at its end, yet counts
    // as a change. The two earlier changes went with the old data.
    ds.SetFiltered(true);
    ds.Append();
    ds.Fields(0).SetValue(std::int64_t{6});
    ds.Post();
    EXPECT_TRUE(ds.Eof());
    EXPECT_EQ(ds.RecordCount(), 0);
    EXPECT_EQ(ds.ChangeCount(), 1);
}

TEST(ClientDataSet, BookmarksSurviveFilterChanges) {
    TClientDataSet ds;
    ds.SetData(Details());
    ds.Locate(u"dtID", {std::int64_t{75}});
    const auto mark = ds.GetBookmark();
    ds.SetFilter(u"RepID=6");
    ds.SetFiltered(true);
    // This moves to dtID 80, the only row the filter shows. The mark must therefore name the row
    // itself and not a position in the view.
    ds.First();
    ds.SetFiltered(false);
    ds.GotoBookmark(mark);
    EXPECT_EQ(ds.Fields(1).AsInteger(), 75);
}

TEST(ClientDataSet, SavesAndLoadsFilesAndStreams) {
    TTempFolder temp;
    TClientDataSet ds;
    ds.SetData(Details());
    ds.Append();
    ds.Fields(0).SetValue(std::int64_t{9});
    ds.Post();
    ds.SaveToFile(temp / u"rows.dat");
    TClientDataSet back;
    back.LoadFromFile(temp / u"rows.dat");
    EXPECT_EQ(back.Data(), ds.Data());
    EXPECT_EQ(back.RecordCount(), 6);
    // The appended row was saved as ordinary data, so the loaded dataset starts without pending
    // changes.
    EXPECT_EQ(back.ChangeCount(), 0);
    TMemoryStream stream;
    back.SaveToStream(stream);
    // Writing left the stream at its end; loading reads from the current position.
    stream.SetPosition(0);
    TClientDataSet third;
    third.LoadFromStream(stream);
    EXPECT_EQ(third.Data(), ds.Data());
    // A load that fails leaves the dataset as it was.
    EXPECT_THROW(third.LoadFromBytes({1, 2, 3}), Exception);
    EXPECT_EQ(third.Data(), ds.Data());
}

} // namespace
