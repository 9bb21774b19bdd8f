/*
 * Implements the row properties, the row store and the editor's grid logic behind the name/value
 * editor. The view's edits enter through SetEditText, then SetCellText, then Add or Put on
 * TValueListStrings. Each store change calls Changing and Changed on the editor unless an update
 * is open. The editor then refreshes the row count and column widths, repaints through
 * OnInvalidate and fires its change events. BeginEditUpdate and EndEditUpdate bracket a cell write
 * so that it produces one refresh and one OnStringsChange. Rows addressed by an item Name come
 * from LoadConfig's XML and are read or written through the ...OfName methods and Load/Save.
 */
#include "Brel.ValEdit.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <numeric>
#include <ostream>

#include "Plat.Exceptions.h"
#include "Plat.Files.h"
#include "Plat.Format.h"
#include "Plat.Text.h"
#include "Plat.XmlBinding.h"
#include "Plat.XmlDocument.h"

TBrelValueListEditor* SharedValueListEditor = nullptr;

namespace {

// Ends an update of the rows however the block is left.
class TStringsUpdate {
public:
    // Updates nest because BeginUpdate and EndUpdate count, so only the outermost guard sends
    // Changing and Changed to the editor.
    explicit TStringsUpdate(TValueListStrings& s) : FStrings(s) { FStrings.BeginUpdate(); }
    ~TStringsUpdate() { FStrings.EndUpdate(); }
    // Copying is refused so that each BeginUpdate is matched by exactly one EndUpdate.
    TStringsUpdate(const TStringsUpdate&) = delete;
    TStringsUpdate& operator=(const TStringsUpdate&) = delete;

private:
    TValueListStrings& FStrings;
};

// The match is exact and case-sensitive: "Y" is read-only, while "y", "yes" or "" are not.
bool IsReadOnlyFlag(const std::string& s) { return s == "1" || s == "O" || s == "Y"; }

}   // namespace

// ---------------------------------------------------------------------------------------------- TItemProp

TItemProp::TItemProp(const TItemProp& other) { *this = other; }

TItemProp& TItemProp::operator=(const TItemProp& other)
{
    // Without this guard, FPickList.reset() would free the source's list before it could be
    // copied.
    if (this == &other) return *this;
    FName = other.FName;
    FEditor = other.FEditor;
    FEditMask = other.FEditMask;
    FEditStyle = other.FEditStyle;
    // Reset, then rebuild: a source without a pick list leaves none here. Otherwise each copy owns
    // its own list, so editing one row's list never touches another's.
    FPickList.reset();
    if (other.FPickList) {
        FPickList = std::make_unique<plat::TStringList>();
        FPickList->Assign(*other.FPickList);
    }
    FMaxLength = other.FMaxLength;
    FReadOnly = other.FReadOnly;
    FKeyDesc = other.FKeyDesc;
    return *this;
}

TItemProp::~TItemProp() = default;

TEditStyle TItemProp::EditStyle() const
{
    // Filling the pick list of a simple row turns it into a pick-list row, and it stays one.
    if (FEditStyle == esSimple && HasPickList()) FEditStyle = esPickList;
    return FEditStyle;
}

// An empty list created here still leaves HasPickList false until entries are added.
plat::TStringList& TItemProp::PickList()
{
    if (!FPickList) FPickList = std::make_unique<plat::TStringList>();
    return *FPickList;
}

// ---------------------------------------------------------------------------------------- TValueListStrings

void TValueListStrings::Check(int index) const
{
    // Valid indexes are 0 to Count()-1. Insert checks separately because it also accepts Count().
    if (index < 0 || index >= Count())
        throw plat::EListError(plat::Format("Index de liste hors limites (%d)", {index}));
}

void TValueListStrings::Changing()
{
    // Notifications are dropped while any update is open or when no editor is attached.
    if (FUpdateCount == 0 && FEditor) FEditor->StringsChanging();
}

void TValueListStrings::Changed()
{
    if (FUpdateCount == 0 && FEditor) FEditor->StringsChanged();
}

void TValueListStrings::BeginUpdate()
{
    // Example: Begin, Begin, Put, End, End sends one Changing and one Changed; Put's own pair is
    // suppressed.
    if (FUpdateCount == 0) Changing();
    ++FUpdateCount;
}

void TValueListStrings::EndUpdate()
{
    // An unmatched EndUpdate is ignored, so the counter cannot go negative.
    if (FUpdateCount == 0) return;
    if (--FUpdateCount == 0) Changed();
}

const std::string& TValueListStrings::Get(int index) const
{
    Check(index);
    // The reference points into FLines, so any insert, delete or sort that reallocates the vector
    // invalidates it.
    return FLines[index].text;
}

void TValueListStrings::Put(int index, const std::string& s)
{
    Check(index);
    // Changing comes before the write and Changed after, so the editor sees the old state and then
    // the new one.
    Changing();
    FLines[index].text = s;
    Changed();
}

