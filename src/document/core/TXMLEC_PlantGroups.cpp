/*
 * Implements the boiler and chiller group cells. Each setter notes whether the value changes,
 * stores through TXMLElementCoquille, then asks the parent group (IXMLChaudiere or
 * IXMLRefroidisseur) to reapply its efficiency default, or the group's vocation to refresh its
 * hot-water set point default. GroupOf returns null for any other parent, and the cell then only
 * stores. The oil test walks from the application's open project down to the reference study's
 * network cell.
 */
#include "TXMLEC_PlantGroups.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "IXJProjectContainer.h"
#include "Plat.Exceptions.h"
#include "Plat.Format.h"
#include "TXJKALApplication.h"

namespace {

template <class IGroup>
std::shared_ptr<IGroup> GroupOf(const plat::TXMLNode& Cell)
{
    return std::dynamic_pointer_cast<IGroup>(Cell.ParentNode());
}

template <class IGroup>
void UpdateHotWaterSetPoint(const plat::TXMLNode& Cell)
{
    if (auto group = GroupOf<IGroup>(Cell))
        if (auto vocation = group->GetVocation()) vocation->UpdateHotWaterSetPointDefault();
}

bool Differs(double Stored, double X) { return !plat::SameValue(Stored, X); }

// The "DistributionNetwork" integer of the reference study of the open project; none without one.
bool ReferenceNetworkIsAutonomous()
{
    if (!KALApplicationExists()) return false;
    IXJProjectContainer* project = KALApplication().Project();
    IXMLVocationContainerPtr root = project ? project->XMLRoot() : nullptr;
    if (!root) return false;
    // The first "VocationItem" is taken as the reference; the list is read only when the root
    // already has that child.
    auto vocations = root->FindChildNode("VocationItem") ? root->Get_VocationItem() : nullptr;
    auto reference = vocations && vocations->Count() > 0 ? vocations->Get_Item(0) : nullptr;
    auto study = reference ? reference->FindChildNode("Etude") : nullptr;
    auto network = study ? study->FindChildNode(tags::etude::DistributionNetwork) : nullptr;
    if (!network) return false;
    const int id = CellIntegerOrDefault(*network, 0);
    // The same IDs as TXMLEC_DistributionNetwork::IsAutonomousNetwork, read "ValueDouble" first as
    // CellIntegerOrDefault does.
    return id == 17 || id == 18 || id == 19 || id == 20 || id == 22;
}

}   // namespace

void TXMLEC_Boiler_Energy::SetValueAsDouble(double X)
{
    const bool changed = Differs(Get_ValueDouble(), X);
    TXMLElementCoquille::SetValueAsDouble(X);
    if (!changed) return;
    if (auto group = GroupOf<IXMLChaudiere>(*this)) group->ApplyDefaultEfficiency();
}

bool TXMLEC_Boiler_Energy::IsElectric() { return ValueAsInteger(0) == 1530; }

bool TXMLEC_Boiler_Energy::IsFossil()
{
    const int id = ValueAsInteger(0);
    return id == 1531 || id == 1532 || id == 1533;
}

bool TXMLEC_Boiler_Energy::IsOilOnAutonomousNetwork()
{
    // The project is looked up only for oil.
    return ValueAsInteger(0) == 1533 && ReferenceNetworkIsAutonomous();
}

void TXMLEC_Boiler_Type::SetValueAsDouble(double X)
{
    const bool changed = Differs(Get_ValueDouble(), X);
    TXMLElementCoquille::SetValueAsDouble(X);
    if (!changed) return;
    // The set point default is refreshed before the efficiency default.
    UpdateHotWaterSetPoint<IXMLChaudiere>(*this);
    if (auto group = GroupOf<IXMLChaudiere>(*this)) group->ApplyDefaultEfficiency();
}

void TXMLEC_Boiler_Number::SetValueAsDouble(double X)
{
    const bool changed = Differs(Get_ValueDouble(), X);
    TXMLElementCoquille::SetValueAsDouble(X);
    if (changed) UpdateHotWaterSetPoint<IXMLChaudiere>(*this);
}

void TXMLEC_Boiler_Number::SetValueAsString(const std::string& Text)
{
    // Compared exactly, while the base compares ignoring case: a case-only change refreshes the
    // set point without firing the base handler.
    const bool changed = Get_Value() != Text;
    TXMLElementCoquille::SetValueAsString(Text);
    if (changed) UpdateHotWaterSetPoint<IXMLChaudiere>(*this);
}

void TXMLEC_Chiller_CondenserType::SetValueAsDouble(double X)
{
    const double rounded = std::nearbyint(X);
    // NaN fails both tests and throws as well; in the default rounding mode 1622.5 rounds to 1622.
    if (!(rounded >= std::numeric_limits<std::int32_t>::min() && rounded <= std::numeric_limits<std::int32_t>::max()))
        throw plat::ERangeError("Type de condenseur hors limites");
    const int id = static_cast<int>(rounded);
    const int old = ValueAsInteger(0);
    // Compared as rounded IDs: with 1623 stored, an X of 1623.4 stores nothing and fires nothing.
    if (id == old) return;
    TXMLElementCoquille::SetValueAsDouble(X);
    // Only a crossing of 1623 counts: 1621 to 1622 keeps the mark, 1622 to 1623 clears it.
    if ((old == 1623) != (id == 1623))
        if (auto group = GroupOf<IXMLRefroidisseur>(*this)) group->Get_ChillerEficiency()->Set_Modified(false);
    UpdateHotWaterSetPoint<IXMLRefroidisseur>(*this);
}

void TXMLEC_Chiller_Number::SetValueAsString(const std::string& Text)
{
    // The refresh runs even when the text is unchanged.
    TXMLElementCoquille::SetValueAsString(Text);
    UpdateHotWaterSetPoint<IXMLRefroidisseur>(*this);
}
