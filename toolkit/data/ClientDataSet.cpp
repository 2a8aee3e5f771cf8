/*
 * Keeps the rows in FRecords and shows them through FView, a list of indexes that Rebuild makes by
 * running the filter; FCurrent is a place in FView, not in FRecords. Editing goes through FBuffer:
 * Append and Edit fill it and set the state, TField reads and writes it, and Post moves it into
 * FRecords and marks the row as changed. Moving, filtering and searching call CheckBrowseMode
 * first, so a pending edit is posted before the view changes. ApplyUpdates turns the marks and the
 * rows in FDeleted into a change list for the provider.
 */
#include "toolkit/data/ClientDataSet.h"

#include "core/Errors.h"
#include "platform/port/FileSystem.h"

#include <algorithm>

namespace {

[[noreturn]] void NotInEditMode() {
    throw Exception(u"Dataset not in edit or insert mode");
}

template <class T> T ValueAs(const TFieldValue& value, TFieldType type, T none) {
    if (IsNull(value))
        return none;
    return std::get<T>(ConvertValue(value, type));
}

// "RepID; TabID" gives "RepID" and "TabID": the first search stops at 5, the second finds no
// separator and min turns npos into the text's length. An empty text or a trailing ";" yields an
// empty name, so the result has at least one entry.
std::vector<std::u16string> SplitNames(std::u16string_view text) {
    std::vector<std::u16string> names;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(text.find(u';', start), text.size());
        names.push_back(Trim(text.substr(start, end - start)));
        if (end == text.size())
            return names;
        start = end + 1;
    }
}

// Letter case is ignored just for a field that holds text, and the wanted value is then compared
// as text. A null wanted value is refused there, since its text form is empty and would match an
// empty string.
bool KeyMatches(const TFieldValue& field, const TFieldValue& wanted, bool caseInsensitive) {
    if (caseInsensitive && std::holds_alternative<std::u16string>(field))
        return !IsNull(wanted) && SameText(std::get<std::u16string>(field), ValueToText(wanted));
    return SameValue(field, wanted);
}

} // namespace

// --- TField -------------------------------------------------------------------------------

const std::u16string& TField::FieldName() const {
    return FOwner->FFieldDefs[FIndex].Name;
}
TFieldType TField::DataType() const {
    return FOwner->FFieldDefs[FIndex].DataType;
}
int TField::Size() const {
    return FOwner->FFieldDefs[FIndex].Size;
}
bool TField::Required() const {
    return FOwner->FFieldDefs[FIndex].Required;
}
const TFieldValue& TField::Value() const {
    return FOwner->CurrentValue(FIndex);
}
// EditValue comes before any look at the value, so a write outside Edit and Insert fails whatever
// is passed. A failing conversion throws before the assignment and leaves the buffered value as it
// was.
void TField::SetValue(const TFieldValue& value) {
    // Copied straight in when it needs no conversion: filling a dataset passes here per value.
    TFieldValue& target = FOwner->EditValue(FIndex);
    if (IsOfFieldType(value, DataType()))
        target = value;
    else
        target = ConvertValue(value, DataType());
}
bool TField::IsNull() const {
    return ::IsNull(Value());
}
void TField::Clear() {
    FOwner->EditValue(FIndex) = std::monostate{};
}
std::u16string TField::AsString() const {
    return ValueToText(Value());
}
void TField::SetAsString(std::u16string_view text) {
    if (IsTextType(DataType()))
        FOwner->EditValue(FIndex).emplace<std::u16string>(text);
    else
        SetValue(std::u16string(text));
}
std::int64_t TField::AsInteger() const {
    return ValueAs<std::int64_t>(Value(), TFieldType::Integer, 0);
}
TBytes TField::AsBytes() const {
    return ValueAs<TBytes>(Value(), TFieldType::Blob, TBytes{});
}

// --- loading ------------------------------------------------------------------------------

void TClientDataSet::OpenOn(TDataPacket packet, std::vector<TColumnOrigin> origins) {
    Close();
    FFieldDefs = std::move(packet.Fields);
    FOrigins = std::move(origins);
    for (int i = 0; i < FieldCount(); ++i)
        FFields.emplace_back(*this, i);
    FRecords.reserve(packet.Rows.size());
    for (auto& row : packet.Rows) {
        // Fields are later read by index without a range check, so a row of another width ends the
        // load. Close drops the rows taken so far and leaves the dataset inactive instead of half
        // filled.
        if (row.size() != FFieldDefs.size()) {
            Close();
            throw Exception(u"A data packet row must hold one value per field");
        }
        // Close does not reset FNextId, so a bookmark taken before a reload matches none of the
        // new rows.
        FRecords.push_back({FNextId++, std::move(row), {}, TRowChangeKind::None});
    }
    FState = TDataSetState::Browse;
    if (FFiltered && !FFilterText.empty())
        FFilter = std::make_unique<TDataSetFilter>(FFilterText, FFieldDefs);
    Rebuild(std::nullopt);
}

