#pragma once
// The name/value editor: a two-column list of rows (key, "=", value), each row able to carry its own
// properties (internal variable name, description shown instead of the key, edit mask and style, pick list,
// maximum length, read-only). This is the editor's state and behaviour without any display: the model uses
// it as its store of configurable variables (LoadConfig, rows addressed by variable name, pick lists) and
// the value-list grid (widgets) shows and edits it as a grid through GetCellText / SetEditText / SelectCell.
//
// Rows: grid row 0 is the title row when doColumnTitles is on; data row i (the index into Strings) is grid
// row i + FixedRows().
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "Plat.Set.h"
#include "Plat.StringList.h"

class TBrelValueListEditor;

enum TEditStyle : std::uint8_t { esSimple, esEllipsis, esPickList };
PLAT_ENUM_HIGH(TEditStyle, esPickList)
enum TKeyOption : std::uint8_t { keyEdit, keyAdd, keyDelete, keyUnique };
PLAT_ENUM_HIGH(TKeyOption, keyUnique)
enum TDisplayOption : std::uint8_t { doColumnTitles, doAutoColResize, doKeyColFixed };
PLAT_ENUM_HIGH(TDisplayOption, doKeyColFixed)
enum TGridOption : std::uint8_t {
    goFixedVertLine,
    goFixedHorzLine,
    goVertLine,
    goHorzLine,
    goRangeSelect,
    goDrawFocusSelected,
    goRowSizing,
    goColSizing,
    goRowMoving,
    goColMoving,
    goEditing,
    goTabs,
    goRowSelect,
    goAlwaysShowEditor,
    goThumbTracking
};
PLAT_ENUM_HIGH(TGridOption, goThumbTracking)

using TKeyOptions = plat::TSet<TKeyOption>;
using TDisplayOptions = plat::TSet<TDisplayOption>;
using TGridOptions = plat::TSet<TGridOption>;

// Keys the editor handles itself (the view maps its key codes onto these).
enum TValueListKey : std::uint8_t { vlkEscape, vlkUp, vlkDown, vlkInsert, vlkDelete };

using TGetPickListEvent =
    std::function<void(TBrelValueListEditor* sender, const std::string& keyName, plat::TStringList& values)>;
using TOnValidateEvent = std::function<void(TBrelValueListEditor* sender, int ACol, int ARow,
                                            const std::string& keyName, const std::string& keyValue)>;
using TValueListNotifyEvent = std::function<void(TBrelValueListEditor* sender)>;
using TGetEditEvent = std::function<void(TBrelValueListEditor* sender, int ACol, int ARow, std::string& value)>;
// Asked from a reading of the editor: the sender is read only.
using TGetEditTextEvent =
    std::function<void(const TBrelValueListEditor* sender, int ACol, int ARow, std::string& value)>;
using TSetEditEvent = std::function<void(TBrelValueListEditor* sender, int ACol, int ARow, const std::string& value)>;
using TSelectCellEvent = std::function<void(TBrelValueListEditor* sender, int ACol, int ARow, bool& canSelect)>;

// Properties of one row.
class TItemProp {
public:
    explicit TItemProp(TBrelValueListEditor* editor) : FEditor(editor) {}
    TItemProp(const TItemProp& other);
    TItemProp& operator=(const TItemProp& other);
    ~TItemProp();

    const std::string& Name() const { return FName; }
    void SetName(const std::string& v) { FName = v; }
    const std::string& EditMask() const { return FEditMask; }
    void SetEditMask(const std::string& v) { FEditMask = v; }
    // A simple row whose pick list has entries edits as a pick list.
    TEditStyle EditStyle() const;
    void SetEditStyle(TEditStyle v) { FEditStyle = v; }
    const std::string& KeyDesc() const { return FKeyDesc; }
    void SetKeyDesc(const std::string& v) { FKeyDesc = v; }
    plat::TStringList& PickList();   // created on first use
    bool HasPickList() const { return FPickList != nullptr && FPickList->Count() > 0; }
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int v) { FMaxLength = v; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool v) { FReadOnly = v; }
    TBrelValueListEditor* Editor() const { return FEditor; }

private:
    friend class TValueListStrings;
    std::string FName;
    TBrelValueListEditor* FEditor;   // not owned
    std::string FEditMask;
    mutable TEditStyle FEditStyle = esSimple;
    std::unique_ptr<plat::TStringList> FPickList;
    int FMaxLength = 0;
    bool FReadOnly = false;
    std::string FKeyDesc;
};

