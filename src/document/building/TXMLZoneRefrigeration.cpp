/*
 * Implements what refrigerated counters and walk-in coolers share, at the zone and in each
 * temperature class, and instantiates it for both kinds at the end. Zone-level methods take the
 * zone as the element's direct parent and loop over the tags the kind supplies, measuring each
 * class with the kind's own size. A zone's repair builds one companion context and passes it to
 * each class. A class's efficiency comes from the project model for its temperature level.
 */
#include "TXMLZoneRefrigeration.h"

#include "Plat.Format.h"
#include "TXJProject.h"
#include "TXMLElementCoquille.h"
#include "TXMLPlantContainer.h"
#include "XJ.EE.XML.Vocation.Repair.h"

template <class Intf, class ClassIntf>
IXMLZonePtr TXMLZoneRefrigeration<Intf, ClassIntf>::ZoneAbove()
{
    return std::dynamic_pointer_cast<IXMLZone>(this->ParentNode());
}

template <class Intf, class ClassIntf>
double TXMLZoneRefrigeration<Intf, ClassIntf>::TotalSize()
{
    double total = 0;
    // A missing class gives a null node, which ClassSize answers with 0, so it adds nothing to the
    // total.
    for (const char* tag : ClassTags()) total += ClassSize(this->FindChildNode(tag).get());
    return total;
}

template <class Intf, class ClassIntf>
std::shared_ptr<ClassIntf> TXMLZoneRefrigeration<Intf, ClassIntf>::GetUsedClass(int Index)
{
    int used = -1;
    for (const char* tag : ClassTags()) {
        auto cls = this->FindChildNode(tag);
        // Only classes with a size advance the count, and the pre-increment makes the first one
        // match Index 0; with sizes 0, 5 and 3 and Index 1, low is skipped, mid makes it 0 and
        // high makes it 1, so high is answered.
        if (ClassSize(cls.get()) > 0 && ++used == Index) return plat::IntfCast<ClassIntf>(cls);
    }
    return nullptr;
}

template <class Intf, class ClassIntf>
int TXMLZoneRefrigeration<Intf, ClassIntf>::CountServedClasses()
{
    auto zone = ZoneAbove();
    auto category = zone ? zone->GetZoneCategory() : nullptr;
    // Counting only starts once there is a zone, its category has the kind's option and a packaged
    // monozone system serves it.
    if (!category || !CategoryHasOption(*category) || !plant::PackagedMonozoneSystem(zone)) return 0;
    int n = 0;
    for (const char* tag : ClassTags())
        if (ClassSize(this->FindChildNode(tag).get()) > 0) ++n;
    return n;
}

template <class Intf, class ClassIntf>
bool TXMLZoneRefrigeration<Intf, ClassIntf>::ServedBySystem()
{
    if (TotalSize() <= 0) return false;
    auto system = plant::PackagedMonozoneSystem(ZoneAbove());
    return system && !system->IsIndirect();
}

template <class Intf, class ClassIntf>
void TXMLZoneRefrigeration<Intf, ClassIntf>::Repair()
{
    // The context is built once here so that the overload can hand the same one to every class.
    TXJCompanionZone companion(ZoneAbove());
    Repair(companion);
}

template <class Intf, class ClassIntf>
void TXMLZoneRefrigeration<Intf, ClassIntf>::Repair(TXJCompanionZone& Companion)
{
    RepairChoiceCell(*this->Get_CompressorCondensingType(), "CompressorCondensingType", false);
    RepairChoiceCell(*this->Get_PressureControl(), "PressureControl", false);
    RepairOwnChoices();
    RepairChoiceCellWithMessage(*this->Get_CoolingRecoveryType(), "CoolingRecoveryType",
                                plant::RefrigerationRecoveryDefault(ZoneAbove()), "");
    RepairNumberCell(*this->Get_CoolingRecoveryValue(), false, 0, 0, 40000000);
    // The classes come after the zone's own cells, in ClassTags order, and all of them share
    // Companion.
    for (const char* tag : ClassTags()) this->template ChildAs<ClassIntf>(tag)->Repair(Companion);
}

template <class Intf>
double TXMLRefrigerationClass<Intf>::GetDefaultEfficiency()
{
    const TXJTemperatureLevelType level = plant::RefrigerationLevelType(this->GetLevel());
    const double x =
        plant::FromModel([level](TXJProject& m) { return m.GetRefrigerationRecoverySystemEfficiency(level); });
    // Rounded to two decimals; 3.14159 becomes 3.14.
    return plat::RoundTo(x, -2);
}

template <class Intf>
bool TXMLRefrigerationClass<Intf>::ApplyDefaultEfficiency()
{
    this->Get_Efficiency()->Set_ValueDouble(GetDefaultEfficiency());
    return true;
}

template <class Intf>
void TXMLRefrigerationClass<Intf>::RepairEfficiency()
{
    const double efficiency = GetDefaultEfficiency();
    const bool known = efficiency >= 0;   // the model's -1 records nothing
    // The model's value becomes the default only when it is known; 0 is passed otherwise, with
    // known false.
    RepairNumberCell(*this->Get_Efficiency(), known, known ? efficiency : 0, 4, 30);
    RepairBooleanCell(*this->Get_MechanicUnderCooling(), false);
}

// These match the extern declarations in the header, so other files use these definitions and do
// not instantiate the templates themselves.
template class TXMLZoneRefrigeration<IXMLZonesChilledCounters, IXMLChilledCounterType>;
template class TXMLZoneRefrigeration<IXMLZonesWalkInCoolers, IXMLWalkInCoolerType>;
template class TXMLRefrigerationClass<IXMLChilledCounterType>;
template class TXMLRefrigerationClass<IXMLWalkInCoolerType>;
