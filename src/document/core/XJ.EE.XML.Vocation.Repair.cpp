/*
 * Brings a stored cell of the project document back into its allowed form and reports the outcome
 * as an rs status code. Numbers are clamped to [Min, Max] and compared with their value before the
 * repair. Integers and booleans are rewritten as text. Choice cells are checked against an item
 * list found by name, then moved to a replacement item or to the default item. The list comes from
 * the look-up set by SetRepairListLookup when there is one, and from the project services
 * otherwise.
 */
#include "XJ.EE.XML.Vocation.Repair.h"

#include <algorithm>

#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "Plat.Variant.h"
#include "XJ.EE.XML.Basics.interfaces.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"

namespace {

// Empty until SetRepairListLookup is called. While it is set, it replaces the project services'
// lists entirely, and a null result from it is not retried there.
TXJItemListLookup GLookup;

TXJItemList& FindList(const std::string& ListName)
{
    // Without a registered look-up the lists are the project services' own.
    IXJRootContainerHost* host = GetRootContainerHost();
    TXJItemList* list = GLookup ? GLookup(ListName) : host ? host->GetList(ListName) : nullptr;
    // A missing list is an error for every choice repair, and nothing in the cell has been touched
    // yet.
    if (!list) throw plat::Exception("Liste " + ListName + " non existante");
    return *list;
}

double Clamp(double Value, double Min, double Max) { return std::min(std::max(Value, Min), Max); }

// The stored number is written with 15 significant digits: a number that does not survive that exactly has
// not been moved by the repair.
int StatusOf(double Stored, double Old)
{
    // Example: old 120 in the range 0..100 stores 100, which is below old, so rsLoweredToMax. Old
    // -5 stores 0, so rsRaisedToMin.
    if (plat::SameValue(Stored, Old)) return rsKept;
    return Stored < Old ? rsLoweredToMax : rsRaisedToMin;
}

int IntStatusOf(int Stored, int Old)
{
    if (Stored == Old) return rsKept;
    return Stored < Old ? rsLoweredToMax : rsRaisedToMin;
}

int ClearFlagBit(int Id) { return Id & ~ChoiceIdFlagBit; }

void EmptyValueDouble(IXMLElementCoquille& Cell) { Cell.ChildNode("ValueDouble")->SetNodeValue(plat::Variant::Null()); }

void WriteDescription(IXMLElementCoquille& Cell, const TXJItemList& List)
{
    Cell.Set_Value(List.GetItemByID(Cell.ValueAsInteger(0)).Description);
}

// Reads with Default, writes the clamped number, then compares what the cell now holds with the
// old number.
int ClampNumber(IXMLElementCoquille& Cell, double Default, double Min, double Max)
{
    const double old = Cell.ValueAsDouble(Default);
    Cell.Set_ValueDouble(Clamp(old, Min, Max));
    return StatusOf(Cell.Get_ValueDouble(), old);
}

}   // namespace

void SetRepairListLookup(TXJItemListLookup Lookup) { GLookup = std::move(Lookup); }

int RepairNumberCell(IXMLElementCoquille& Cell, bool RecordDefault, double Default, double Min, double Max)
{
    if (RecordDefault) {
        std::shared_ptr<plat::TXMLNode> number = Cell.FindChildNode("ValueDouble");
        // The default is recorded only once. A number already marked DefMod keeps its recorded
        // default, and recording a default also clears the Modified mark.
        if (!number || !number->HasAttribute("DefMod")) {
            Cell.Set_DefaultValueDouble(Cell.ValueAsDouble(Default));
            Cell.Set_Modified(false);
        }
    }
    return ClampNumber(Cell, Default, Min, Max);
}

int RepairPEBCNumberCell(IXMLElementCoquille& Cell, double Default, double Min, double Max)
{
    const double old = Cell.PEBCValueAsDouble(Default);
    Cell.Set_PEBCValueDouble(Clamp(old, Min, Max));
    return StatusOf(Cell.Get_PEBCValueDouble(), old);
}

