/*
 * Implements one boiler group and the list of groups of a building. A group answers for its
 * electric state, takes its default efficiency from the model project, and is deleted or renamed
 * in step with its companion in the other building. The list sums and counts from position 1,
 * skipping the model at position 0, and adds groups by cloning that model. RepairGroups fills a
 * list through AddBoilerGroup, moves the read-only group to position 1, then repairs and renames
 * every group.
 */
#include "TXMLChaudiereContainer.h"

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJKALApplication.h"
#include "TXJProject.h"
#include "TXMLEC_Plant.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;

namespace {

// Switching "BoilersType" to or from this number changes both the efficiency's bounds and its
// default formula.
constexpr int GroundSourceHeatPump = 3803;

const char* const TooManyGroups =
    "Vous ne pouvez pas ajouter de groupe de chaudières car vous avez dépassé le nombre maximum de groupes.";
const char* const TooManyProposedGroups =
    "Vous ne pouvez pas ajouter de groupe de chaudières car vous avez dépassé le nombre maximum de groupes dans le "
    "bâtiment proposé.";

// Example: 2 boilers of 150000 each give 300000; an empty cell reads as 0, so the group adds
// nothing.
double Capacity(IXMLChaudiere& Group)
{
    return CellIntOf(Group, tags::chaudiere::BoilersNumber, 0) *
        CellNumberOf(Group, tags::chaudiere::BoilersCapacity, 0);
}
int TypeId(IXMLChaudiere& Group) { return CellIntOf(Group, tags::chaudiere::BoilersType, 0) & 0xFFFF; }

// Items less the model, less the read-only group.
int OrdinaryCountOf(IXMLChaudiereDataContainer& List) { return List.Count() - 1 - (List.HasReadOnlyGroup() ? 1 : 0); }

IXMLChaudiereDataContainerPtr ListOf(const plat::TXMLNode& Group)
{
    return std::dynamic_pointer_cast<IXMLChaudiereDataContainer>(Group.ParentNode());
}

}   // namespace

void TXMLChaudiere::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_CHAUDIERE_TAGS(XJ_TAG_REG) }

bool TXMLChaudiere::IsElectric() { return CellIntOf(*this, tags::chaudiere::BoilersEnergySource, 0) == 1530; }
bool TXMLChaudiere::IsInUse() { return CellIntOf(*this, tags::chaudiere::BoilersNumber, 0) > 0; }

bool TXMLChaudiere::HasCompanion()
{
    return FindCompanionChaudiere(IntfCast<IXMLChaudiere>(shared_from_this())) != nullptr;
}

bool TXMLChaudiere::DeleteGroup(bool DeleteCompanion, bool Ask)
{
    auto self = IntfCast<IXMLChaudiere>(shared_from_this());
    auto companion = FindCompanionChaudiere(self);
    // The read-only group may go only while its variant lacks the 1630 heat-pump loop; an ordinary
    // group may go from the reference list, or from the proposed list only when it has no
    // companion.
    bool allowed;
    if (IsReadOnly()) {
        auto vocation = GetVocation();
        allowed = !(vocation && vocation->HasHeatPumpType1630Loop());
    } else {
        allowed = IsReferenceChaudiere(*this) || !companion;
    }
    if (!plant::AgreeGroupDeletion(
            *this, companion, [](auto& c) { return c.IsProposedChanged(); }, allowed, Ask,
            "Voulez-vous supprimer la chaudière correspondante dans le bâtiment proposé?", DeleteCompanion))
        return false;
    return plant::RemoveGroupPair(*this, companion, DeleteCompanion, [](const plat::TXMLNode& g) { return ListOf(g); });
}