int TValueListStrings::Add(const std::string& s)
{
    Insert(Count(), s);
    // Insert has just appended, so Count()-1 is the new line's index.
    return Count() - 1;
}

void TValueListStrings::Insert(int index, const std::string& s)
{
    // Index == Count() appends. The new line carries no item until ItemProps asks for one.
    if (index < 0 || index > Count()) throw plat::EListError(plat::Format("Index de liste hors limites (%d)", {index}));
    Changing();
    FLines.insert(FLines.begin() + index, Line{s, nullptr});
    Changed();
}

void TValueListStrings::Delete(int index)
{
    Check(index);
    Changing();
    // Erasing the Line also destroys the row's item.
    FLines.erase(FLines.begin() + index);
    Changed();
}

void TValueListStrings::Clear()
{
    // Clearing an empty list sends no notification at all.
    if (FLines.empty()) return;
    Changing();
    FLines.clear();
    Changed();
}

void TValueListStrings::Exchange(int i, int j)
{
    Check(i);
    Check(j);
    Changing();
    // Text and item swap together, so each item stays with its line.
    std::swap(FLines[i], FLines[j]);
    Changed();
}

void TValueListStrings::Assign(const TValueListStrings& other)
{
    // Clearing FLines first would otherwise destroy the very lines being copied.
    if (&other == this) return;
    TStringsUpdate update(*this);
    FLines.clear();
    for (const Line& l : other.FLines) {
        Line copy{l.text, nullptr};
        if (l.prop) {
            copy.prop = std::make_unique<TItemProp>(*l.prop);
            // Copied items are rebound to this list's editor, not the source's.
            copy.prop->FEditor = FEditor;
        }
        FLines.push_back(std::move(copy));
    }
}

// Only text is taken: every existing item is dropped and the new lines have none.
void TValueListStrings::Assign(const plat::TStringList& other)
{
    TStringsUpdate update(*this);
    FLines.clear();
    for (int i = 0; i < other.Count(); ++i) FLines.push_back(Line{other[i], nullptr});
}

void TValueListStrings::CustomSort(const std::function<int(const TValueListStrings&, int, int)>& compare)
{
    // With fewer than two lines there is nothing to reorder and no notification is sent.
    if (Count() < 2) return;
    Changing();
    std::vector<int> order(FLines.size());
    std::iota(order.begin(), order.end(), 0);
    // A permutation of indexes is sorted, not the lines themselves, so compare still reads the
    // unmoved lines by index. stable_sort keeps equal lines in their original order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    std::vector<Line> sorted;
    sorted.reserve(FLines.size());
    // Moving whole Lines carries each item along with its text.
    for (int k : order) sorted.push_back(std::move(FLines[k]));
    FLines = std::move(sorted);
    Changed();
}

void TValueListStrings::Sort()
{
    CustomSort([](const TValueListStrings& s, int a, int b) { return plat::CompareText(s[a], s[b]); });
}

std::string TValueListStrings::Names(int index) const
{
    const std::string& s = Get(index);
    // Only the first '=' splits. "a=b=c" gives the name "a"; a line with no '=' gives an empty
    // name.
    const std::size_t p = s.find('=');
    return p == std::string::npos ? std::string() : s.substr(0, p);
}

std::string TValueListStrings::ValueFromIndex(int index) const
{
    const std::string& s = Get(index);
    const std::size_t p = s.find('=');
    // "a=b=c" gives the value "b=c"; a line with no '=' gives an empty value.
    return p == std::string::npos ? std::string() : s.substr(p + 1);
}

// A line with no '=' has an empty name, so "abc" becomes "=x" after setting "x".
void TValueListStrings::SetValueFromIndex(int index, const std::string& value)
{
    // Unlike a plain string list, an empty value keeps the row.
    Put(index, Names(index) + "=" + value);
}

int TValueListStrings::IndexOfName(const std::string& name) const
{
    // Returns the first match. Lines without '=' are skipped.
    for (int i = 0; i < Count(); ++i) {
        const std::string& s = FLines[i].text;
        const std::size_t p = s.find('=');
        if (p != std::string::npos && plat::SameText(std::string_view(s).substr(0, p), name)) return i;
    }
    return -1;
}

std::string TValueListStrings::Values(const std::string& name) const
{
    // An empty result does not tell a missing key from an empty value.
    const int i = IndexOfName(name);
    return i < 0 ? std::string() : ValueFromIndex(i);
}

TItemProp& TValueListStrings::ItemProps(int index)
{
    Check(index);
    std::unique_ptr<TItemProp>& p = FLines[index].prop;
    // The item is created bound to this list's editor. Until then FindItemProp returns null for
    // the row.
    if (!p) p = std::make_unique<TItemProp>(FEditor);
    return *p;
}

const TItemProp* TValueListStrings::FindItemProp(int index) const
{
    Check(index);
    // Unlike ItemProps, this never creates an item, so const readers leave rows as they are.
    return FLines[index].prop.get();
}

