/*
 * Implements the project's XML records: derogations and their list, the utility ("Velta") section
 * with its nested records, and the project record that registers them. Most members of the utility
 * section come from the XJ_VELTA_MEMBERS table, and each entry's kind selects a definition macro.
 * A member either reads or writes its own child, or forwards to the open project's root container
 * or to the study of its first building. Forwarding members look up the open project on every call
 * and throw when none exists. Compile-time checks fix the table's size, order and number of
 * forwarders.
 */
#include "XJ.EE.XML.Project.h"

#include <iterator>
#include <string_view>

#include "IXJProjectContainer.h"
#include "TXJKALApplication.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Validation.h"
#include "XJ.EE.XML.Vocation.Repair.h"

using plat::IntfCast;
using plat::XmlClass;

namespace {

// The table's positions run 1 .. 177 in order, and 156 of its members forward.
#define XJ_VELTA_POSITION(Pos, Kind, E, T) Pos,
// Stringizes each entry's kind so that ForwarderCount can inspect it at compile time.
#define XJ_VELTA_KIND(Pos, Kind, E, T) #Kind,
constexpr int VeltaPositions[] = {XJ_VELTA_MEMBERS(XJ_VELTA_POSITION)};
constexpr std::string_view VeltaKinds[] = {XJ_VELTA_MEMBERS(XJ_VELTA_KIND)};
#undef XJ_VELTA_POSITION
#undef XJ_VELTA_KIND
// True only when the positions run 1, 2, 3 … with no gap or repeat.
constexpr bool PositionsInOrder()
{
    for (std::size_t i = 0; i < std::size(VeltaPositions); ++i)
        if (VeltaPositions[i] != static_cast<int>(i) + 1) return false;
    return true;
}
// Kinds starting with "Study" or "Root" are the ones whose definitions forward to the current
// study or root.
constexpr int ForwarderCount()
{
    int n = 0;
    for (std::string_view kind : VeltaKinds) n += kind.starts_with("Study") || kind.starts_with("Root");
    return n;
}
// Adding, removing or reordering a table entry breaks the build until these counts match the
// table.
static_assert(std::size(VeltaPositions) == 177 && PositionsInOrder(), "the utility section has 177 members in order");
static_assert(ForwarderCount() == 156, "156 members of the utility section forward");

[[noreturn]] void NoProject() { throw eKALException("Aucun projet ouvert."); }

}   // namespace

// ---- Derogations ------------------------------------------------------------------------------------------

void TXMLDerogation::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("ValidationInformation", XmlClass<TXMLValidationInformation>());
}
// A missing child gives an empty ID, or 0 for Value and Version.
std::string TXMLDerogation::Get_ID() { return VarToStringDef(FindChildValue("ID"), std::string()); }
int TXMLDerogation::Get_Value() { return VarToIntegerDef(FindChildValue("Value"), 0); }
int TXMLDerogation::Get_Version() { return VarToIntegerDef(FindChildValue("Version"), 0); }
std::shared_ptr<IXMLValidationInformation> TXMLDerogation::Get_ValidationInformation()
{
    return ChildAs<IXMLValidationInformation>("ValidationInformation");
}
void TXMLDerogation::Set_ID(const std::string& Value) { SetChildValue("ID", Value); }
void TXMLDerogation::Set_Value(int Value) { SetChildValue("Value", Value); }
void TXMLDerogation::Set_Version(int Value) { SetChildValue("Version", Value); }

IXMLDerogationPtr TXMLDerogationList::Get_Item(int Index) { return IntfCast<IXMLDerogation>(Nodes(Index)); }
IXMLDerogationPtr TXMLDerogationList::Add() { return IntfCast<IXMLDerogation>(AddItem(-1)); }
IXMLDerogationPtr TXMLDerogationList::Insert(int Index) { return IntfCast<IXMLDerogation>(AddItem(Index)); }

// Linear search; returns the first derogation with that ID, or null.
IXMLDerogationPtr TXMLDerogationList::FindByID(const std::string& ID)
{
    for (int i = 0; i < Count(); ++i) {
        auto item = Get_Item(i);
        if (item->Get_ID() == ID) return item;
    }
    return nullptr;
}

// Walks backwards so that deleting an item does not shift the indices still to be visited.
void TXMLDerogationList::RemoveZeroDerogations()
{
    for (int i = Count() - 1; i >= 0; --i)
        if (Get_Item(i)->Get_Value() == 0) Delete(i);
}

// Only positive values count; zero and negative values are left out.
int TXMLDerogationList::GetUsedCount()
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_Value() > 0) ++n;
    return n;
}

// ---- Utility section --------------------------------------------------------------------------------------