void TClientDataSet::SetData(TDataPacket packet) {
    // Without origins the provider cannot tell which table to write to, so applying changes to
    // rows loaded this way raises an error.
    OpenOn(std::move(packet), {});
}

TDataPacket TClientDataSet::Data() const {
    // Values still in FBuffer are absent until Post. Deleted rows and change marks are not carried
    // either, so a packet loaded back starts with a change count of zero.
    CheckActive();
    TDataPacket packet{FFieldDefs, {}};
    packet.Rows.reserve(FRecords.size());
    for (const auto& record : FRecords)
        packet.Rows.push_back(record.Values);
    return packet;
}

void TClientDataSet::LoadFromBytes(const TBytes& bytes) {
    SetData(BytesToDataPacket(bytes));
}
void TClientDataSet::LoadFromStream(TStream& stream) {
    SetData(LoadDataPacket(stream));
}
void TClientDataSet::LoadFromFile(std::u16string_view fileName) {
    LoadFromBytes(LoadFileBytes(fileName));
}
void TClientDataSet::SaveToStream(TStream& stream) const {
    SaveDataPacket(Data(), stream);
}
void TClientDataSet::SaveToFile(std::u16string_view fileName) const {
    SaveFileBytes(fileName, DataPacketToBytes(Data()));
}

void TClientDataSet::Close() {
    FState = TDataSetState::Inactive;
    FFieldDefs.clear();
    FOrigins.clear();
    FFields.clear();
    FRecords.clear();
    FDeleted.clear();
    FView.clear();
    FBuffer.clear();
    FFilter.reset();
    FCurrent = -1;
    FEof = true;
}

void TClientDataSet::Open() {
    if (!FProvider)
        throw Exception(u"Missing data provider or data packet");
    // The query runs before OpenOn closes anything, so a failing one leaves the present rows and
    // pending changes untouched.
    TQueryResult result = FProvider->GetRecords(CommandText);
    OpenOn(std::move(result.Packet), std::move(result.Origins));
}

// --- changes ------------------------------------------------------------------------------

int TClientDataSet::ChangeCount() const {
    const auto changed = std::count_if(FRecords.begin(), FRecords.end(), [](const TRecord& r) {
        return r.Change != TRowChangeKind::None;
    });
    return static_cast<int>(changed + FDeleted.size());
}

void TClientDataSet::ApplyUpdates() {
    CheckActive();
    CheckBrowseMode();
    if (!FProvider)
        throw Exception(u"Missing data provider or data packet");
    std::vector<TRowChange> changes;
    // Deletions lead the list, so an appended row can reuse a key value that a deleted row still
    // holds in the table.
    for (const auto& record : FDeleted)
        changes.push_back({TRowChangeKind::Deleted, record.Original, record.Values});
    for (const auto& record : FRecords)
        if (record.Change != TRowChangeKind::None)
            changes.push_back({record.Change, record.Original, record.Values});
    if (changes.empty())
        return;
    FProvider->ApplyUpdates(FFieldDefs, FOrigins, changes);
    // If the provider throws, this point is not reached: the marks, original values and FDeleted
    // stay, and the same changes can be applied again.
    FDeleted.clear();
    for (auto& record : FRecords) {
        record.Change = TRowChangeKind::None;
        record.Original.clear();
    }
}

// --- fields -------------------------------------------------------------------------------

TField& TClientDataSet::Fields(int index) {
    CheckActive();
    if (index < 0 || index >= FieldCount())
        throw Exception(u"Field index out of range");
    return FFields[index];
}

TField* TClientDataSet::FindField(std::u16string_view name) {
    const int index = FindFieldIndex(FFieldDefs, name);
    return index < 0 ? nullptr : &FFields[index];
}

TField& TClientDataSet::FieldByName(std::u16string_view name) {
    if (TField* field = FindField(name))
        return *field;
    throw Exception(u"Field '" + std::u16string(name) + u"' not found");
}