TItemProp& TValueListStrings::ItemPropsOfKey(const std::string& key)
{
    const int i = IndexOfName(key);
    // Lookup goes through IndexOfName, so it ignores case.
    if (i < 0) throw plat::EListError(plat::Format("Key \"%s\" not found", {key}));
    return ItemProps(i);
}

plat::TStringList TValueListStrings::ToStringList() const
{
    plat::TStringList sl;
    for (const Line& l : FLines) sl.Add(l.text);
    return sl;
}

std::string TValueListStrings::Text() const { return ToStringList().Text(); }

// ------------------------------------------------------------------------------------- TBrelValueListEditor

TBrelValueListEditor::TBrelValueListEditor()
    : FStrings(std::make_unique<TValueListStrings>(this)),
      FDisplayOptions{doColumnTitles, doAutoColResize, doKeyColFixed}, FOptions{goFixedVertLine,    goFixedHorzLine,
                                                                                goVertLine,         goHorzLine,
                                                                                goColSizing,        goEditing,
                                                                                goAlwaysShowEditor, goThumbTracking}
{
    // With doColumnTitles on and no lines, SyncRowCount gives 1 + max(1, 0) = 2 rows and clamps
    // FRow to 1.
    FTitleCaptions.Add("Key");
    FTitleCaptions.Add("Value");
    SyncRowCount();
}

TBrelValueListEditor::~TBrelValueListEditor() = default;

void TBrelValueListEditor::Invalidate()
{
    if (OnInvalidate) OnInvalidate();
}

void TBrelValueListEditor::StringsChanging()
{
    // Store notifications raised inside a cell write are folded into EndEditUpdate.
    if (FEditUpdate == 0 && OnStringsChanging) OnStringsChanging(this);
}

void TBrelValueListEditor::StringsChanged()
{
    if (FEditUpdate == 0) {
        // Refresh runs before OnStringsChange so the handler sees the updated row count.
        Refresh();
        if (OnStringsChange) OnStringsChange(this);
    }
}

void TBrelValueListEditor::BeginEditUpdate()
{
    // Only the outermost begin records the line count, for EndEditUpdate to compare against.
    if (FEditUpdate == 0) FCountSave = FStrings->Count();
    ++FEditUpdate;
}

void TBrelValueListEditor::EndEditUpdate()
{
    // Inner ends return early. The outermost end does a full Refresh only when the line count
    // changed (for example 0 to 1 after typing into the blank row); otherwise it only repaints.
    // OnStringsChange fires once either way.
    if (--FEditUpdate > 0) return;
    if (FStrings->Count() != FCountSave)
        Refresh();
    else
        Invalidate();
    if (OnStringsChange) OnStringsChange(this);
}

void TBrelValueListEditor::Refresh()
{
    // The row count is synced before widths are fitted and before the repaint.
    SyncRowCount();
    FitColumnWidths();
    Invalidate();
}

void TBrelValueListEditor::SyncRowCount()
{
    // At least one data row is kept, so an empty list still shows a blank row to type into.
    // Example: titles on and 3 lines give 4 rows, with FRow clamped to 1..3.
    FRowCount = FixedRows() + std::max(1, FStrings->Count());
    FRow = std::clamp(FRow, FixedRows(), FRowCount - 1);
}

void TBrelValueListEditor::FitColumnWidths()
{
    // The flag stops re-entry. Fitting also waits until the client width is known and
    // doAutoColResize is set.
    if (FAdjustingColWidths || !FDisplayOptions.Contains(doAutoColResize) || FClientWidth <= 0) return;
    FAdjustingColWidths = true;
    // Example: a client width of 302 leaves room = 300.
    const int room = FClientWidth - 2;   // the grid lines
    if (FColWidths[0] + FColWidths[1] != room) {
        if (FDisplayOptions.Contains(doKeyColFixed)) {
            // The key column keeps its width and the value column takes the rest: with room 300
            // and a key width of 120, the value column gets 180.
            FColWidths[1] = room - FColWidths[0];
        } else {
            // An even split gives the odd pixel to the value column: room 301 gives 150 and 151.
            FColWidths[0] = room / 2;
            FColWidths[1] = FColWidths[0] + room % 2;
        }
    }
    FAdjustingColWidths = false;
}

void TBrelValueListEditor::SetColWidths(int ACol, int width)
{
    // Any column other than 0 means the value column. With auto-resize on, the fit that follows
    // may overwrite the width just set.
    FColWidths[ACol == 0 ? 0 : 1] = width;
    FitColumnWidths();
}

void TBrelValueListEditor::SetClientWidth(int width)
{
    FClientWidth = width;
    FitColumnWidths();
}