// The rows: lines of a key, "=" and a value, with one item slot per line kept beside its line through
// insertion, deletion, exchange, sorting and assignment. Changes notify the owning editor.
class TValueListStrings {
public:
    explicit TValueListStrings(TBrelValueListEditor* editor) : FEditor(editor) {}
    TValueListStrings(const TValueListStrings&) = delete;
    TValueListStrings& operator=(const TValueListStrings&) = delete;

    int Count() const { return static_cast<int>(FLines.size()); }
    const std::string& Get(int index) const;   // EListError out of range
    const std::string& operator[](int index) const { return Get(index); }
    void Put(int index, const std::string& s);
    int Add(const std::string& s);
    void Insert(int index, const std::string& s);
    void Delete(int index);
    void Clear();
    void Exchange(int i, int j);
    void Assign(const TValueListStrings& other);   // lines and copies of the items
    void Assign(const plat::TStringList& other);   // lines only
    void CustomSort(const std::function<int(const TValueListStrings&, int, int)>& compare);
    void Sort();   // by line, ignoring case

    std::string Names(int index) const;
    std::string ValueFromIndex(int index) const;
    void SetValueFromIndex(int index, const std::string& value);
    int IndexOfName(const std::string& name) const;   // ignoring case
    std::string Values(const std::string& name) const;

    TItemProp& ItemProps(int index);   // created on first ask
    const TItemProp* FindItemProp(int index) const;   // null when never asked for
    TItemProp& ItemPropsOfKey(const std::string& key);   // "Key "%s" not found"

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    plat::TStringList ToStringList() const;
    std::string Text() const;

    TBrelValueListEditor* Editor() const { return FEditor; }

private:
    struct Line {
        std::string text;
        std::unique_ptr<TItemProp> prop;
    };
    void Check(int index) const;
    void Changing();
    void Changed();
    std::vector<Line> FLines;
    TBrelValueListEditor* FEditor;   // not owned
    int FUpdateCount = 0;
};

class TBrelValueListEditor {
public:
    TBrelValueListEditor();
    virtual ~TBrelValueListEditor();
    TBrelValueListEditor(const TBrelValueListEditor&) = delete;
    TBrelValueListEditor& operator=(const TBrelValueListEditor&) = delete;

    // Configuration of named variable groups ("ValuesEditor" XML file)
    const std::string& ConfigFileName() const { return FConfigFileName; }
    void SetConfigFileName(const std::string& v) { FConfigFileName = v; }
    void LoadConfig(const std::string& sConfigName);

    // Rows addressed by their item's Name (exact; the last such row wins)
    int GetIndexOfName(const std::string& KeyName) const;
    std::string GetValueOfName(const std::string& KeyName) const;
    void SetValueOfName(const std::string& KeyName, const std::string& Value);
    plat::TStringList* GetPickListOfName(const std::string& KeyName);
    void SetIndexListOfName(const std::string& KeyName, int indx);
    void clearP(const std::string& prefx, const std::string& newS);
    void interlock(const std::string& s1, const std::string& s2, const std::string& s3, const std::string& s4);

    // Values as lines of a variable name, "=" and a value
    void Load(const std::string& sfilename);
    void Load(std::istream& stream);
    void Load(const plat::TStringList& sl);
    void Save(const std::string& sfilename) const;   // through a temporary file renamed over the target
    void Save(std::ostream& stream) const;
    void Save(plat::TStringList& sl) const;
    void SaveValues(plat::TStringList& slout) const;

    // Rows of the grid
    int InsertRow(const std::string& KeyName, const std::string& Value, bool Append);
    void DeleteRow(int ARow);
    bool FindRow(const std::string& KeyName, int& Row) const;   // by key, ignoring case
    void Refresh();
    void RestoreCurrentRow();

    TValueListStrings& Strings() { return *FStrings; }
    const TValueListStrings& Strings() const { return *FStrings; }
    virtual void SetStrings(const plat::TStringList& value);
    std::string Keys(int ARow) const;
    std::string Values(const std::string& key) const;
    void SetValues(const std::string& key, const std::string& value);
    TItemProp& ItemProps(int ARow) { return FStrings->ItemProps(ARow - FixedRows()); }