void TXMLVeltaBuildingInfo::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The four forecast cells are registered as generic cells, read by the getters below.
    for (const char* cell :
         {"EnergyForecastElectricity", "EnergyForecastNaturalGas", "EnergyForecastPropane", "EnergyForecastMazout"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}
IXMLElementCoquillePtr TXMLVeltaBuildingInfo::Get_EnergyForecastElectricity()
{
    return ChildAs<IXMLElementCoquille>("EnergyForecastElectricity");
}
IXMLElementCoquillePtr TXMLVeltaBuildingInfo::Get_EnergyForecastNaturalGas()
{
    return ChildAs<IXMLElementCoquille>("EnergyForecastNaturalGas");
}
IXMLElementCoquillePtr TXMLVeltaBuildingInfo::Get_EnergyForecastPropane()
{
    return ChildAs<IXMLElementCoquille>("EnergyForecastPropane");
}
IXMLElementCoquillePtr TXMLVeltaBuildingInfo::Get_EnergyForecastMazout()
{
    return ChildAs<IXMLElementCoquille>("EnergyForecastMazout");
}

void TXMLInfoArchitecturaleElectromecanique::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    for (const char* cell : {"FichierJoint", "NomFichier", "DescBatiment", "DescSystemes", "DescEconomies"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
}
IXMLElementCoquillePtr TXMLInfoArchitecturaleElectromecanique::Get_FichierJoint()
{
    return ChildAs<IXMLElementCoquille>("FichierJoint");
}
IXMLElementCoquillePtr TXMLInfoArchitecturaleElectromecanique::Get_NomFichier()
{
    return ChildAs<IXMLElementCoquille>("NomFichier");
}
IXMLElementCoquillePtr TXMLInfoArchitecturaleElectromecanique::Get_DescBatiment()
{
    return ChildAs<IXMLElementCoquille>("DescBatiment");
}
IXMLElementCoquillePtr TXMLInfoArchitecturaleElectromecanique::Get_DescSystemes()
{
    return ChildAs<IXMLElementCoquille>("DescSystemes");
}
IXMLElementCoquillePtr TXMLInfoArchitecturaleElectromecanique::Get_DescEconomies()
{
    return ChildAs<IXMLElementCoquille>("DescEconomies");
}

std::string TXMLPMERefrigeration::Get_Projet() { return VarToStringDef(FindChildValue("Projet"), std::string()); }
void TXMLPMERefrigeration::Set_Projet(const std::string& Value) { SetChildValue("Projet", Value); }

void TXMLVeltaProject::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    for (const char* cell : {"ModeSaisi", "CodeFormulaire", "VeltaEnabled", "SurveyCost", "BuildingCategory",
                             "IsEligible", "NiveauService"})
        r.Add(cell, XmlClass<TXMLElementCoquille>());
    for (const char* record :
         {"AdministrativeInfoValidation", "ExternalProjectValidation", "InternalProjectValidation"})
        r.Add(record, XmlClass<TXMLValidationInformation>());
    r.Add("ProposedBuildingBInfo", XmlClass<TXMLVeltaBuildingInfo>());
    r.Add("InfoArchitecturaleElectromecanique", XmlClass<TXMLInfoArchitecturaleElectromecanique>());
    r.Add("InformationConfirmed", XmlClass<TXMLElementCoquille>());
    r.Add("PMERefrigeration", XmlClass<TXMLPMERefrigeration>());
}

// Throws when there is no application, no open project, or no XML root.
IXMLVocationContainerPtr TXMLVeltaProject::GetCurrentRoot()
{
    if (!KALApplicationExists()) NoProject();
    IXJProjectContainer* project = KALApplication().Project();
    IXMLVocationContainerPtr root = project ? project->XMLRoot() : nullptr;
    if (!root) NoProject();
    return root;
}

IXMLEtudeContainerPtr TXMLVeltaProject::GetCurrentStudy()
{
    // The study of the project's first vocation item; a null item throws.
    IXMLVocationPtr reference = GetCurrentRoot()->Get_VocationItem()->Get_Item(0);
    if (!reference) NoProject();
    return reference->Get_Etude();
}

// Pastes the entry's kind into a macro name, so each table entry picks its definition below.
#define XJ_VELTA_DEF(Pos, Kind, E, T) XJ_VELTA_DEF_##Kind(E, T)
#define XJ_VELTA_DEF_OwnCell(E, T) \
    IXMLElementCoquillePtr TXMLVeltaProject::Get_##E() { return ChildAs<IXMLElementCoquille>(#E); }
#define XJ_VELTA_DEF_StudyCell(E, T) \
    IXMLElementCoquillePtr TXMLVeltaProject::Get_##E() { return GetCurrentStudy()->Get_##E(); }
// Calls the study's getter and discards its result.
#define XJ_VELTA_DEF_StudyDrop(E, T) \
    void TXMLVeltaProject::Fetch##E() { GetCurrentStudy()->Get_##E(); }
#define XJ_VELTA_DEF_StudyText(E, T) \
    std::string TXMLVeltaProject::Get_##E() { return GetCurrentStudy()->Get_##E(); }
#define XJ_VELTA_DEF_StudyFlag(E, T) \
    bool TXMLVeltaProject::Get_##E() { return GetCurrentStudy()->Get_##E(); }
#define XJ_VELTA_DEF_StudyNetwork(E, T) \
    IXMLEC_DistributionNetworkPtr TXMLVeltaProject::Get_##E() { return GetCurrentStudy()->Get_##E(); }
#define XJ_VELTA_DEF_RootInt(E, T) \
    int TXMLVeltaProject::Get_##E() { return GetCurrentRoot()->Get_##E(); }
#define XJ_VELTA_DEF_OwnSub(E, T) \
    std::shared_ptr<T> TXMLVeltaProject::Get_##E() { return ChildAs<T>(#E); }
#define XJ_VELTA_DEF_OwnInt(E, T) \
    int TXMLVeltaProject::Get_##E() { return VarToIntegerDef(FindChildValue(#E), 0); }
#define XJ_VELTA_DEF_OwnText(E, T) \
    std::string TXMLVeltaProject::Get_##E() { return VarToStringDef(FindChildValue(#E), std::string()); }
// Returns the stored F-prefixed field rather than a looked-up child.
#define XJ_VELTA_DEF_OwnPMEProjets(E, T) \
    std::shared_ptr<IXMLPMEProjets> TXMLVeltaProject::Get_##E() { return F##E; }
// Returns the raw child node without any interface cast.
#define XJ_VELTA_DEF_OwnRAX(E, T) \
    std::shared_ptr<plat::TXMLNode> TXMLVeltaProject::Get_##E() { return ChildNode(#E); }
#define XJ_VELTA_DEF_RootIntSet(E, T) \
    void TXMLVeltaProject::Set_##E(int Value) { GetCurrentRoot()->Set_##E(Value); }
#define XJ_VELTA_DEF_StudyTextSet(E, T) \
    void TXMLVeltaProject::Set_##E(const std::string& Value) { GetCurrentStudy()->Set_##E(Value); }
#define XJ_VELTA_DEF_StudyFlagSet(E, T) \
    void TXMLVeltaProject::Set_##E(bool Value) { GetCurrentStudy()->Set_##E(Value); }
#define XJ_VELTA_DEF_OwnTextSet(E, T) \
    void TXMLVeltaProject::Set_##E(const std::string& Value) { SetChildValue(#E, Value); }
#define XJ_VELTA_DEF_OwnIntSet(E, T) \
    void TXMLVeltaProject::Set_##E(int Value) { SetChildValue(#E, Value); }
// Repair entries define nothing here; Repair is written out by hand below.
#define XJ_VELTA_DEF_Repair(E, T)

// Expands every table entry into its member definition.
XJ_VELTA_MEMBERS(XJ_VELTA_DEF)

void TXMLVeltaProject::Repair()
{
    // Repairs the BuildingCategory choice cell under its own local name.
    IXMLElementCoquillePtr category = Get_BuildingCategory();
    RepairChoiceCell(*category, category->LocalName(), false);
}

// ---- Project ----------------------------------------------------------------------------------------------

void TXMLProject::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Derogation", XmlClass<TXMLDerogation>());
    r.Add("Velta", XmlClass<TXMLVeltaProject>());
    r.Add("DOV", XmlClass<TXMLDOVProject>());
    r.Add("IIE", XmlClass<TXMLIIEProject>());
    r.Add("ProgXJInfo", XmlClass<TXMLProgXJInfo>());
}

void TXMLProject::AfterConstruction()
{
    // Derogations are kept as a collection of the repeated "Derogation" children.
    FDerogations = CreateCollection<TXMLDerogationList>("Derogation", XmlClass<TXMLDerogation>());
}

IXMLVeltaProjectPtr TXMLProject::Get_Velta() { return ChildAs<IXMLVeltaProject>("Velta"); }
IXMLDOVProjectPtr TXMLProject::Get_DOV() { return ChildAs<IXMLDOVProject>("DOV"); }
IXMLIIEProjectPtr TXMLProject::Get_IIE() { return ChildAs<IXMLIIEProject>("IIE"); }
IXMLProgXJInfoPtr TXMLProject::Get_ProgXJInfo() { return ChildAs<IXMLProgXJInfo>("ProgXJInfo"); }