bool TXMLChaudiere::RenameGroup(const std::string& NewName)
{
    auto companion = FindCompanionChaudiere(IntfCast<IXMLChaudiere>(shared_from_this()));
    // As in deletion, a proposed group with a companion is renamed only through its reference
    // group, so both names stay alike.
    if (!IsReferenceChaudiere(*this) && companion) return false;
    std::string name = NewName;
    if (name.empty()) {
        const bool readOnly = IsReadOnly();
        name = Get_DisplayName();
        // The prefix is stripped for the dialog and put back after it; a NewName given by the
        // caller is taken as it stands.
        if (readOnly) name = plat::StringReplace(name, "\xC2\xA7 ", "");
        if (!InputQueryDlg("Renommer le groupe de chaudières : " + name,
                           "Entrez le nouveau nom du groupe de chaudières :", name))
            return false;
        if (readOnly) name = "\xC2\xA7 " + name;
    }
    name = plat::Trim(name);
    Set_DisplayName(name);
    if (companion) companion->Set_DisplayName(name);
    return true;
}

bool TXMLChaudiere::ModelEfficiency(double& Value)
{
    TXJProject* model = plant::ModelProject();
    const TXJProjectType kind = TXJKALApplication::Get_EngineProjectTypeByParam(plant::StudyIsNew(GetVocation()));
    // Starting at -1 keeps the result negative without a model project, so the call reports false;
    // a model value of 0 skips the division and gives 0 with true.
    double x = -1;
    if (CellNumberOf(*this, tags::chaudiere::BoilersType, 0) != GroundSourceHeatPump) {
        const auto source = GetHeatingSourceFromBoilerFuelID(
            static_cast<std::uint16_t>(CellIntOf(*this, tags::chaudiere::BoilersEnergySource, 0)));
        if (model) x = model->GetDefaultHeatingSystemEfficiency(kind, source);
        // Example: a model efficiency of 80 gives 100 / 80 = 1.25; a ground-source heat pump value
        // of 4 gives 1 / 4 = 0.25.
        if (x != 0) x = 100 / x;
    } else {
        if (model) x = model->GetGeothermicHeatPumpEfficiency(kind);
        if (x != 0) x = 1 / x;
    }
    Value = plat::RoundTo(x, -2);
    return x >= 0;
}

double TXMLChaudiere::GetDefaultEfficiency()
{
    double value = 0;
    ModelEfficiency(value);
    return value;
}

bool TXMLChaudiere::ApplyDefaultEfficiency()
{
    double value = 0;
    const bool known = ModelEfficiency(value);
    auto efficiency = Get_BoilersEfficiency();
    if (Get_BoilersEnergySource()->ValueAsId(0) == 1530) efficiency->Set_Modified(false);
    if (known) efficiency->Set_DefaultValueDouble(value);
    return true;
}

void TXMLChaudiere::BoilerTypeChanged(double PreviousType)
{
    const bool was = PreviousType == GroundSourceHeatPump;
    const bool is = CellNumberOf(*this, tags::chaudiere::BoilersType, 0) == GroundSourceHeatPump;
    // Only a change across the ground-source heat pump boundary resets the efficiency: 3801 to
    // 3802 keeps it, 3801 to 3803 does not.
    if (was == is) return;
    Get_BoilersEfficiency()->Set_Modified(false);
    ApplyDefaultEfficiency();
}

IXMLChaudierePtr TXMLChaudiere::CloneGroup() { return plant::CloneItem<IXMLChaudiere>(*this); }

void TXMLChaudiere::Repair()
{
    RepairNumberCell(*Get_BoilersCapacity(), false, 0, 0, 50000000);
    RepairChoiceCell(*Get_BoilersEnergySource(), "BoilersEnergySource", false);
    RepairChoiceCell(*Get_BoilersType(), "BoilersType", false);
    const double efficiency = GetDefaultEfficiency();
    const bool heatPump = Get_BoilersType()->Get_ValueDouble() == GroundSourceHeatPump;
    // Bounds follow the kind, 1 to 10 for the ground-source heat pump and 50 to 100 otherwise;
    // both repairs of the efficiency cell take these bounds and the model's default.
    const double low = heatPump ? 1 : 50, high = heatPump ? 10 : 100;
    RepairNumberCell(*Get_BoilersEfficiency(), false, efficiency, low, high);
    RepairPEBCNumberCell(*Get_BoilersEfficiency(), efficiency, low, high);
    RepairChoiceCell(*Get_BoilersModulation(), "BoilersModulation", false);
    RepairIntegerCell(*Get_BoilersNumber(), 0, 0, 5);
    RepairIntegerCell(*Get_BoilersPriority(), 1, 1, 2);
}