    // Grid state
    int ColCount() const { return 2; }
    int RowCount() const { return FRowCount; }
    int FixedRows() const { return FDisplayOptions.Contains(doColumnTitles) ? 1 : 0; }
    int Row() const { return FRow; }
    int Col() const { return FCol; }
    // Moves the current cell as the grid's cell selection does: leaving an empty row deletes it, the key
    // column takes no focus without keyEdit, a modified edit fires OnValidate. Returns false when refused.
    bool SelectCell(int ACol, int ARow);
    bool IsEmptyRow(int ARow) const;
    bool CanEditCell(int ACol, int ARow) const;
    int ColWidths(int ACol) const { return FColWidths[ACol == 0 ? 0 : 1]; }
    void SetColWidths(int ACol, int width);
    int ClientWidth() const { return FClientWidth; }
    void SetClientWidth(int width);
    int DefaultRowHeight() const { return 18; }
    int Width() const { return 306; }
    int Height() const { return 300; }

    virtual void FitColumnWidths();
    virtual void SyncRowCount();
    virtual void ValidateCurrentRow();
    virtual std::string GetCellText(int ACol, int ARow) const;
    virtual void SetCellText(int ACol, int ARow, const std::string& Value);

    // The in-place editor's side
    std::string GetEditText(int ACol, int ARow) const;
    void SetEditText(int ACol, int ARow, const std::string& Value);   // the keyUnique hold-back, then SetCellText
    TEditStyle GetEditStyle(int ACol, int ARow);
    void GetPickListValues(int ARow, plat::TStringList& values);   // item's list, then OnGetPickList
    std::string GetEditMask(int ACol, int ARow);
    int GetEditLimit(int ACol, int ARow) const;
    bool KeyDown(TValueListKey key, bool ctrl);   // true when handled
    void DoExit();   // leaving the control: OnValidate may raise

    // Options
    const TKeyOptions& KeyOptions() const { return FKeyOptions; }
    void SetKeyOptions(TKeyOptions value);
    const TDisplayOptions& DisplayOptions() const { return FDisplayOptions; }
    void SetDisplayOptions(TDisplayOptions value);
    const TGridOptions& Options() const { return FOptions; }
    void SetOptions(TGridOptions value);   // goColMoving is refused
    int DropDownRows() const { return FDropDownRows; }
    void SetDropDownRows(int v) { FDropDownRows = v; }
    plat::TStringList& TitleCaptions() { return FTitleCaptions; }
    void SetTitleCaptions(const plat::TStringList& v);
    plat::TStringList& KeyNames() { return FKeyNames; }

    TGetPickListEvent OnGetPickList;
    TValueListNotifyEvent OnEditButtonClick;
    TOnValidateEvent OnValidate;
    TValueListNotifyEvent OnStringsChange;
    TValueListNotifyEvent OnStringsChanging;
    TGetEditEvent OnGetEditMask;
    TGetEditTextEvent OnGetEditText;
    TSetEditEvent OnSetEditText;
    TSelectCellEvent OnSelectCell;
    // The view's hook: the rows, their count or the current cell changed and the grid must be repainted.
    std::function<void()> OnInvalidate;

private:
    friend class TValueListStrings;
    void StringsChanging();
    void StringsChanged();
    void BeginEditUpdate();
    void EndEditUpdate();
    int DataIndex(int ARow) const { return ARow - FixedRows(); }
    void Invalidate();

    plat::TStringList FKeyNames;
    plat::TStringList FTitleCaptions;
    std::unique_ptr<TValueListStrings> FStrings;
    TKeyOptions FKeyOptions;
    TDisplayOptions FDisplayOptions;
    TGridOptions FOptions;
    int FDropDownRows = 8;
    std::string FDupKeySave;
    bool FDeleting = false;
    bool FAdjustingColWidths = false;
    int FEditUpdate = 0;
    int FCountSave = 0;
    std::string FConfigFileName;
    int FRowCount = 2;
    int FRow = 1;
    int FCol = 1;
    int FColWidths[2] = {150, 150};
    int FClientWidth = 0;
    bool FEditModified = false;
    std::string FRowSave;   // the current row's line when it was entered
    bool FRowSaveExisted = false;   // whether that row held a line then
};

// The model's shared editor; not owned. No code of this application sets it, so every user must accept
// it being null (PickListValueIndex answers 0).
extern TBrelValueListEditor* SharedValueListEditor;
