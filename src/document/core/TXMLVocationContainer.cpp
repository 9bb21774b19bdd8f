/*
 * Binds the root element of the project document: it registers the class each named child is built
 * as, creates the "VocationItem" collection once after construction, and reads or writes the
 * document-wide leaves by child name, falling back to an empty string or 0. The first vocation
 * item serves as the reference building. ReferenceStudy raises when it is missing, and the
 * financial aid and the project and savings-ratio classes read cells of its study. Repair walks
 * every vocation and copies the first one's New flag onto the rest. AutoFill writes the weather
 * cell before passing its arguments to the zone categories of the first vocation.
 */
#include "TXMLVocationContainer.h"

#include "TXMLMoteurContainer.h"
#include "TXMLRessources.h"
#include "TXMLVocation.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.Mesures.h"
#include "XJ.EE.XML.Project.h"
#include "XJ.EE.XML.Records.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.kallib.h"

using plat::IntfCast;
using plat::XmlClass;

// Returns null rather than raising for an index outside 0..Count()-1, so callers such as
// ReferenceStudy and HasNonStandardValues can test for a missing first or second building.
IXMLVocationPtr TXMLVocationList::Get_Item(int Index)
{
    if (Index < 0 || Index >= Count()) return nullptr;
    return IntfCast<IXMLVocation>(Nodes(Index));
}

// AddItem(-1) appends at the end; Insert hands its own index to the same call.
IXMLVocationPtr TXMLVocationList::Add() { return IntfCast<IXMLVocation>(AddItem(-1)); }

IXMLVocationPtr TXMLVocationList::Insert(int Index) { return IntfCast<IXMLVocation>(AddItem(Index)); }

// A linear search on each item's Get_Index value, not on its position; when numbers repeat the
// first match wins, and null means none matched.
IXMLVocationPtr TXMLVocationList::FindByIndex(int VocationNumber)
{
    for (int i = 0; i < Count(); ++i) {
        auto vocation = Get_Item(i);
        if (vocation->Get_Index() == VocationNumber) return vocation;
    }
    return nullptr;
}

// Each getter below reads its child by the same name that is registered here, so renaming a child
// has to change both places.
void TXMLVocationContainer::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("VocationItem", XmlClass<TXMLVocation>());
    r.Add("EnergyHistory", XmlClass<TXMLHistoryContainer>());
    r.Add("Validations", XmlClass<TXMLValidationContainer>());
    r.Add("Mesures", XmlClass<TXMLMesuresContainer>());
    r.Add("Moteur", XmlClass<TXMLMoteurContainer>());
    r.Add("Ressources", XmlClass<TXMLRessources>());
    r.Add("Project", XmlClass<TXMLProject>());
    r.Add("Files", XmlClass<TXMLFileContainer>());
    r.Add("PrevalidationTemplates", XmlClass<TXMLPrevalidationTemplates>());
    r.Add("PrevalidationItems", XmlClass<TXMLPrevalidationItems>());
    r.Add("RequiredDocumentTemplates", XmlClass<TXMLRequiredDocumentTemplates>());
    r.Add("RequiredDocuments", XmlClass<TXMLRequiredDocuments>());
    r.Add("AppuisUnitaire", XmlClass<TXMLListeAppuiUnitaire>());
}

// FVocationItem is created here once and then used without a null check by Get_VocationItem,
// ReferenceStudy, the class methods and Repair, so they all rely on this having run.
void TXMLVocationContainer::AfterConstruction()
{
    FVocationItem = CreateCollection<TXMLVocationList>("VocationItem", XmlClass<TXMLVocation>());
}