std::string TBrelValueListEditor::GetCellText(int ACol, int ARow) const
{
    // Title captions beyond the list, or a negative column, read as empty.
    if (ARow < FixedRows()) return ACol >= 0 && ACol < FTitleCaptions.Count() ? FTitleCaptions[ACol] : std::string();
    const int i = DataIndex(ARow);
    // The blank row past the last line reads as empty.
    if (i >= FStrings->Count()) return {};
    if (ACol == 0) {
        const TItemProp* p = FStrings->FindItemProp(i);
        // The key column shows the item's KeyDesc when one is set; the stored key is unchanged.
        return p != nullptr && !p->KeyDesc().empty() ? p->KeyDesc() : FStrings->Names(i);
    }
    return FStrings->ValueFromIndex(i);
}

void TBrelValueListEditor::SetCellText(int ACol, int ARow, const std::string& Value)
{
    const int i = DataIndex(ARow);
    // Writes to the title row are ignored.
    if (i < 0) return;
    if (ACol == 0) {
        // The key checks run before anything changes, so a refused key leaves the rows untouched.
        if (Value.find('=') != std::string::npos)
            throw plat::EInvalidOperation("Key may not contain equals sign (\"=\")");
        if (FKeyOptions.Contains(keyUnique) && !Value.empty()) {
            const int other = FStrings->IndexOfName(Value);
            // Duplicates are found ignoring case. The row itself and empty keys are exempt.
            if (other >= 0 && other != i)
                throw plat::EInvalidOperation(plat::Format("A key with the name of \"%s\" already exists", {Value}));
        }
    }
    // The catch calls EndEditUpdate before rethrowing so the update counter stays balanced on
    // failure.
    BeginEditUpdate();
    try {
        // Writing into the blank row past the end appends a line. Example: on an empty list, value
        // "x" gives "=x".
        if (i >= FStrings->Count()) {
            FStrings->Add(ACol == 0 ? plat::Format("%s=%s", {Value, std::string()})
                                    : plat::Format("%s=%s", {std::string(), Value}));
        } else {
            // The line is rebuilt from key and value. Keys cannot hold '=', so the first '=' stays
            // the separator even when the value contains one.
            const std::string key = ACol == 0 ? Value : FStrings->Names(i);
            const std::string value = ACol == 0 ? FStrings->ValueFromIndex(i) : Value;
            FStrings->Put(i, plat::Format("%s=%s", {key, value}));
        }
    } catch (...) {
        EndEditUpdate();
        throw;
    }
    EndEditUpdate();
}

std::string TBrelValueListEditor::GetEditText(int ACol, int ARow) const
{
    std::string s = GetCellText(ACol, ARow);
    // The handler may change the text given to the in-place editor; stored text is not affected.
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, s);
    return s;
}

void TBrelValueListEditor::SetEditText(int ACol, int ARow, const std::string& Value)
{
    // The handler sees every value, including one that is then held back.
    if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
    if (ACol == 0 && FKeyOptions.Contains(keyUnique) && !Value.empty()) {
        const int other = FStrings->IndexOfName(Value);
        // Example: with rows "a=1" and "b=2", typing "A" on row b is dropped once and saved in
        // FDupKeySave. Typing "A" again reaches SetCellText, which throws. The saved value is
        // compared exactly, while the duplicate search ignores case.
        if (other >= 0 && other != DataIndex(ARow) && FDupKeySave != Value) {
            // A duplicate is held back once; typed again, storing it reports the conflict.
            FDupKeySave = Value;
            return;
        }
    }
    // Any other value cancels the hold-back.
    FDupKeySave.clear();
    SetCellText(ACol, ARow, Value);
    // Set only after a successful store; SelectCell and DoExit then fire OnValidate.
    FEditModified = true;
}

bool TBrelValueListEditor::IsEmptyRow(int ARow) const
{
    const int i = DataIndex(ARow);
    // Only existing lines count, and the test uses the displayed text, so a row whose empty key
    // has a KeyDesc is not empty. The blank row past the end is never "empty".
    return i >= 0 && i < FStrings->Count() && GetCellText(0, ARow).empty() && GetCellText(1, ARow).empty();
}

bool TBrelValueListEditor::CanEditCell(int ACol, int ARow) const
{
    if (!FOptions.Contains(goEditing) || ARow < FixedRows() || ARow >= FRowCount) return false;
    if (ACol == 0 && !FKeyOptions.Contains(keyEdit)) return false;
    const int i = DataIndex(ARow);
    // The blank row past the end stays editable, since it has no item to be read-only.
    if (i < FStrings->Count()) {
        const TItemProp* p = FStrings->FindItemProp(i);
        if (p != nullptr && p->ReadOnly()) return false;
    }
    return true;
}