// ---- The list ----------------------------------------------------------------------------------------------

IXMLChaudierePtr TXMLChaudiereDataContainer::FindGroupById(const std::string& Id) { return FindItemById(Id); }
IXMLChaudierePtr TXMLChaudiereDataContainer::FindGroupByName(const std::string& Name) { return FindItemByName(Name); }

bool TXMLChaudiereDataContainer::IsAllElectric()
{
    // The read-only group is counted too; a list holding only its model answers true.
    for (int i = 1; i < Count(); ++i)
        if (!Get_Item(i)->IsElectric()) return false;
    return true;
}

bool TXMLChaudiereDataContainer::HasReadOnlyGroup() { return GetReadOnlyGroup() != nullptr; }

IXMLChaudierePtr TXMLChaudiereDataContainer::GetReadOnlyGroup()
{
    for (int i = 1; i < Count(); ++i)
        if (auto group = Get_Item(i); group->IsReadOnly()) return group;
    return nullptr;
}

bool TXMLChaudiereDataContainer::HasGroundSourceHeatPump()
{
    for (int i = 1; i < Count(); ++i)
        if (CellNumberOf(*Get_Item(i), tags::chaudiere::BoilersType, 0) == GroundSourceHeatPump) return true;
    return false;
}

double TXMLChaudiereDataContainer::GetFuelBoilerCapacity()
{
    double total = 0;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        const int type = TypeId(*g);
        // The read-only group never adds; an electric 3801 counts only in
        // GetElectricBoilerCapacity, and an electric 3802 in neither sum.
        if (!g->IsReadOnly() && (type == 3801 || type == 3802) && !g->IsElectric()) total += Capacity(*g);
    }
    return total;
}

double TXMLChaudiereDataContainer::GetElectricBoilerCapacity()
{
    double total = 0;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        if (!g->IsReadOnly() && TypeId(*g) == 3801 && g->IsElectric()) total += Capacity(*g);
    }
    return total;
}

int TXMLChaudiereDataContainer::CountUsedGroups()
{
    int n = 0;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        if (!g->IsReadOnly() && g->IsInUse()) ++n;
    }
    return n;
}

int TXMLChaudiereDataContainer::OrdinaryCount() { return OrdinaryCountOf(*this); }

// Example: model, read-only group and two ordinary groups give 4 - 1 - 1 = 2, so no more can be
// added; AddBoilerGroup lets a read-only group past this limit.
bool TXMLChaudiereDataContainer::CanAddGroup() { return OrdinaryCount() < 2; }

void TXMLChaudiereDataContainer::LimitPriorities()
{
    const int n = OrdinaryCount();
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        // Example: after one of two ordinary groups goes, n is 1 and a remaining priority of 2
        // becomes 1.
        if (!g->IsReadOnly() && CellIntOf(*g, tags::chaudiere::BoilersPriority, 0) > n)
            g->Get_BoilersPriority()->Set_Value(plat::IntToStr(n));
    }
}

bool TXMLChaudiereDataContainer::DeleteGroupById(const std::string& Id, bool DeleteCompanion, bool Ask)
{
    auto group = FindGroupById(Id);
    return group && group->DeleteGroup(DeleteCompanion, Ask);
}

