/*
 * Keeps simulation warnings as "Warning" children whose fields are child values, read back with
 * defaults and bounded to known codes. The container builds the list in AfterConstruction and
 * passes its counting, lookup and add calls on to it, reordering the arguments. The list counts
 * visible warnings, checks for an existing warning by its key fields, and exports rows as
 * tab-separated text filtered by bit masks.
 */
#include "XJ.EE.XML.Warnings.h"

#include "Plat.Files.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.VarConvert.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// Indexed by the stored building and engine numbers. The getters give 1..6 and 1..3, so both
// indexes stay within these tables.
const char* const BuildingTexts[] = {"", "XJ", "Fed", "DOV", "DOVAs", "XJNc", "XJNcRef"};
const char* const EngineTexts[] = {"", "DOE-2.1", "DOE-2.2", "Eplus"};

// One row's field: every run of tabs and line breaks becomes one space.
std::string Field(const std::string& Text)
{
    std::string out;
    bool inBreak = false;
    for (char c : Text) {
        if (c == '\t' || c == '\r' || c == '\n') {
            if (!inBreak) out += ' ';
            inBreak = true;
        } else {
            out += c;
            inBreak = false;
        }
    }
    return out;
}

}   // namespace

// ---- One warning ------------------------------------------------------------------------------------------

int TXMLWarning::Get_ID() { return VarToIntegerDef(FindChildValue("ID"), 0); }
std::string TXMLWarning::Get_Message() { return VarToStringDef(FindChildValue("Message"), std::string()); }
std::string TXMLWarning::Get_Solution() { return VarToStringDef(FindChildValue("Solution"), std::string()); }
std::uint8_t TXMLWarning::Get_MessageType()
{
    const int n = VarToIntegerDef(FindChildValue("MessageType"), 0);
    // A missing value, or any number other than the two accepted ones, reads as mvltAllPurposed.
    return n == mvltWarning || n == mvltError ? static_cast<std::uint8_t>(n) : std::uint8_t(mvltAllPurposed);
}
int TXMLWarning::Get_SimBuilding()
{
    const int n = VarToIntegerDef(FindChildValue("SimBuilding"), 1);
    // A value outside 2..6, for example 0 or 9, reads as 1, and so does a missing value.
    return n >= 2 && n <= 6 ? n : 1;
}
int TXMLWarning::Get_SimCalcType()
{
    const int n = VarToIntegerDef(FindChildValue("SimCalcType"), 1);
    // Only 2 and 3 are kept. Anything else reads as 1.
    return n == 2 || n == 3 ? n : 1;
}
bool TXMLWarning::Get_Hide() { return VarToBooleanDef(FindChildValue("Hide"), false); }
void TXMLWarning::Set_ID(int Value) { SetChildValue("ID", Value); }
void TXMLWarning::Set_Message(const std::string& Value) { SetChildValue("Message", Value); }
void TXMLWarning::Set_Solution(const std::string& Value) { SetChildValue("Solution", Value); }
void TXMLWarning::Set_MessageType(std::uint8_t Value) { SetChildValue("MessageType", static_cast<int>(Value)); }
void TXMLWarning::Set_SimBuilding(int Value) { SetChildValue("SimBuilding", Value); }
void TXMLWarning::Set_SimCalcType(int Value) { SetChildValue("SimCalcType", Value); }
// Stored as 1 or 0.
void TXMLWarning::Set_Hide(bool Value) { SetChildValue("Hide", Value ? 1 : 0); }

// ---- The list ---------------------------------------------------------------------------------------------

std::shared_ptr<IXMLWarning> TXMLWarningList::Get_Item(int Index) { return IntfCast<IXMLWarning>(Nodes(Index)); }
std::shared_ptr<IXMLWarning> TXMLWarningList::Add() { return IntfCast<IXMLWarning>(AddItem(-1)); }
std::shared_ptr<IXMLWarning> TXMLWarningList::Insert(int Index) { return IntfCast<IXMLWarning>(AddItem(Index)); }

int TXMLWarningList::CountOfType(std::uint8_t MessageType)
{
    int n = 0;
    for (int i = 0; i < Count(); ++i) {
        auto w = Get_Item(i);
        // Hidden warnings are never counted, whatever their type.
        if (!w->Get_Hide() && w->Get_MessageType() == MessageType) ++n;
    }
    return n;
}

