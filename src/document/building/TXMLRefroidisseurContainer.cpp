/*
 * Implements a chiller group and the list of chiller groups in a building variant. Item 0 of the
 * list is a model item that AddChillerGroup clones for each new group. Most list queries start at
 * item 1, but CountUsedGroups and CountGroupsWithCondenser start at 0. A group may have a
 * companion in the other building: renaming and deleting act on the pair and are refused for a
 * proposed group that has one. A group added with Mirror also gets a copy in the companion list.
 */
#include "TXMLRefroidisseurContainer.h"

#include "Plat.Format.h"
#include "Plat.Text.h"
#include "TXJProject.h"
#include "TXMLEC_Plant.h"
#include "XJ.EE.Sim.IDConverters.h"
#include "XJ.EE.XML.Vocation.Repair.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;

namespace {

const char* const TooManyGroups =
    "Vous ne pouvez pas ajouter de groupe de refroidisseurs car vous avez dépassé le nombre maximum de groupes.";
const char* const TooManyProposedGroups =
    "Vous ne pouvez pas ajouter de groupe de refroidisseurs car vous avez dépassé le nombre maximum de groupes "
    "dans le bâtiment proposé.";

int Number(const plat::TXMLNode& Group) { return CellIntOf(Group, tags::refroidisseur::ChillersNumber, 0); }
int Condenser(const plat::TXMLNode& Group) { return CellIntOf(Group, tags::refroidisseur::ChillersCondenserType, 0); }

IXMLRefroidisseurDataContainerPtr ListOf(const plat::TXMLNode& Group)
{
    return std::dynamic_pointer_cast<IXMLRefroidisseurDataContainer>(Group.ParentNode());
}

// Chillers have no silent mode: the warning is always shown.
void Warn(const char* Message) { FrameMessageDlg(Message, plat::mtWarning, {plat::mbOK}, 0); }

// 1621 and 1622 map to a cooling tower, 1623 to geothermal, and every other code, 1620 included,
// to an air condenser.
TXJCoolingSystemCondensationType CondensationOf(int Condenser)
{
    switch (Condenser) {
    case 1621:
    case 1622: return csctCoolingTower;
    case 1623: return csctGeothermal;
    default: return csctAirCondenser;
    }
}

}   // namespace

void TXMLRefroidisseur::RegisterChildClasses(plat::TXMLRegistrations& r) const { XJ_REFROIDISSEUR_TAGS(XJ_TAG_REG) }

bool TXMLRefroidisseur::IsInUse() { return Number(*this) > 0; }

bool TXMLRefroidisseur::HasCompanion()
{
    return FindCompanionRefroidisseur(IntfCast<IXMLRefroidisseur>(shared_from_this())) != nullptr;
}

bool TXMLRefroidisseur::RenameGroup(const std::string& NewName)
{
    auto companion = FindCompanionRefroidisseur(IntfCast<IXMLRefroidisseur>(shared_from_this()));
    // A proposed group with a companion cannot be renamed on its own; renaming from the reference
    // side gives both groups the same trimmed name.
    if (!IsReferenceRefroidisseur(*this) && companion) return false;
    return plant::RenameGroupPair(*this, companion, NewName, "Renommer le groupe de refroidisseurs : ",
                                  "Entrez le nouveau nom du groupe de refroidisseurs :");
}

bool TXMLRefroidisseur::DeleteGroup(bool DeleteCompanion, bool Ask)
{
    auto companion = FindCompanionRefroidisseur(IntfCast<IXMLRefroidisseur>(shared_from_this()));
    // Deletion follows the same pairing rule as renaming, and the user is asked about the
    // companion only when it was changed in the proposed building.
    const bool allowed = IsReferenceRefroidisseur(*this) || !companion;
    if (!plant::AgreeGroupDeletion(
            *this, companion, [](auto& c) { return c.IsProposedChanged(); }, allowed, Ask,
            "Voulez-vous supprimer le refroidisseur correspondant dans le bâtiment proposé?", DeleteCompanion))
        return false;
    return plant::RemoveGroupPair(*this, companion, DeleteCompanion, [](const plat::TXMLNode& g) { return ListOf(g); });
}