IXMLHistoryContainerPtr TXMLVocationContainer::Get_EnergyHistory()
{
    return ChildAs<IXMLHistoryContainer>("EnergyHistory");
}
IXMLValidationContainerPtr TXMLVocationContainer::Get_Validations()
{
    return ChildAs<IXMLValidationContainer>("Validations");
}
std::string TXMLVocationContainer::Get_Version() { return VarToStringDef(FindChildValue("Version"), std::string()); }
std::string TXMLVocationContainer::Get_GSUSVersion()
{
    return VarToStringDef(FindChildValue("GSUSVersion"), std::string());
}
std::string TXMLVocationContainer::Get_SubmittedVersion()
{
    return VarToStringDef(FindChildValue("SubmittedVersion"), std::string());
}
std::string TXMLVocationContainer::Get_CurrentVersion()
{
    return VarToStringDef(FindChildValue("CurrentVersion"), std::string());
}
// An absent or non-numeric leaf reads as 0 in these three integer getters.
int TXMLVocationContainer::Get_AcceptedTechnical() { return VarToIntegerDef(FindChildValue("AcceptedTechnical"), 0); }
int TXMLVocationContainer::Get_AcceptedAdm() { return VarToIntegerDef(FindChildValue("AcceptedAdm"), 0); }
int TXMLVocationContainer::Get_Revision() { return VarToIntegerDef(FindChildValue("Revision"), 0); }
IXMLMesuresContainerPtr TXMLVocationContainer::Get_Mesures() { return ChildAs<IXMLMesuresContainer>("Mesures"); }
IXMLMoteurContainerPtr TXMLVocationContainer::Get_Moteur() { return ChildAs<IXMLMoteurContainer>("Moteur"); }
IXMLRessourcesPtr TXMLVocationContainer::Get_Ressources() { return ChildAs<IXMLRessources>("Ressources"); }
IXMLProjectPtr TXMLVocationContainer::Get_Project() { return ChildAs<IXMLProject>("Project"); }
IXMLFileContainerPtr TXMLVocationContainer::Get_Files() { return ChildAs<IXMLFileContainer>("Files"); }
IXMLPrevalidationTemplatesPtr TXMLVocationContainer::Get_PrevalidationTemplates()
{
    return ChildAs<IXMLPrevalidationTemplates>("PrevalidationTemplates");
}
IXMLPrevalidationItemsPtr TXMLVocationContainer::Get_PrevalidationItems()
{
    return ChildAs<IXMLPrevalidationItems>("PrevalidationItems");
}
IXMLRequiredDocumentTemplatesPtr TXMLVocationContainer::Get_RequiredDocumentTemplates()
{
    return ChildAs<IXMLRequiredDocumentTemplates>("RequiredDocumentTemplates");
}
IXMLRequiredDocumentsPtr TXMLVocationContainer::Get_RequiredDocuments()
{
    return ChildAs<IXMLRequiredDocuments>("RequiredDocuments");
}
IXMLListeAppuiUnitairePtr TXMLVocationContainer::Get_AppuisUnitaire()
{
    return ChildAs<IXMLListeAppuiUnitaire>("AppuisUnitaire");
}
void TXMLVocationContainer::Set_Version(const std::string& Value) { SetChildValue("Version", Value); }
void TXMLVocationContainer::Set_GSUSVersion(const std::string& Value) { SetChildValue("GSUSVersion", Value); }
void TXMLVocationContainer::Set_SubmittedVersion(const std::string& Value) { SetChildValue("SubmittedVersion", Value); }
void TXMLVocationContainer::Set_CurrentVersion(const std::string& Value) { SetChildValue("CurrentVersion", Value); }
void TXMLVocationContainer::Set_AcceptedTechnical(int Value) { SetChildValue("AcceptedTechnical", Value); }
void TXMLVocationContainer::Set_AcceptedAdm(int Value) { SetChildValue("AcceptedAdm", Value); }
void TXMLVocationContainer::Set_Revision(int Value) { SetChildValue("Revision", Value); }

// Every reading of the reference study goes through here, so an empty vocation list raises
// EListError instead of yielding null.
IXMLEtudeContainerPtr TXMLVocationContainer::ReferenceStudy()
{
    auto first = FVocationItem->Get_Item(0);
    if (!first) throw plat::EListError("Aucun bâtiment de référence dans le document");
    return first->Get_Etude();
}

double TXMLVocationContainer::Get_AideFinanciere()
{
    return CellAsDouble(*ReferenceStudy(), tags::etude::AideFinanciere);
}

void TXMLVocationContainer::Set_AideFinanciere(double Value)
{
    CellOf(*ReferenceStudy(), tags::etude::AideFinanciere)->Set_ValueDouble(Value);
}

// Example: aid 60000 and pct 10 pass the first test, fail the second because aid is above 50000,
// skip the third because aid is not above 150000, and give 2 because 10 is not above 15. Aid 40000
// with pct 10 gives 1. Any aid up to 15000, or a NaN aid, gives 0, because the tests are written
// as !(aid > ...).
std::uint8_t TXMLVocationContainer::GetProjectClass()
{
    const double aid = Get_AideFinanciere();
    const double pct = CellNumber(*ReferenceStudy(), tags::etude::NetEnergySavingsPct);
    if (!(aid > 15000)) return 0;
    if (!(aid > 50000) && !(pct > 20)) return 1;
    if (aid > 150000) return 3;
    return pct > 15 ? 3 : 2;
}