// With FView {0, 3, 4} and FCurrent 1 the value comes from FRecords[3]. The result is a reference,
// so the answer for "no current row" has to be a static that outlives the call.
const TFieldValue& TClientDataSet::CurrentValue(int field) const {
    static const TFieldValue none;
    if (FState == TDataSetState::Edit || FState == TDataSetState::Insert)
        return FBuffer[field];
    if (FCurrent < 0)
        return none;
    return FRecords[FView[FCurrent]].Values[field];
}

TFieldValue& TClientDataSet::EditValue(int field) {
    if (FState != TDataSetState::Edit && FState != TDataSetState::Insert)
        NotInEditMode();
    return FBuffer[field];
}

// --- navigation ---------------------------------------------------------------------------

void TClientDataSet::CheckActive() const {
    if (!Active())
        throw Exception(u"Cannot perform this operation on a closed dataset");
}

void TClientDataSet::CheckBrowseMode() {
    CheckActive();
    // Post can move FCurrent and rebuild FView, so callers must read both after this check, not
    // before.
    if (FState != TDataSetState::Browse)
        Post();
}

void TClientDataSet::First() {
    CheckBrowseMode();
    FCurrent = FView.empty() ? -1 : 0;
    FEof = FView.empty();
}

void TClientDataSet::Last() {
    CheckBrowseMode();
    FCurrent = static_cast<int>(FView.size()) - 1;
    FEof = true;
}

void TClientDataSet::Next() {
    CheckBrowseMode();
    // With three rows, First gives index 0 and two calls reach 2; the third leaves 2 and sets
    // FEof. The last row therefore stays current and readable at the end.
    if (FCurrent + 1 < static_cast<int>(FView.size()))
        ++FCurrent;
    else
        FEof = true;
}

void TClientDataSet::Prior() {
    CheckBrowseMode();
    FEof = false;
    if (FCurrent > 0)
        --FCurrent;
}

// Recomputes the visible rows and keeps the position on the given row when it stays visible.
void TClientDataSet::Rebuild(std::optional<TBookmark> keep) {
    FView.clear();
    for (std::size_t i = 0; i < FRecords.size(); ++i)
        if (!FFilter || FFilter->Accepts(FRecords[i].Values))
            FView.push_back(i);
    // This fallback stands when no row is to be kept, or when the kept row no longer passes the
    // filter, as after an edit that changes a filtered field.
    FCurrent = FView.empty() ? -1 : 0;
    if (keep)
        for (std::size_t v = 0; v < FView.size(); ++v)
            if (FRecords[FView[v]].Id == *keep)
                FCurrent = static_cast<int>(v);
    FEof = FView.empty();
}

// --- editing ------------------------------------------------------------------------------

void TClientDataSet::Append() {
    CheckBrowseMode();
    // The new row lives in FBuffer alone until Post. FCurrent still points at the row that was
    // current, so Cancel returns there.
    FBuffer.assign(FFieldDefs.size(), TFieldValue{});
    FState = TDataSetState::Insert;
}

void TClientDataSet::AppendRecord(TDataRow values) {
    CheckBrowseMode();
    if (values.size() != FFieldDefs.size())
        throw Exception(u"A data packet row must hold one value per field");
    // The conversion works on this call's own copy, before the buffer and the state are touched,
    // so a failure leaves the dataset in Browse.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!IsOfFieldType(values[i], FFieldDefs[i].DataType))
            values[i] = ConvertValue(values[i], FFieldDefs[i].DataType);
    FBuffer = std::move(values);
    FState = TDataSetState::Insert;
    Post();
}

void TClientDataSet::Edit() {
    CheckBrowseMode();
    if (FCurrent < 0)
        throw Exception(u"Cannot edit: the dataset is empty");
    FBuffer = FRecords[FView[FCurrent]].Values;
    FState = TDataSetState::Edit;
}