bool TXMLRefroidisseur::ModelEfficiency(double& Value)
{
    TXJProject* model = plant::ModelProject();
    const auto condensation = CondensationOf(Condenser(*this));
    const auto compressor =
        GetCompressorTypeFromID(static_cast<std::uint16_t>(CellIntOf(*this, tags::refroidisseur::ChillersType, 0)));
    double x = model ? model->GetChillerEfficiency(compressor, condensation) : -1;
    const bool known = x >= 0;
    // The model's figure x becomes 3.41214163312794 / x, so 0.6 gives about 5.69 and 0 stays 0.
    // Without a model, -1 becomes about -3.41 with known false, and GetDefaultEfficiency still
    // returns that value.
    if (x != 0) x = 3.41214163312794 / x;
    Value = plat::RoundTo(x, -2);
    return known;
}

double TXMLRefroidisseur::GetDefaultEfficiency()
{
    double value = 0;
    ModelEfficiency(value);
    return value;
}

bool TXMLRefroidisseur::ApplyDefaultEfficiency()
{
    double value = 0;
    // The PEBC value and the default are both written only when the model answered; otherwise the
    // cell is left untouched.
    if (ModelEfficiency(value)) {
        auto efficiency = Get_ChillerEficiency();
        efficiency->Set_PEBCValueDouble(value);
        efficiency->Set_DefaultValueDouble(value);
    }
    return true;
}

IXMLRefroidisseurPtr TXMLRefroidisseur::CloneGroup() { return plant::CloneItem<IXMLRefroidisseur>(*this); }

void TXMLRefroidisseur::Repair()
{
    // The condenser and compressor cells are repaired first because ModelEfficiency reads them to
    // look up the efficiency default.
    RepairChoiceCell(*Get_ChillersCondenserType(), "ChillersCondenserType", false);
    RepairChoiceCell(*Get_ChillersType(), "ChillersType", false);
    // A default the model does not have is not recorded.
    double efficiency = 0;
    const bool known = ModelEfficiency(efficiency);
    RepairNumberCell(*Get_ChillerEficiency(), known, efficiency, 4, 30);
    RepairNumberCell(*Get_ChillerCapacity(), false, 0, 0, 50000000);
    const bool variableSpeed = Get_ChillersVariableSpeedCompressor()->ValueAsBoolean(false);
    RepairIntegerCell(*Get_ChillersNumber(), 0, 0, variableSpeed ? 1 : 5);
    RepairIntegerCell(*Get_ChillersPriority(), 1, 1, 2);
}

// ---- The list ----------------------------------------------------------------------------------------------

IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::FindGroupById(const std::string& Id) { return FindItemById(Id); }
IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::FindGroupByName(const std::string& Name)
{
    return FindItemByName(Name);
}

bool TXMLRefroidisseurDataContainer::HasNonAirCooledChiller()
{
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        // Any in-use group whose condenser code is not 1620 counts; the model item at 0 is
        // skipped.
        if (Condenser(*g) != 1620 && Number(*g) > 0) return true;
    }
    return false;
}

int TXMLRefroidisseurDataContainer::CountUsedGroups()
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Number(*Get_Item(i)) > 0) ++n;
    return n;
}

double TXMLRefroidisseurDataContainer::GetTotalCapacity()
{
    double total = 0;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        // Each group adds its count times its unit capacity: 2 chillers of 500 and 1 of 300 give
        // 1300.
        total += Number(*g) * CellNumberOf(*g, tags::refroidisseur::ChillerCapacity, 0);
    }
    return total;
}

int TXMLRefroidisseurDataContainer::CountGroupsWithCondenser(int CondenserType, const IXMLRefroidisseurPtr& Except)
{
    auto counts = [CondenserType](const plat::TXMLNode& g) { return Condenser(g) == CondenserType && Number(g) > 0; };
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (counts(*Get_Item(i))) ++n;
    // Except is subtracted only when it meets the same test, so passing a group that does not
    // count changes nothing.
    if (Except && counts(*Except)) --n;
    return n;
}