std::uint8_t TXMLVocationContainer::GetSavingsRatioClass()
{
    auto study = ReferenceStudy();
    // a sums the four energy cells and b the four net-saving cells, and a zero in either gives 0,
    // which also keeps the division off zero. Example: a = 5 and b = 100 give 0.05, below 0.1, so
    // class 1; a = 20 gives 0.2 and class 2.
    const double a = CellNumber(*study, tags::etude::EEnergyElectricityN) +
        CellNumber(*study, tags::etude::EEnergyNaturalGasN) + CellNumber(*study, tags::etude::EEnergyMazoutN) +
        CellNumber(*study, tags::etude::EEnergyPropaneN);
    const double b = CellNumber(*study, tags::etude::TotalNetElectricSaving) +
        CellNumber(*study, tags::etude::TotalNetGazSaving) + CellNumber(*study, tags::etude::TotalNetMazoutSaving) +
        CellNumber(*study, tags::etude::TotalNetPropaneSaving);
    if (a == 0 || b == 0) return 0;
    return a / b < 0.1 ? 1 : 2;
}

std::uint8_t TXMLVocationContainer::GetCompletedWorkClass()
{
    // Unlike GetProjectClass and GetSavingsRatioClass, this method returns 0 instead of raising
    // when there is no reference building.
    auto first = FVocationItem->Get_Item(0);
    if (!first) return 0;
    const int index = first->Get_Index();
    // Items whose index is 888 or 887 are never classed.
    if (index == 888 || index == 887) return 0;
    auto study = first->Get_Etude();
    double eel = CellAsDouble(*study, tags::etude::EEnergyElectricityN);
    double sel = CellAsDouble(*study, tags::etude::TotalNetElectricSaving);
    const int network = CellAsId(*study, tags::etude::DistributionNetwork);
    // For a DistributionNetwork id from 17 to 22 inclusive, the mazout figures are added to the
    // electric ones before the ratio tests.
    if (network >= 17 && network <= 22) {
        eel += CellAsDouble(*study, tags::etude::EEnergyMazoutN);
        sel += CellAsDouble(*study, tags::etude::TotalNetMazoutSaving);
    }
    const double etot = CellAsDouble(*study, tags::etude::EEnergyElectricityN) +
        CellAsDouble(*study, tags::etude::EEnergyNaturalGasN) + CellAsDouble(*study, tags::etude::EEnergyPropaneN) +
        CellAsDouble(*study, tags::etude::EEnergyMazoutN);
    const double stot = CellAsDouble(*study, tags::etude::TotalNetElectricSaving) +
        CellAsDouble(*study, tags::etude::TotalNetGazSaving) +
        CellAsDouble(*study, tags::etude::TotalNetPropaneSaving) +
        CellAsDouble(*study, tags::etude::TotalNetMazoutSaving);
    const double aid = CellAsDouble(*study, tags::etude::AideFinanciere);
    // Any WorkIsComplete value other than 1 or 2 gives 0.
    const int k = CellAsInteger(*study, tags::etude::WorkIsComplete);
    // Class 1 needs positive savings, both ratios at most 0.1 and aid not above 250000. Class 2
    // needs both ratios at or below 0 and aid not above 25000. Example for k = 1: eel 8, sel 100,
    // etot 30, stot 400 and aid 100000 give ratios 0.08 and 0.075, so the result is 1.
    if (k == 1) return (sel > 0 && eel / sel <= 0.1 && stot > 0 && etot / stot <= 0.1 && !(aid > 250000)) ? 1 : 0;
    if (k == 2) return (sel > 0 && eel / sel <= 0 && stot > 0 && etot / stot <= 0 && !(aid > 25000)) ? 2 : 0;
    return 0;
}