bool TBrelValueListEditor::SelectCell(int ACol, int ARow)
{
    if (ARow < FixedRows() || ARow >= FRowCount || ACol < 0 || ACol > 1) return false;
    // Without keyEdit, the key column passes focus to the value column.
    if (ACol == 0 && !FKeyOptions.Contains(keyEdit)) ACol = 1;
    bool canSelect = true;
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, canSelect);
    if (!canSelect) return false;
    // The flag is cleared before OnValidate runs, so a handler that raises is not asked again for
    // the same edit, and the selection does not move.
    if ((ARow != FRow || ACol != FCol) && FEditModified) {
        FEditModified = false;
        ValidateCurrentRow();
    }
    // Leaving an empty row deletes it, except while DeleteRow is running. A target below shifts
    // up: leaving empty row 2 for row 3 lands on row 2.
    if (ARow != FRow && !FDeleting && IsEmptyRow(FRow)) {
        const int old = FRow;
        DeleteRow(old);
        if (ARow > old) --ARow;
    }
    const bool rowChanged = ARow != FRow;
    // The clamp runs after a possible deletion has shrunk the row count.
    FRow = std::clamp(ARow, FixedRows(), FRowCount - 1);
    FCol = ACol;
    // Entering a row records its line for RestoreCurrentRow; the blank row past the end records
    // that no line existed.
    if (rowChanged) {
        FDupKeySave.clear();
        const int i = DataIndex(FRow);
        FRowSaveExisted = i < FStrings->Count();
        FRowSave = FRowSaveExisted ? FStrings->Get(i) : std::string();
    }
    Invalidate();
    return true;
}

void TBrelValueListEditor::ValidateCurrentRow()
{
    if (!OnValidate) return;
    const int i = DataIndex(FRow);
    // The blank row past the end validates with an empty value.
    const std::string value = i >= 0 && i < FStrings->Count() ? FStrings->ValueFromIndex(i) : std::string();
    OnValidate(this, FCol, FRow, Keys(FRow), value);
}

void TBrelValueListEditor::DoExit()
{
    if (FEditModified) {
        FEditModified = false;
        ValidateCurrentRow();
    }
}

TEditStyle TBrelValueListEditor::GetEditStyle(int ACol, int ARow)
{
    // The key column is always edited as plain text.
    if (ACol != 1) return esSimple;
    const int i = DataIndex(ARow);
    if (i >= 0 && i < FStrings->Count()) {
        const TItemProp* p = FStrings->FindItemProp(i);
        // The item's style wins. That getter already turns a simple row with pick entries into
        // esPickList.
        if (p != nullptr && p->EditStyle() != esSimple) return p->EditStyle();
    }
    if (OnGetPickList) {
        const std::string key = Keys(ARow);
        if (!key.empty()) {
            // A throwaway list only tests whether the handler offers any entries for this key.
            plat::TStringList values;
            OnGetPickList(this, key, values);
            if (values.Count() > 0) return esPickList;
        }
    }
    return esSimple;
}

void TBrelValueListEditor::GetPickListValues(int ARow, plat::TStringList& values)
{
    values.Clear();
    const int i = DataIndex(ARow);
    if (i >= 0 && i < FStrings->Count()) {
        // ItemProps and PickList create the row's item and an empty list if absent. The handler
        // may then add to or change the row's entries.
        TItemProp& p = FStrings->ItemProps(i);
        values.AddStrings(p.PickList());
    }
    const std::string key = Keys(ARow);
    if (OnGetPickList && !key.empty()) OnGetPickList(this, key, values);
}

std::string TBrelValueListEditor::GetEditMask(int ACol, int ARow)
{
    std::string mask;
    const int i = DataIndex(ARow);
    if (ACol == 1 && i >= 0 && i < FStrings->Count()) {
        // Only value cells take the item's mask, but the handler is asked for every cell and may
        // replace the mask.
        if (const TItemProp* p = FStrings->FindItemProp(i)) mask = p->EditMask();
    }
    if (OnGetEditMask) OnGetEditMask(this, ACol, ARow, mask);
    return mask;
}

int TBrelValueListEditor::GetEditLimit(int ACol, int ARow) const
{
    const int i = DataIndex(ARow);
    // Value cells with an item return its MaxLength, which defaults to 0; everything else returns
    // 0.
    if (ACol == 1 && i >= 0 && i < FStrings->Count())
        if (const TItemProp* p = FStrings->FindItemProp(i)) return p->MaxLength();
    return 0;
}

bool TBrelValueListEditor::KeyDown(TValueListKey key, bool ctrl)
{
    // A row can be added only after a row whose key is non-empty.
    const bool canAdd = FKeyOptions.Contains(keyAdd) && !Keys(FRow).empty();
    switch (key) {
    case vlkEscape:
        // Escape is handled only to drop an empty current row.
        if (!IsEmptyRow(FRow)) return false;
        DeleteRow(FRow);
        return true;
    case vlkUp:
        if (!ctrl) return false;
        SelectCell(FCol, FixedRows());
        return true;
    case vlkDown:
        if (ctrl) {
            SelectCell(FCol, FRowCount - 1);
            return true;
        }
        // Add triggers Refresh, which raises FRowCount first, so the SelectCell below reaches the
        // new "=" row. Example: with one line "a=1" and titles on, row 2 is added and selected.
        if (FRow != FRowCount - 1 || !canAdd) return false;
        FStrings->Add("=");
        SelectCell(FCol, FRowCount - 1);
        return true;
    case vlkInsert:
        if (ctrl || !canAdd) return false;
        // InsertRow fills the current row if it is empty; otherwise it inserts above it.
        InsertRow("", "", false);
        // Marks the row as new, so RestoreCurrentRow deletes it rather than rewriting it.
        FRowSaveExisted = false;   // a restore removes the new row
        Invalidate();
        return true;
    case vlkDelete:
        if (!ctrl || !FKeyOptions.Contains(keyDelete)) return false;
        DeleteRow(FRow);
        return true;
    }
    return false;
}