int RepairDateCell(IXMLElementCoquille& Cell, double Default, double Min, double Max)
{
    const int status = ClampNumber(Cell, Default, Min, Max);
    // The text is rebuilt from the clamped number, so the dotted date and the number agree.
    Cell.Set_Value(DateToDottedText(Cell.Get_ValueDouble()));
    return status;
}

int RepairIntegerCell(IXMLElementCoquille& Cell, int Default, int Min, int Max)
{
    // The number child is emptied first, and the clamped integer is kept only as text.
    EmptyValueDouble(Cell);
    const int old = Cell.ValueAsInteger(Default);
    Cell.Set_Value(std::to_string(std::min(std::max(old, Min), Max)));
    // Example: old 15 in 0..10 writes "10"; reading back gives 10 < 15, so rsLoweredToMax.
    return IntStatusOf(Cell.ValueAsInteger(0), old);
}

int RepairBooleanCell(IXMLElementCoquille& Cell, bool Default)
{
    EmptyValueDouble(Cell);
    Cell.Set_ValueBoolean(Cell.ValueAsBoolean(Default));
    // Booleans and strings have no range, so they always report rsKept.
    return rsKept;
}

int RepairStringCell(IXMLElementCoquille& Cell, const std::string& Default)
{
    Cell.Set_Value(Cell.ValueAsString(Default));
    return rsKept;
}

int RepairChoiceCell(IXMLElementCoquille& Cell, const std::string& ListName, bool AllowNone)
{
    TXJItemList& list = FindList(ListName);
    // A missing number falls back to the list's default ID. -1 is left alone because clearing the
    // flag bit would change it, since every bit of -1 is set.
    int id = Cell.ValueAsInteger(list.DefaultID());
    if (id != -1) id = ClearFlagBit(id);
    // -1 with AllowNone stands for no choice, and the cell is left untouched.
    if (id == -1 && AllowNone) return rsKept;

    // The item and its text are found before anything is written: a list without them leaves the cell as it was.
    int status = rsKept;
    int target = id;
    bool write = false;
    // An unknown ID gets the list default and is reported as reset. A replaced item is written as
    // its replacement but still counts as rsKept.
    if (list.IndexOfID(id) < 0) {
        target = list.DefaultID();
        write = true;
        status = rsResetToDefault;
    } else {
        const TXJItemOfList item = list.GetItemByID(id);
        if (item.ReplacedByID > 0) {
            target = item.ReplacedByID;
            write = true;
        } else {
            // A known, current ID is rewritten only when the stored number, read with -9999 as
            // default, differs from it (for example a flagged ID), or when the text is empty.
            write = Cell.ValueAsDouble(-9999) != id || Cell.Get_Value().empty();
        }
    }
    const std::string description = list.GetItemByID(target).Description;
    if (write) Cell.Set_ValueDouble(target);
    // The description is written every time, even when the number stays.
    Cell.Set_Value(description);
    return status;
}

int RepairChoiceCellWithMessage(IXMLElementCoquille& Cell, const std::string& ListName, int DefaultID,
                                const std::string& ItemCaption)
{
    TXJItemList& list = FindList(ListName);
    // Unlike RepairChoiceCell, the fallback is the caller's DefaultID rather than the list's, and
    // -1 gets no special case.
    const int id = ClearFlagBit(Cell.ValueAsInteger(DefaultID));

    int status = rsKept;
    if (list.IndexOfID(id) < 0) {
        Cell.Set_ValueDouble(DefaultID);
        status = rsResetToDefault;
    } else {
        const TXJItemOfList item = list.GetItemByID(id);
        if (item.ReplacedByID > 0) {
            // A replaced item is announced to the user in an information box before the
            // replacement is stored. The status stays rsKept.
            FrameMessageDlg("Le choix pour \"" + item.Description + "\" comme " + ItemCaption +
                                " n'existe plus, il a été remplacé par \"" +
                                list.GetItemByID(item.ReplacedByID).Description + "\"",
                            plat::mtInformation, plat::TSet<plat::TMsgDlgBtn>{plat::mbOK}, 0);
            Cell.Set_ValueDouble(item.ReplacedByID);
        } else {
            Cell.Set_ValueDouble(id);
        }
    }
    // The description is taken from the number just written.
    WriteDescription(Cell, list);
    return status;
}