bool TXMLVocationContainer::HasNonStandardValues()
{
    auto first = FVocationItem->Get_Item(0);
    if (!first) return false;
    // The systems' static pressures: every reference system, then the proposed systems of an existing
    // building that have no reference companion.
    auto systems = first->Get_CVC()->Get_Data();
    // Index 0 of each list is skipped here and in the loops below, and one system with a modified
    // static pressure is enough to return true.
    for (int i = 1; i < systems->Count(); ++i)
        if (systems->Get_Item(i)->HasModifiedStaticPressure()) return true;
    // The proposed building's systems are checked only when a second vocation exists and the
    // reference study's New cell is absent or false; a proposed system that FindCompanionCVC pairs
    // with a reference system is skipped.
    auto study = std::dynamic_pointer_cast<IXMLElementCoquille>(first->Get_Etude()->FindChildNode(tags::etude::New));
    auto second = FVocationItem->Get_Item(1);
    if (second && !(study && study->ValueAsBoolean(false))) {
        auto proposed = second->Get_CVC()->Get_Data();
        for (int i = 1; i < proposed->Count(); ++i) {
            auto system = proposed->Get_Item(i);
            if (!FindCompanionCVC(system) && system->HasModifiedStaticPressure()) return true;
        }
    }
    auto categories = first->Get_Zones()->Get_ZoneCategoryData();
    for (int c = 1; c < categories->Count(); ++c) {
        auto category = categories->Get_Item(c);
        // Categories whose Options flags lack EXPLOITATION are not checked at all.
        if (!GetFlagBool(VarToStringDef(category->FindChildValue("Options"), std::string()), "EXPLOITATION")) continue;
        auto zones = category->Get_Data();
        for (int z = 1; z < zones->Count(); ++z) {
            auto zone = zones->Get_Item(z);
            const double newAir = CellNumber(*zone, tags::zone::ZonesNewAir);
            // The expected fresh air is the per-occupant rate when the occupation density is below
            // 10000, and the per-surface rate otherwise. Any inexact match counts as non-standard.
            // Example: density 20, per-occupant rate 30 and new air 30 pass; new air 30.5 returns
            // true.
            const double reference = CellNumber(*zone, tags::zone::ZonesOccupationDensity) < 10000
                ? CellNumber(*zone, tags::zone::ZonesNewAirPerOccupant)
                : CellNumber(*zone, tags::zone::ZonesNewAirPerSurface);
            if (newAir != reference) return true;
        }
    }
    return false;
}

void TXMLVocationContainer::Repair()
{
    // The loop reads the New cell of item 0 before writing it into items 1 and up, so every
    // building ends with the reference building's flag.
    IXMLVocationListPtr list = FVocationItem;
    bool referenceNew = false;
    for (int i = 0; i < list->Count(); ++i) {
        auto vocation = list->Get_Item(i);
        auto study = vocation->Get_Etude();
        if (i == 0)
            referenceNew = CellAsBoolean(*study, tags::etude::New);
        else
            CellOf(*study, tags::etude::New)->Set_ValueBoolean(referenceNew);
        study->Repair();
        vocation->Get_Chaudiere()->Get_Data()->RepairGroups();
        vocation->Get_Refroidisseur()->Get_Data()->RepairGroups();
        vocation->Get_Zones()->Get_ZoneCategoryData()->RepairZones();
        vocation->Get_CVC()->Get_Data()->RepairSystems();
    }
    // Measures, history averages and the Velta cell are handled once per document, after every
    // vocation has been repaired.
    if (auto first = list->Get_Item(0)) first->Get_Mesures()->Repair();
    Get_EnergyHistory()->ComputeAverages();
    // Forced true on every repair, whatever value the document held.
    CellOf(*Get_Project()->Get_Velta(), tags::velta::VeltaEnabled)->Set_ValueBoolean(true);
}

void TXMLVocationContainer::AutoFill(std::uint8_t A, std::uint8_t B, double Value, int N1, int N2, std::uint8_t C,
                                     std::uint8_t D)
{
    // ReferenceStudy raises on an empty document before any lookup. Without a host, or without a
    // list for the weather cell's node name, the method returns with nothing changed.
    IXMLElementCoquillePtr weather = CellOf(*ReferenceStudy(), tags::etude::WeatherData);
    IXJRootContainerHost* host = GetRootContainerHost();
    TXJItemList* list = host ? host->GetList(weather->NodeName()) : nullptr;
    if (!list) return;
    const TXJItemOfList item = list->GetItemByID(1);   // raises before anything is written
    // The cell takes the same id 1 used for the lookup as its number, then item 1's description as
    // its value, and the remaining arguments pass unchanged to the first vocation's zone
    // categories.
    weather->Set_ValueDouble(1.0);
    weather->Set_Value(item.Description);
    FVocationItem->Get_Item(0)->Get_Zones()->Get_ZoneCategoryData()->AutoFill(A, B, Value, N1, N2, C, D);
}