void TBrelValueListEditor::SetKeyOptions(TKeyOptions value)
{
    // Adding rows needs key editing: turning keyEdit off drops keyAdd, turning keyAdd on brings keyEdit.
    if (!value.Contains(keyEdit) && value.Contains(keyAdd)) {
        // Example: going from {keyEdit, keyAdd} to {keyAdd} yields {}, while going from {} to
        // {keyAdd} yields {keyEdit, keyAdd}.
        if (FKeyOptions.Contains(keyEdit))
            value.Exclude(keyAdd);
        else
            value.Include(keyEdit);
    }
    FKeyOptions = value;
    // Focus leaves the key column once keys can no longer be edited.
    if (!FKeyOptions.Contains(keyEdit) && FCol == 0) FCol = 1;
    Invalidate();
}

void TBrelValueListEditor::SetDisplayOptions(TDisplayOptions value)
{
    const bool titlesBefore = FDisplayOptions.Contains(doColumnTitles);
    FDisplayOptions = value;
    const bool titlesAfter = FDisplayOptions.Contains(doColumnTitles);
    // Example: FRow 3 with titles becomes 2 without them. Refresh then clamps it.
    if (titlesBefore != titlesAfter) FRow += titlesAfter ? 1 : -1;   // the same data row stays current
    Refresh();
}

void TBrelValueListEditor::SetOptions(TGridOptions value)
{
    // The exception comes before any change, so the options stay as they were.
    if (value.Contains(goColMoving)) throw plat::EInvalidOperation("goColMoving is not a supported option");
    FOptions = value;
    Invalidate();
}

void TBrelValueListEditor::SetTitleCaptions(const plat::TStringList& v)
{
    FTitleCaptions.Assign(v);
    Invalidate();
}

// Every row's item is dropped along with the old lines.
void TBrelValueListEditor::SetStrings(const plat::TStringList& value) { FStrings->Assign(value); }

std::string TBrelValueListEditor::Keys(int ARow) const
{
    const int i = DataIndex(ARow);
    // This returns the stored key, not KeyDesc, and an empty string outside the lines.
    return i >= 0 && i < FStrings->Count() ? FStrings->Names(i) : std::string();
}

std::string TBrelValueListEditor::Values(const std::string& key) const { return FStrings->Values(key); }

void TBrelValueListEditor::SetValues(const std::string& key, const std::string& value)
{
    int row = 0;
    // An unknown key goes to InsertRow with Append, which still fills the current row instead if
    // that row is empty.
    if (FindRow(key, row))
        SetCellText(1, row, value);
    else
        InsertRow(key, value, true);
}

// ------------------------------------------------------------------------------------------ rows by name

int TBrelValueListEditor::GetIndexOfName(const std::string& KeyName) const
{
    // Rows without a Name can never be addressed. The scan runs from the end, and the comparison
    // is exact.
    if (KeyName.empty()) return -1;
    for (int i = FStrings->Count() - 1; i >= 0; --i) {
        const TItemProp* p = FStrings->FindItemProp(i);
        if (p != nullptr && p->Name() == KeyName) return i;
    }
    return -1;
}

std::string TBrelValueListEditor::GetValueOfName(const std::string& KeyName) const
{
    const int i = GetIndexOfName(KeyName);
    return i < 0 ? std::string() : FStrings->ValueFromIndex(i);
}

void TBrelValueListEditor::SetValueOfName(const std::string& KeyName, const std::string& Value)
{
    const int i = GetIndexOfName(KeyName);
    // Unknown names are ignored. The data index is turned into a grid row for SetCellText.
    if (i >= 0) SetCellText(1, i + FixedRows(), Value);
}

plat::TStringList* TBrelValueListEditor::GetPickListOfName(const std::string& KeyName)
{
    const int i = GetIndexOfName(KeyName);
    // The pointer is into the row's item and lives as long as that row. Asking creates the item
    // and list when missing.
    return i < 0 ? nullptr : &FStrings->ItemProps(i).PickList();
}