bool TXMLWarningList::WarningExists(int ID, const std::string& Message, std::uint8_t MessageType, int SimBuilding,
                                    int SimCalcType)
{
    // The building is compared only for 5 and 6. A query for building 2 therefore matches a stored
    // warning for building 4 if the other fields agree.
    const bool byBuilding = SimBuilding == 5 || SimBuilding == 6;
    for (int i = 0; i < Count(); ++i) {
        auto w = Get_Item(i);
        if (w->Get_ID() != ID || w->Get_Message() != Message || w->Get_MessageType() != MessageType ||
            w->Get_SimCalcType() != SimCalcType)
            continue;
        if (!byBuilding || w->Get_SimBuilding() == SimBuilding) return true;
    }
    return false;
}

int TXMLWarningList::VisibleCount()
{
    int n = 0;
    // A visible warning adds true, which counts as 1.
    for (int i = 0; i < Count(); ++i) n += !Get_Item(i)->Get_Hide();
    return n;
}

void TXMLWarningList::AddWarning(int ID, const std::string& Message, const std::string& Solution,
                                 std::uint8_t MessageType, int SimBuilding, int SimCalcType, bool Hide)
{
    // The warning is appended without checking for an existing one, so calling this twice stores
    // two copies.
    auto w = Add();
    w->Set_ID(ID);
    w->Set_Message(Message);
    w->Set_Solution(Solution);
    w->Set_MessageType(MessageType);
    w->Set_SimBuilding(SimBuilding);
    w->Set_SimCalcType(SimCalcType);
    w->Set_Hide(Hide);
}

bool TXMLWarningList::ExportToFile(const std::string& FileName, std::uint8_t Engines, std::uint16_t Buildings,
                                   bool IncludeHidden)
{
    // The header has seven columns and every row ends in CRLF.
    std::string text = "ID\tMessage\tSolution\tMessageType\tSimBuilding\tSimCalcType\tHide\r\n";
    for (int i = 0; i < Count(); ++i) {
        auto w = Get_Item(i);
        const bool hidden = w->Get_Hide();
        if (hidden && !IncludeHidden) continue;
        const int building = w->Get_SimBuilding();
        // Bit n of Buildings selects building n. For example, building 5 passes only when
        // Buildings has bit 32 set. The bound keeps the shift within the 16-bit mask.
        if (building > 15 || !(Buildings & (1u << building))) continue;
        const int engine = w->Get_SimCalcType();
        // Bit n of Engines selects engine n, and values above 7 fall outside the 8-bit mask.
        if (engine > 7 || !(Engines & (1u << engine))) continue;
        // Message and solution are flattened by Field so they stay in one row. The type code comes
        // from MsgValidationListCodes, and hidden is written as -1, visible as 0.
        text += std::to_string(w->Get_ID()) + '\t' + Field(w->Get_Message()) + '\t' + Field(w->Get_Solution()) + '\t' +
            std::string(MsgValidationListCodes[static_cast<TMsgValidationListType>(w->Get_MessageType())]) + '\t' +
            BuildingTexts[building] + '\t' + EngineTexts[engine] + '\t' + (hidden ? "-1" : "0") + "\r\n";
    }
    // The whole text is built first and written to the file in one call.
    plat::AtomicWriteFile(FileName, text);
    return true;
}

// ---- The container ----------------------------------------------------------------------------------------

void TXMLWarningContainer::AfterConstruction()
{
    // The list is created once, and every container method goes through FWarnings.
    FWarnings = CreateCollection<TXMLWarningList>("Warning", XmlClass<TXMLWarning>());
}

int TXMLWarningContainer::CountVisible(int MessageType)
{
    // Only visible warnings of that type are counted.
    return FWarnings->CountOfType(static_cast<std::uint8_t>(MessageType));
}
bool TXMLWarningContainer::Exists(int ID, const std::string& Message, int SimCalcType, int SimBuilding, int MessageType)
{
    // The container takes SimCalcType before SimBuilding, but the list takes them the other way
    // round.
    return FWarnings->WarningExists(ID, Message, static_cast<std::uint8_t>(MessageType), SimBuilding, SimCalcType);
}
void TXMLWarningContainer::Add(int ID, const std::string& Message, bool Hide, int SimCalcType, int SimBuilding,
                               int MessageType, const std::string& Solution)
{
    // Solution moves from last to third, and Hide from third to last.
    FWarnings->AddWarning(ID, Message, Solution, static_cast<std::uint8_t>(MessageType), SimBuilding, SimCalcType,
                          Hide);
}
void TXMLWarningContainer::Clear() { FWarnings->Clear(); }