IXMLChaudierePtr TXMLChaudiereDataContainer::AddBoilerGroup(const std::string& Name, bool ReadOnly, bool Mirror)
{
    Mirror = Mirror && !ReadOnly;
    auto self = IntfCast<IXMLChaudiereDataContainer>(shared_from_this());
    // Once ok is false, the companion check and the name prompt are skipped and no group is made.
    bool ok = CanAddGroup() || ReadOnly;
    if (!ok) plant::RefuseAddition(TooManyGroups);
    IXMLChaudiereDataContainerPtr companionList;
    if (Mirror && ok) {
        companionList = FindCompanionChaudiereList(self);
        // Without a companion list there is nothing to mirror into.
        if (!companionList)
            Mirror = false;
        else if (!(ok = companionList->CanAddGroup()))
            plant::RefuseAddition(TooManyProposedGroups);
    }
    std::string name = Name;
    if (ok && name.empty())
        ok = plant::AskNewName("Création d'un nouveau groupe de chaudières",
                               "Entrez le nom du groupe de chaudières :", name);
    if (!ok) return nullptr;

    // Position 0 is the template; the clone already belongs to this list, so the OrdinaryCount
    // below includes it: with one ordinary group before, the new one gets priority 2.
    auto group = Get_Item(0)->CloneGroup();
    group->Set_DisplayName(name);
    if (ReadOnly) {
        group->Get_BoilersPriority()->Set_Value("1");
        group->SetReadOnlyFlag(true);
        auto other = FindCompanionChaudiereList(self);
        auto pair = other ? other->GetReadOnlyGroup() : nullptr;
        if (pair) {
            // Taking the companion's "Id" keeps the two read-only groups paired; its capacity,
            // energy source, name and count are copied so both buildings start alike.
            group->Set_Id(pair->Get_Id());
            group->Get_BoilersCapacity()->Set_ValueDouble(pair->Get_BoilersCapacity()->ValueAsDouble(0));
            group->Get_BoilersEnergySource()->Set_ValueDouble(pair->Get_BoilersEnergySource()->ValueAsDouble(0));
            group->Get_BoilersEnergySource()->Set_Value(pair->Get_BoilersEnergySource()->Get_Value());
            group->Set_DisplayName(pair->Get_DisplayName());
            group->Get_BoilersNumber()->Set_Value(pair->Get_BoilersNumber()->Get_Value());
        } else {
            group->Set_Id(NewUniqueID());
        }
    } else {
        group->Set_Id(NewUniqueID());
        group->Get_BoilersPriority()->Set_Value(plat::IntToStr(OrdinaryCount()));
    }
    group->Repair();
    if (Mirror) {
        auto copy = IntfCast<IXMLChaudiere>(plant::AppendCopy(*companionList, *group));
        // The mirrored copy is numbered by the companion list's own ordinary count, which can
        // differ from this list's.
        copy->Get_BoilersPriority()->Set_Value(plat::IntToStr(OrdinaryCountOf(*companionList)));
    }
    return group;
}

void TXMLChaudiereDataContainer::RepairGroups()
{
    // An empty list first gets a blank model, since every addition clones position 0.
    if (Count() == 0) Insert(0);
    if (!plant::VersionAddsGroups(*this)) return;
    auto self = IntfCast<IXMLChaudiereDataContainer>(shared_from_this());
    if (IsReferenceChaudiere(*Get_Item(0))) {
        const bool mirror = FindCompanionChaudiereList(self) != nullptr;
        bool added = true;
        // The read-only group is added first, then ordinary groups until four items exist (model,
        // read-only, two ordinary), each mirrored when a companion list exists.
        if (!HasReadOnlyGroup()) added = AddBoilerGroup("Bem", true, mirror) != nullptr;
        // A refused addition cannot succeed when repeated: the pass stops adding there.
        while (added && Count() < 4) added = AddBoilerGroup("Chaudière", false, mirror) != nullptr;
    } else if (!HasReadOnlyGroup()) {
        AddBoilerGroup("Bem", true, false);
    }
    if (auto readOnly = GetReadOnlyGroup(); readOnly && IndexOf(*readOnly) != 1) InsertItem(1, readOnly);
    for (int i = 1; i < Count(); ++i) {
        auto group = Get_Item(i);
        group->Repair();
        // Example with four items: position 1 gets "Boucle d'eau mitigée", positions 2 and 3 get
        // "Groupe #1" and "Groupe #2"; any earlier names are overwritten.
        group->Set_DisplayName(i == 1 ? std::string("Boucle d'eau mitigée") : "Groupe #" + plat::IntToStr(i - 1));
    }
}