void TBrelValueListEditor::SetIndexListOfName(const std::string& KeyName, int indx)
{
    const int i = GetIndexOfName(KeyName);
    if (i < 0) return;
    const TItemProp* p = FStrings->FindItemProp(i);
    // FindItemProp is checked first so rows without entries get no item created. Out-of-range
    // indexes are ignored.
    if (p == nullptr || !p->HasPickList()) return;
    plat::TStringList& pick = FStrings->ItemProps(i).PickList();
    if (indx >= 0 && indx < pick.Count()) SetCellText(1, i + FixedRows(), pick[indx]);
}

void TBrelValueListEditor::clearP(const std::string& prefx, const std::string& newS)
{
    if (prefx.empty()) return;
    // The guard folds the store's Changing/Changed into one pair, but each SetCellText still
    // repaints and fires OnStringsChange.
    TStringsUpdate update(*FStrings);
    for (int i = 0; i < FStrings->Count(); ++i) {
        const TItemProp* p = FStrings->FindItemProp(i);
        // Each row whose item Name passes plat::StartsStr with prefx gets its value set to newS.
        if (p != nullptr && plat::StartsStr(prefx, p->Name())) SetCellText(1, i + FixedRows(), newS);
    }
}

void TBrelValueListEditor::interlock(const std::string& s1, const std::string& s2, const std::string& s3,
                                     const std::string& s4)
{
    const int i = DataIndex(FRow);
    if (i < 0 || i >= FStrings->Count()) return;
    const TItemProp* p = FStrings->FindItemProp(i);
    const std::string name = p != nullptr ? p->Name() : std::string();
    if (name.empty()) return;
    // Names are matched here ignoring case, but SetValueOfName looks them up exactly. Example with
    // s1 "A", s2 "B", s3 "x": on row B with value "z", A is set to "1".
    if (plat::SameText(name, s2)) {
        SetValueOfName(s1, FStrings->ValueFromIndex(i) != s3 ? "1" : "0");
    } else if (plat::SameText(name, s1)) {
        int v = 0;
        // On row s1, a value of 0 sets s2 to s3, any other integer sets it to s4, and non-numeric
        // text changes nothing.
        if (plat::TryStrToInt(FStrings->ValueFromIndex(i), v)) SetValueOfName(s2, v == 0 ? s3 : s4);
    }
}

// ---------------------------------------------------------------------------------------- load and save

void TBrelValueListEditor::Load(const plat::TStringList& sl)
{
    TStringsUpdate update(*FStrings);
    for (int k = 0; k < sl.Count(); ++k) {
        const std::string& line = sl[k];
        const std::size_t p = line.find('=');
        // Only lines containing '=' are used. Names with no matching row are skipped and no rows
        // are created.
        if (p != std::string::npos) SetValueOfName(line.substr(0, p), line.substr(p + 1));
    }
}

void TBrelValueListEditor::Load(const std::string& sfilename)
{
    plat::TStringList sl;
    sl.LoadFromFile(sfilename);
    Load(sl);
}

void TBrelValueListEditor::Load(std::istream& stream)
{
    // The whole stream is read to its end before decoding.
    const std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    plat::TStringList sl;
    sl.SetText(plat::DecodeTextBytes(bytes));
    Load(sl);
}

void TBrelValueListEditor::Save(plat::TStringList& sl) const
{
    sl.Clear();
    for (int i = 0; i < FStrings->Count(); ++i) {
        const TItemProp* p = FStrings->FindItemProp(i);
        // Rows without an item are written as "=value". Loading that line back finds no row, since
        // empty names never match.
        sl.Add((p != nullptr ? p->Name() : std::string()) + "=" + FStrings->ValueFromIndex(i));
    }
}

void TBrelValueListEditor::Save(const std::string& sfilename) const
{
    plat::TStringList sl;
    Save(sl);
    sl.SaveToFile(sfilename);
}

void TBrelValueListEditor::Save(std::ostream& stream) const
{
    plat::TStringList sl;
    Save(sl);
    stream << sl.Text();
}

void TBrelValueListEditor::SaveValues(plat::TStringList& slout) const
{
    for (int i = 0; i < FStrings->Count(); ++i) {
        const TItemProp* p = FStrings->FindItemProp(i);
        const std::string name = p != nullptr ? p->Name() : std::string();
        const std::string line = name + "=" + FStrings->ValueFromIndex(i);
        // The output list is merged, not cleared: a matching name replaces its line and any other
        // name is appended.
        const int k = slout.IndexOfName(name);
        if (k >= 0)
            slout.Put(k, line);
        else
            slout.Add(line);
    }
}

// ------------------------------------------------------------------------------------------- grid rows

int TBrelValueListEditor::InsertRow(const std::string& KeyName, const std::string& Value, bool Append)
{
    // An empty current row is filled in place, and Append is then ignored. Only this path runs
    // SetCellText's key checks.
    if (IsEmptyRow(FRow)) {
        SetCellText(0, FRow, KeyName);
        SetCellText(1, FRow, Value);
        return FRow;
    }
    const std::string line = KeyName + "=" + Value;
    // Returns the grid row of the appended last line.
    if (Append) return FStrings->Add(line) + FixedRows();
    // On the blank row past the end, the index equals Count(), so the line goes at the end.
    // Otherwise the current line moves down and FRow shows the new one.
    const int at = std::clamp(DataIndex(FRow), 0, FStrings->Count());
    const int row = FRow;
    FStrings->Insert(at, line);
    return row;
}

