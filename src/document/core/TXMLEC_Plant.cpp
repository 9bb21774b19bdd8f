/*
 * Implements the study's hot-water energy, the plant regulation word and the distribution network
 * cells. A changed hot-water energy asks the parent study to reapply its efficiency default. The
 * regulation word is read through Get_Flags, which converts pre-"4.1" documents to the current
 * layout, and it is written from the raw stored word with "ValueDouble" cleared.
 */
#include "TXMLEC_Plant.h"

#include <memory>

#include "Plat.Format.h"
#include "TXMLEC_CVC.h"
#include "XJ.EE.XML.VersionTexts.h"
#include "XJ.EE.kallib.h"

// ---- Hot water -------------------------------------------------------------------------------------------------

void TXMLEC_DHW_Energy::SetValueAsDouble(double X)
{
    // Compared before storing; an empty "ValueDouble" reads 0, so writing 0 into an empty cell
    // notifies nothing.
    const bool changed = X != Get_ValueDouble();
    TXMLElementCoquille::SetValueAsDouble(X);
    if (!changed) return;
    // A cell whose parent is not a study only stores.
    if (auto study = std::dynamic_pointer_cast<IXMLEtudeContainer>(ParentNode())) study->ApplyDefaultDHWEfficiency();
}

bool TXMLEC_DHW_Energy::IsElectric() { return ValueAsInteger(0) == 1001; }
bool TXMLEC_DHW_Energy::IsFossil() { return IntInArray(ValueAsInteger(0), {1002, 1003, 1004}); }

bool TXMLEC_DHW_Energy::IsOilOnAutonomousNetwork()
{
    if (ValueAsInteger(0) != 1004) return false;
    IXMLEC_DistributionNetworkPtr network = OpenProjectDistributionNetwork();
    return network && network->IsAutonomousNetwork();
}

// ---- Plant regulation ------------------------------------------------------------------------------------------

bool TXMLEC_Plant_Regulation::LegacyLayout()
{
    auto study = ParentNode();
    auto vocation = study ? study->ParentNode() : nullptr;
    // The root is three parents up (cell, study, vocation, root); without one the current layout
    // is assumed.
    auto root = std::dynamic_pointer_cast<IXMLVocationContainer>(vocation ? vocation->ParentNode() : nullptr);
    return root && CompareDocumentVersion(root->Get_Version(), "4.1", false) < 0;
}

int TXMLEC_Plant_Regulation::Get_Flags()
{
    const int word = ValueAsInteger(0);
    if (!LegacyLayout()) return word;
    const unsigned low = static_cast<unsigned>(word) & 0x1Fu;
    // Bits 0 to 4 stay and the rest move up two places: a stored bit 11 (2048) reads as bit 13
    // (8192), mode 1.
    const unsigned high = static_cast<unsigned>(word) & ~0x1Fu;
    return static_cast<int>((high << 2) | low);
}

std::uint8_t TXMLEC_Plant_Regulation::Get_Mode()
{
    const int flags = Get_Flags();
    // Bit 13 is tested first; with neither bit set the mode reads 1.
    if (flags & (1 << 13)) return 1;
    if (flags & (1 << 14)) return 2;
    return 1;
}

void TXMLEC_Plant_Regulation::WriteWord(int Word)
{
    // Unlike the system regulation, "ValueDouble" is created here when it is missing.
    ChildRef("ValueDouble").SetText("");
    SetValueAsString(plat::IntToStr(Word));
}

void TXMLEC_Plant_Regulation::SetBit(int N, bool Value)
{
    const int word = ValueAsInteger(0);
    WriteWord(Value ? word | (1 << N) : word & ~(1 << N));
}

void TXMLEC_Plant_Regulation::Set_Mode(std::uint8_t Value)
{
    // 0 and 1 both select bit 13; above 2 nothing is stored and no handler fires.
    int word = ValueAsInteger(0);
    if (Value < 2)
        word = (word | (1 << 13)) & ~(1 << 14);
    else if (Value == 2)
        word = (word | (1 << 14)) & ~(1 << 13);
    else
        return;
    WriteWord(word);
}

// ---- Distribution network ------------------------------------------------------------------------------------

bool TXMLEC_DistributionNetwork::IsNetwork17To22()
{
    const int id = ValueAsInteger(0);
    return id >= 17 && id <= 22;
}

// 21 lies in 17 to 22 but is not autonomous.
bool TXMLEC_DistributionNetwork::IsAutonomousNetwork() { return IntInArray(ValueAsInteger(0), {17, 18, 19, 20, 22}); }
