#pragma once
// The in-memory client dataset: a table loaded from a data packet (a file, a stream, bytes, or
// a query through a provider), walked with First/Next/Eof, edited with Append/Edit/Post,
// narrowed by a filter, searched with Locate, and written back through its provider.

#include "core/DataPacket.h"
#include "toolkit/data/DataSetFilter.h"
#include "toolkit/data/DataSetProvider.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TClientDataSet;

enum class TDataSetState { Inactive, Browse, Edit, Insert };

// One field of the dataset, read and written on the current row (or the row being edited).
// Reading a null gives 0, false or the empty text; writing needs the Edit or Insert state.
class TField {
public:
    TField(TClientDataSet& owner, int index) : FOwner(&owner), FIndex(index) {}

    int Index() const { return FIndex; }
    const std::u16string& FieldName() const;
    TFieldType DataType() const;
    int Size() const;
    bool Required() const;

    const TFieldValue& Value() const;
    // Converts the value to the field's type; raises EConvertError when it does not convert.
    void SetValue(const TFieldValue& value);
    bool IsNull() const;
    void Clear();
    std::u16string AsString() const;
    void SetAsString(std::u16string_view text);
    std::int64_t AsInteger() const;
    TBytes AsBytes() const;

private:
    TClientDataSet* FOwner;
    int FIndex;
};

class TClientDataSet {
public:
    using TBookmark = std::uint64_t;

    TClientDataSet() = default;
    TClientDataSet(const TClientDataSet&) = delete;
    TClientDataSet& operator=(const TClientDataSet&) = delete;

    // Opens the dataset on the packet's fields and rows, with no pending changes.
    void SetData(TDataPacket packet);
    // The fields and the rows as they are now, pending changes included, unfiltered.
    TDataPacket Data() const;
    void LoadFromBytes(const TBytes& bytes);
    void LoadFromStream(TStream& stream);
    void LoadFromFile(std::u16string_view fileName);
    void SaveToStream(TStream& stream) const;
    void SaveToFile(std::u16string_view fileName) const;
    void Close();
    bool Active() const { return FState != TDataSetState::Inactive; }
    TDataSetState State() const { return FState; }

    // The provider that Open fetches CommandText through and ApplyUpdates writes back to.
    void SetProvider(TDataSetProvider* provider) { FProvider = provider; }
    std::u16string CommandText;
    void Open();
    // Writes the appended, edited and deleted rows to the table of the query in one step with
    // no error allowed: the first error stops it, nothing of it stays written, and the error is
    // raised with the server's text. Afterwards the rows count as unchanged.
    void ApplyUpdates();
    int ChangeCount() const;

    int FieldCount() const { return static_cast<int>(FFieldDefs.size()); }
    const std::vector<TFieldDef>& FieldDefs() const { return FFieldDefs; }
    TField& Fields(int index);
    // Raises "Field 'X' not found" for an unknown name.
    TField& FieldByName(std::u16string_view name);
    TField* FindField(std::u16string_view name);

    // Navigation over the rows that pass the filter; moving posts a pending edit first.
    void First();
    void Next();
    void Prior();
    void Last();
    bool Eof() const { return FEof; }
    bool IsEmpty() const { return FView.empty(); }
    int RecordCount() const { return static_cast<int>(FView.size()); }
    // 1-based number of the current row among the visible ones; 0 when there is none.
    int RecNo() const { return FCurrent + 1; }

    void Append();
    // Appends a row of the values, one per field, each converted to its field's type, and
    // posts it; a value that does not convert raises EConvertError and nothing is appended.
    void AppendRecord(TDataRow values);
    void Edit();
    void Post();
    void Cancel();
    void Delete();

    void SetFilter(std::u16string_view text);
    const std::u16string& Filter() const { return FFilterText; }
    // Switching filtering on with a malformed filter text raises its error.
    void SetFiltered(bool filtered);
    bool Filtered() const { return FFiltered; }

    // Moves to the first visible row whose fields (names separated by ";") equal the values;
    // returns whether one was found (the position stays otherwise).
    bool Locate(std::u16string_view keyFields, const std::vector<TFieldValue>& values,
                bool caseInsensitive = false);
    TBookmark GetBookmark() const;
    // Returns to the row of the bookmark if it is still there and visible.
    void GotoBookmark(TBookmark bookmark);

private:
    friend class TField;
    struct TRecord {
        TBookmark Id = 0;
        TDataRow Values;
        TDataRow Original; // values as fetched, kept once the row is edited
        TRowChangeKind Change = TRowChangeKind::None;
    };

    std::vector<TFieldDef> FFieldDefs;
    std::vector<TColumnOrigin> FOrigins;
    std::deque<TField> FFields;
    std::vector<TRecord> FRecords;
    std::vector<TRecord> FDeleted;
    std::vector<std::size_t> FView; // indexes into FRecords of the visible rows
    int FCurrent = -1;              // index into FView
    bool FEof = true;
    TDataSetState FState = TDataSetState::Inactive;
    TDataRow FBuffer;
    TBookmark FNextId = 1;
    TDataSetProvider* FProvider = nullptr;
    std::u16string FFilterText;
    bool FFiltered = false;
    std::unique_ptr<TDataSetFilter> FFilter;

    void OpenOn(TDataPacket packet, std::vector<TColumnOrigin> origins);
    void CheckActive() const;
    void CheckBrowseMode();
    void Rebuild(std::optional<TBookmark> keep);
    const TFieldValue& CurrentValue(int field) const;
    TFieldValue& EditValue(int field);
};