void TClientDataSet::Post() {
    CheckActive();
    if (FState == TDataSetState::Insert) {
        FRecords.push_back({FNextId++, std::move(FBuffer), {}, TRowChangeKind::Inserted});
        FBuffer.clear();
        FState = TDataSetState::Browse;
        // The other records keep their places in the view: the new one joins its end when the
        // filter takes it, so that appending many rows does not rebuild the view each time.
        if (!FFilter || FFilter->Accepts(FRecords.back().Values)) {
            FView.push_back(FRecords.size() - 1);
            FCurrent = static_cast<int>(FView.size()) - 1;
        } else {
            FCurrent = FView.empty() ? -1 : 0;
        }
        FEof = FView.empty();
        return;
    }
    if (FState != TDataSetState::Edit)
        return;
    TRecord& record = FRecords[FView[FCurrent]];
    // The first edit of a fetched row saves Original and later edits keep it, because it must
    // match what the table holds when the update looks for the row. An Inserted row stays Inserted
    // and is sent as one insert with its latest values.
    if (record.Change == TRowChangeKind::None) {
        record.Original = record.Values;
        record.Change = TRowChangeKind::Modified;
    }
    record.Values = std::move(FBuffer);
    FBuffer.clear();
    FState = TDataSetState::Browse;
    Rebuild(record.Id);
}

void TClientDataSet::Cancel() {
    CheckActive();
    FBuffer.clear();
    FState = TDataSetState::Browse;
}

void TClientDataSet::Delete() {
    CheckBrowseMode();
    if (FCurrent < 0)
        throw Exception(u"Cannot delete: the dataset is empty");
    const std::size_t index = FView[FCurrent];
    TRecord record = std::move(FRecords[index]);
    // The records behind this one move down by one, so the indexes in FView are stale until
    // Rebuild runs.
    FRecords.erase(FRecords.begin() + static_cast<std::ptrdiff_t>(index));
    // A row appended since the last apply does not exist in the table yet, so it is dropped
    // without a trace. A modified row keeps the Original of its first edit, by which its table row
    // is found.
    if (record.Change != TRowChangeKind::Inserted) {
        if (record.Change == TRowChangeKind::None)
            record.Original = record.Values;
        FDeleted.push_back(std::move(record));
    }
    const int position = FCurrent;
    Rebuild(std::nullopt);
    // The next row slides into the deleted one's place. Deleting the last of three gives min(2, 1)
    // = 1; deleting the only row gives min(0, -1) = -1, which means no current row.
    FCurrent = std::min(position, static_cast<int>(FView.size()) - 1);
}

// --- filter, locate, bookmarks ------------------------------------------------------------

void TClientDataSet::SetFilter(std::u16string_view text) {
    FFilterText = text;
    // Building a filter needs the field definitions, so on a closed dataset the text is just
    // stored and OpenOn builds the filter later.
    if (Active() && FFiltered) {
        CheckBrowseMode();
        FFilter =
            FFilterText.empty() ? nullptr : std::make_unique<TDataSetFilter>(text, FFieldDefs);
        Rebuild(std::nullopt);
    }
}

void TClientDataSet::SetFiltered(bool filtered) {
    if (Active()) {
        CheckBrowseMode();
        // Built before FFiltered changes, so a malformed text throws while the old filter and flag
        // are both still in force.
        FFilter = filtered && !FFilterText.empty()
                      ? std::make_unique<TDataSetFilter>(FFilterText, FFieldDefs)
                      : nullptr;
    }
    FFiltered = filtered;
    if (Active())
        Rebuild(std::nullopt);
}

bool TClientDataSet::Locate(std::u16string_view keyFields, const std::vector<TFieldValue>& values,
                            bool caseInsensitive) {
    CheckBrowseMode();
    std::vector<int> fields;
    for (const auto& name : SplitNames(keyFields))
        fields.push_back(FieldByName(name).Index());
    if (fields.size() != values.size())
        throw Exception(u"Locate needs one value per key field");
    // The search starts at the top of the view, not at the current row, so repeating a call finds
    // the same row again.
    for (std::size_t v = 0; v < FView.size(); ++v) {
        const TDataRow& row = FRecords[FView[v]].Values;
        bool match = true;
        for (std::size_t k = 0; k < fields.size() && match; ++k)
            match = KeyMatches(row[fields[k]], values[k], caseInsensitive);
        if (match) {
            FCurrent = static_cast<int>(v);
            FEof = false;
            return true;
        }
    }
    return false;
}

TClientDataSet::TBookmark TClientDataSet::GetBookmark() const {
    // 0 can stand for "no row" because FNextId starts at 1; GotoBookmark given 0 finds nothing and
    // stays put.
    return FCurrent < 0 ? 0 : FRecords[FView[FCurrent]].Id;
}

void TClientDataSet::GotoBookmark(TBookmark bookmark) {
    CheckBrowseMode();
    for (std::size_t v = 0; v < FView.size(); ++v)
        if (FRecords[FView[v]].Id == bookmark) {
            FCurrent = static_cast<int>(v);
            FEof = false;
            return;
        }
}