void TBrelValueListEditor::DeleteRow(int ARow)
{
    const int i = DataIndex(ARow);
    // Indexes outside the lines, including the title row, are ignored.
    if (i < 0 || i >= FStrings->Count()) return;
    // SelectCell skips its empty-row deletion while this flag is set. The catch resets it when
    // Delete throws.
    FDeleting = true;
    try {
        FStrings->Delete(i);
    } catch (...) {
        FDeleting = false;
        throw;
    }
    FDeleting = false;
    // The row that slides into the current position becomes the new restore point.
    if (ARow == FRow) {
        const int k = DataIndex(FRow);
        FRowSaveExisted = k < FStrings->Count();
        FRowSave = FRowSaveExisted ? FStrings->Get(k) : std::string();
    }
}

bool TBrelValueListEditor::FindRow(const std::string& KeyName, int& Row) const
{
    const int i = FStrings->IndexOfName(KeyName);
    // The row is found by key, ignoring case, unlike the exact item-Name lookup of GetIndexOfName.
    Row = i < 0 ? -1 : i + FixedRows();
    return i >= 0;
}

void TBrelValueListEditor::RestoreCurrentRow()
{
    const int i = DataIndex(FRow);
    FDupKeySave.clear();
    FEditModified = false;
    if (i < 0) return;
    // A row that existed when it was entered gets its old text back; its item stays as it is.
    if (FRowSaveExisted) {
        if (i < FStrings->Count() && FStrings->Get(i) != FRowSave) FStrings->Put(i, FRowSave);
    } else if (i < FStrings->Count()) {
        DeleteRow(FRow);   // the row did not exist when it was entered
    }
}

// ------------------------------------------------------------------------------------------- LoadConfig

void TBrelValueListEditor::LoadConfig(const std::string& sConfigName)
{
    plat::XmlDocument doc;
    // The file comes from FConfigFileName. sConfigName only picks which Configuration to read.
    doc.LoadFromBytes(plat::ReadFileBytes(FConfigFileName));
    std::shared_ptr<plat::TXMLNode> root = plat::DocumentElement(doc);
    // A root of any other name is treated as absent.
    if (root && root->NodeName() != "ValuesEditor") root.reset();
    auto attr = [](const plat::TXMLNode& n, std::string_view name) {
        return plat::XmlValueToText(n.GetAttribute(name));
    };
    {
        TStringsUpdate update(*FStrings);
        // The rows are cleared even when no configuration matches.
        FStrings->Clear();
        const int configCount = root ? root->ChildNodeCount() : 0;
        for (int c = 0; c < configCount; ++c) {
            const std::shared_ptr<plat::TXMLNode> config = root->ChildNodeAt(c);
            // Names are compared exactly. Every matching Configuration appends its rows.
            if (config->NodeName() != "Configuration" || !config->HasAttribute("Name") ||
                sConfigName != attr(*config, "Name"))
                continue;
            for (int v = 0; v < config->ChildNodeCount(); ++v) {
                const std::shared_ptr<plat::TXMLNode> var = config->ChildNodeAt(v);
                // Each child becomes a row whose key text is its Desc, with an empty value and an
                // item Name from its Name.
                const int index = FStrings->Add(attr(*var, "Desc") + "=");
                TItemProp& item = FStrings->ItemProps(index);
                item.SetName(attr(*var, "Name"));
                if (var->HasAttribute("EditMask")) item.SetEditMask(attr(*var, "EditMask"));
                if (var->HasAttribute("ReadOnly")) item.SetReadOnly(IsReadOnlyFlag(attr(*var, "ReadOnly")));
                if (!var->HasAttribute("List")) continue;
                const std::string text = attr(*var, "List");
                plat::TStringList& pick = item.PickList();
                // "@name" reads the Desc of each child of the node of that name under "Listes"; a
                // missing list leaves no entries. Any other text is split on "|": "a|b|c" gives 3
                // entries.
                if (!text.empty() && text.front() == '@') {
                    const std::shared_ptr<plat::TXMLNode> lists = root->FindChildNode("Listes");
                    const std::shared_ptr<plat::TXMLNode> named =
                        lists ? lists->FindChildNode(std::string_view(text).substr(1)) : nullptr;
                    for (int e = 0; named && e < named->ChildNodeCount(); ++e)
                        pick.Add(attr(*named->ChildNodeAt(e), "Desc"));
                } else if (!text.empty()) {
                    for (const std::string& entry : plat::SplitText(text, "|")) pick.Add(entry);
                }
                if (pick.Count() > 0 && item.EditStyle() == esSimple) item.SetEditStyle(esPickList);
            }
        }
    }
}