bool TXMLRefroidisseurDataContainer::HasTowerCondenserChiller()
{
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        const int condenser = Condenser(*g);
        if (Number(*g) > 0 && (condenser == 1621 || condenser == 1622)) return true;
    }
    return false;
}

// At most two groups are allowed beyond the model item: with 3 items, 3 - 1 = 2 is not below 2.
bool TXMLRefroidisseurDataContainer::CanAddGroup() { return Count() - 1 < 2; }

void TXMLRefroidisseurDataContainer::LimitPriorities()
{
    const int n = Count() - 1;
    for (int i = 1; i < Count(); ++i) {
        auto g = Get_Item(i);
        // Priorities are capped at the number of groups: after one of two groups is deleted, a
        // priority of 2 becomes 1.
        if (CellIntOf(*g, tags::refroidisseur::ChillersPriority, 0) > n)
            g->Get_ChillersPriority()->Set_Value(plat::IntToStr(n));
    }
}

bool TXMLRefroidisseurDataContainer::DeleteGroupById(const std::string& Id, bool DeleteCompanion, bool Ask)
{
    auto group = FindGroupById(Id);
    return group && group->DeleteGroup(DeleteCompanion, Ask);
}

IXMLRefroidisseurPtr TXMLRefroidisseurDataContainer::AddChillerGroup(const std::string& Name, bool Force, bool Mirror)
{
    auto self = IntfCast<IXMLRefroidisseurDataContainer>(shared_from_this());
    // Force skips the limit in both lists; after a refusal the warning is shown and ok stays
    // false, so the later steps add nothing.
    bool ok = Force || CanAddGroup();
    if (!ok) Warn(TooManyGroups);
    IXMLRefroidisseurDataContainerPtr companionList;
    if (Mirror && ok) {
        companionList = FindCompanionRefroidisseurList(self);
        // Without a companion list there is nothing to mirror into.
        if (!companionList)
            Mirror = false;
        else if (!(ok = Force || companionList->CanAddGroup()))
            Warn(TooManyProposedGroups);
    }
    std::string name = Name;
    if (ok && name.empty())
        ok = plant::AskNewName("Création d'un nouveau groupe de refroidisseurs",
                               "Entrez le nom du groupe de refroidisseurs :", name);
    // A refusal, a full companion list or a cancelled name dialog returns null before anything is
    // added.
    if (!ok) return nullptr;

    auto group = Get_Item(0)->CloneGroup();
    group->Set_DisplayName(name);
    group->Set_Id(NewUniqueID());
    // The clone is already appended, so Count() - 1 is its own position: with the model item and
    // one group, the new group gets priority 2.
    group->Get_ChillersPriority()->Set_Value(plat::IntToStr(Count() - 1));
    group->Repair();
    if (Force) group->SetReadOnly(true);
    if (Mirror) {
        // The copy is taken after naming, the Id and repair, so the companion copy has the same
        // name, Id and repaired cells, then its own position as priority.
        auto copy = IntfCast<IXMLRefroidisseur>(plant::AppendCopy(*companionList, *group));
        copy->Get_ChillersPriority()->Set_Value(plat::IntToStr(companionList->Count() - 1));
    }
    return group;
}

void TXMLRefroidisseurDataContainer::RepairGroups()
{
    if (Count() == 0) Add();
    if (!plant::VersionAddsGroups(*this)) return;
    if (IsReferenceRefroidisseur(*Get_Item(0))) {
        auto companionList =
            FindCompanionRefroidisseurList(IntfCast<IXMLRefroidisseurDataContainer>(shared_from_this()));
        if (companionList && companionList->Count() == 0) companionList->Add();
        bool added = true;
        // A refused addition cannot succeed when repeated: the pass stops adding there.
        while (added && Count() < 3)
            added = AddChillerGroup("Refroidisseur", false, companionList != nullptr) != nullptr;
    }
    for (int i = 1; i < Count(); ++i) {
        auto group = Get_Item(i);
        group->Repair();
        // Every group is repaired and renamed by position, so the names read Groupe #1, Groupe #2
        // after any additions.
        group->Set_DisplayName("Groupe #" + plat::IntToStr(i));
    }
}
