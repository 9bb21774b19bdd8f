/*
 * Binds the XML elements of a MOR document to typed node classes. Each RegisterChildClasses tells
 * the binding which class to create for each child tag name. Leaf values all use the cell class,
 * and the getters fetch a child by that tag name and cast it. Repeated elements ("Site", "Phase")
 * are also reached through list objects that AfterConstruction creates once and keeps. GetMOR
 * binds the document's root to the root class, so every typed node below it is reached from there.
 */
#include "XJ.EE.XML.TIV.MOR.h"

#include "Plat.Variant.h"
#include "Plat.XmlDocument.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.VarConvert.h"
#include "XJ.EE.XML.FileInfo.h"

using plat::XmlClass;

namespace {

// Every value leaf (numbers, texts, dates) is bound to this one cell class, so all of them share
// its value readers.
constexpr plat::TXMLNodeClass CellClass() { return XmlClass<TXMLElementCoquille>(); }

// Registers each name with the cell class; a name listed twice would be registered twice with the
// same class.
void RegisterCells(plat::TXMLRegistrations& r, std::initializer_list<const char*> names)
{
    for (const char* n : names) r.Add(n, CellClass());
}

}   // namespace

// ---------------------------------------------------------------------------------------------------------

void TXMLMORBatimentBilanEnergie::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // "Total" is a stored cell like the four energies; it holds their sum only after
    // UpdateBuildingTotal has written it.
    RegisterCells(r, {"Electricite", "GazNaturel", "Propane", "Mazout", "Total"});
}
IXMLElementCoquillePtr TXMLMORBatimentBilanEnergie::Get_Electricite()
{
    return ChildAs<IXMLElementCoquille>("Electricite");
}
IXMLElementCoquillePtr TXMLMORBatimentBilanEnergie::Get_GazNaturel()
{
    return ChildAs<IXMLElementCoquille>("GazNaturel");
}
IXMLElementCoquillePtr TXMLMORBatimentBilanEnergie::Get_Propane() { return ChildAs<IXMLElementCoquille>("Propane"); }
IXMLElementCoquillePtr TXMLMORBatimentBilanEnergie::Get_Mazout() { return ChildAs<IXMLElementCoquille>("Mazout"); }
IXMLElementCoquillePtr TXMLMORBatimentBilanEnergie::Get_Total() { return ChildAs<IXMLElementCoquille>("Total"); }

// ---------------------------------------------------------------------------------------------------------

void TXMLMORConsommation::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // Before and after share one class, so the same five getters serve both buildings.
    r.Add("BatimentAvant", XmlClass<TXMLMORBatimentBilanEnergie>());
    r.Add("BatimentApres", XmlClass<TXMLMORBatimentBilanEnergie>());
    // The five result cells that ComputeSiteSavings writes in turn for a site.
    RegisterCells(
        r,
        {"EconomiesElectrique", "EconomiesBatiment", "EconomiesAdmissibles", "EconomiesRelatives", "AppuiFinancier"});
}
IXMLMORBatimentBilanEnergiePtr TXMLMORConsommation::Get_BatimentAvant()
{
    return ChildAs<IXMLMORBatimentBilanEnergie>("BatimentAvant");
}
IXMLMORBatimentBilanEnergiePtr TXMLMORConsommation::Get_BatimentApres()
{
    return ChildAs<IXMLMORBatimentBilanEnergie>("BatimentApres");
}
IXMLElementCoquillePtr TXMLMORConsommation::Get_EconomiesElectrique()
{
    return ChildAs<IXMLElementCoquille>("EconomiesElectrique");
}
IXMLElementCoquillePtr TXMLMORConsommation::Get_EconomiesBatiment()
{
    return ChildAs<IXMLElementCoquille>("EconomiesBatiment");
}
IXMLElementCoquillePtr TXMLMORConsommation::Get_EconomiesAdmissibles()
{
    return ChildAs<IXMLElementCoquille>("EconomiesAdmissibles");
}
IXMLElementCoquillePtr TXMLMORConsommation::Get_EconomiesRelatives()
{
    return ChildAs<IXMLElementCoquille>("EconomiesRelatives");
}
IXMLElementCoquillePtr TXMLMORConsommation::Get_AppuiFinancier()
{
    return ChildAs<IXMLElementCoquille>("AppuiFinancier");
}

// ---------------------------------------------------------------------------------------------------------

void TXMLMORLieuConsommation::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // All four address lines are bound; validation checks Adresse1, Ville and CodePostal only.
    RegisterCells(r, {"Adresse1", "Adresse2", "Ville", "CodePostal"});
}
IXMLElementCoquillePtr TXMLMORLieuConsommation::Get_Adresse1() { return ChildAs<IXMLElementCoquille>("Adresse1"); }
IXMLElementCoquillePtr TXMLMORLieuConsommation::Get_Adresse2() { return ChildAs<IXMLElementCoquille>("Adresse2"); }
IXMLElementCoquillePtr TXMLMORLieuConsommation::Get_Ville() { return ChildAs<IXMLElementCoquille>("Ville"); }
IXMLElementCoquillePtr TXMLMORLieuConsommation::Get_CodePostal() { return ChildAs<IXMLElementCoquille>("CodePostal"); }

// ---------------------------------------------------------------------------------------------------------

void TXMLMORSite::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The site's name cell also serves as the site's caption in the validation tree.
    r.Add("Nom", CellClass());
    r.Add("Lieu", XmlClass<TXMLMORLieuConsommation>());
    r.Add("Superficie", CellClass());
    // Each site holds its own consumption block, so savings are computed and stored per site.
    r.Add("Consommation", XmlClass<TXMLMORConsommation>());
}
IXMLElementCoquillePtr TXMLMORSite::Get_Nom() { return ChildAs<IXMLElementCoquille>("Nom"); }
IXMLMORLieuConsommationPtr TXMLMORSite::Get_Lieu() { return ChildAs<IXMLMORLieuConsommation>("Lieu"); }
IXMLElementCoquillePtr TXMLMORSite::Get_Superficie() { return ChildAs<IXMLElementCoquille>("Superficie"); }
IXMLMORConsommationPtr TXMLMORSite::Get_Consommation() { return ChildAs<IXMLMORConsommation>("Consommation"); }

// ---------------------------------------------------------------------------------------------------------

IXMLMORSitePtr TXMLMORSiteList::Add() { return plat::IntfCast<IXMLMORSite>(AddItem(-1)); }
// The new site is created at Index through the list's AddItem and returned as its site interface.
IXMLMORSitePtr TXMLMORSiteList::Insert(int Index) { return plat::IntfCast<IXMLMORSite>(AddItem(Index)); }
// The node at Index comes back cast to the site interface; range handling is the list's.
IXMLMORSitePtr TXMLMORSiteList::Get_Item(int Index) { return plat::IntfCast<IXMLMORSite>(Nodes(Index)); }

void TXMLMORSiteMain::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("NoDossier", CellClass());
    // Registering "Site" makes each repeated site element bind as a site node, the type the list
    // then casts to.
    r.Add("Site", XmlClass<TXMLMORSite>());
}
void TXMLMORSiteMain::AfterConstruction()
{
    // Created once after the node is built and kept in FSite, so every Get_Site call returns the
    // same list over the "Site" children.
    FSite = CreateCollection<TXMLMORSiteList>("Site", XmlClass<TXMLMORSite>());
}
IXMLElementCoquillePtr TXMLMORSiteMain::Get_NoDossier() { return ChildAs<IXMLElementCoquille>("NoDossier"); }
// Returns the stored list instead of a child lookup, since there are several "Site" children and
// no single one to look up.
IXMLMORLesSitesPtr TXMLMORSiteMain::Get_Site() { return FSite; }

// ---------------------------------------------------------------------------------------------------------

void TXMLMORPhase::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // A phase has its own file number and consumption block, while the name, address and area
    // belong to the phase container.
    r.Add("NoDossier", CellClass());
    r.Add("Consommation", XmlClass<TXMLMORConsommation>());
    r.Add("Nom", CellClass());
}
IXMLElementCoquillePtr TXMLMORPhase::Get_NoDossier() { return ChildAs<IXMLElementCoquille>("NoDossier"); }
IXMLMORConsommationPtr TXMLMORPhase::Get_Consommation() { return ChildAs<IXMLMORConsommation>("Consommation"); }
IXMLElementCoquillePtr TXMLMORPhase::Get_Nom() { return ChildAs<IXMLElementCoquille>("Nom"); }

IXMLMORPhasePtr TXMLMORPhaseList::Add() { return plat::IntfCast<IXMLMORPhase>(AddItem(-1)); }
IXMLMORPhasePtr TXMLMORPhaseList::Insert(int Index) { return plat::IntfCast<IXMLMORPhase>(AddItem(Index)); }
IXMLMORPhasePtr TXMLMORPhaseList::Get_Item(int Index) { return plat::IntfCast<IXMLMORPhase>(Nodes(Index)); }

void TXMLMORPhaseMain::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    r.Add("Nom", CellClass());
    r.Add("Lieu", XmlClass<TXMLMORLieuConsommation>());
    r.Add("Superficie", CellClass());
    // The phase container uses the same list pattern as SiteMain: a per-element class and a
    // collection built after construction.
    r.Add("Phase", XmlClass<TXMLMORPhase>());
}
void TXMLMORPhaseMain::AfterConstruction()
{
    // Kept in FPhase for Get_Phase, as with the site list.
    FPhase = CreateCollection<TXMLMORPhaseList>("Phase", XmlClass<TXMLMORPhase>());
}
IXMLElementCoquillePtr TXMLMORPhaseMain::Get_Nom() { return ChildAs<IXMLElementCoquille>("Nom"); }
IXMLMORLieuConsommationPtr TXMLMORPhaseMain::Get_Lieu() { return ChildAs<IXMLMORLieuConsommation>("Lieu"); }
IXMLElementCoquillePtr TXMLMORPhaseMain::Get_Superficie() { return ChildAs<IXMLElementCoquille>("Superficie"); }
IXMLMORLesPhasesPtr TXMLMORPhaseMain::Get_Phase() { return FPhase; }

// ---------------------------------------------------------------------------------------------------------

void TXMLMORProjet::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The project totals are plain cells. ComputeProjectTotals writes them, and validation reads
    // "EconomiesAdmissibleTotal" against the minimum.
    RegisterCells(r,
                  {"Nature", "Secteur", "Titre", "MultiPhase", "EconomiesElectriqueTotal", "EconomiesAdmissibleTotal",
                   "EconomiesRelativeTotal", "AppuiFinancierTotal", "ConsommationTotaleElectriqueAvant",
                   "DateDebutTravauxPrevue", "DateDebutTravauxReelle", "DateFinTravauxPrevue"});
    // A second site container that older files may hold: bound, never reached.
    r.Add("Sites", XmlClass<TXMLMORSiteMain>());
    r.Add("PhaseMain", XmlClass<TXMLMORPhaseMain>());
    // SiteMain is the only site container that the savings and validation code walks.
    r.Add("SiteMain", XmlClass<TXMLMORSiteMain>());
}
IXMLElementCoquillePtr TXMLMORProjet::Get_Nature() { return ChildAs<IXMLElementCoquille>("Nature"); }
IXMLElementCoquillePtr TXMLMORProjet::Get_Secteur() { return ChildAs<IXMLElementCoquille>("Secteur"); }
IXMLElementCoquillePtr TXMLMORProjet::Get_Titre() { return ChildAs<IXMLElementCoquille>("Titre"); }
IXMLElementCoquillePtr TXMLMORProjet::Get_MultiPhase() { return ChildAs<IXMLElementCoquille>("MultiPhase"); }
IXMLElementCoquillePtr TXMLMORProjet::Get_EconomiesAdmissibleTotal()
{
    return ChildAs<IXMLElementCoquille>("EconomiesAdmissibleTotal");
}
IXMLElementCoquillePtr TXMLMORProjet::Get_EconomiesElectriqueTotal()
{
    return ChildAs<IXMLElementCoquille>("EconomiesElectriqueTotal");
}
IXMLElementCoquillePtr TXMLMORProjet::Get_EconomiesRelativeTotal()
{
    return ChildAs<IXMLElementCoquille>("EconomiesRelativeTotal");
}
IXMLElementCoquillePtr TXMLMORProjet::Get_AppuiFinancierTotal()
{
    return ChildAs<IXMLElementCoquille>("AppuiFinancierTotal");
}
IXMLElementCoquillePtr TXMLMORProjet::Get_ConsommationTotaleElectriqueAvant()
{
    return ChildAs<IXMLElementCoquille>("ConsommationTotaleElectriqueAvant");
}
IXMLElementCoquillePtr TXMLMORProjet::Get_DateDebutTravauxPrevue()
{
    return ChildAs<IXMLElementCoquille>("DateDebutTravauxPrevue");
}
IXMLElementCoquillePtr TXMLMORProjet::Get_DateDebutTravauxReelle()
{
    return ChildAs<IXMLElementCoquille>("DateDebutTravauxReelle");
}
IXMLElementCoquillePtr TXMLMORProjet::Get_DateFinTravauxPrevue()
{
    return ChildAs<IXMLElementCoquille>("DateFinTravauxPrevue");
}
// Looked up by tag name on each call; no typed child is kept.
IXMLMORSiteMainPtr TXMLMORProjet::Get_SiteMain() { return ChildAs<IXMLMORSiteMain>("SiteMain"); }
IXMLMORPhaseMainPtr TXMLMORProjet::Get_PhaseMain() { return ChildAs<IXMLMORPhaseMain>("PhaseMain"); }

// Reads the project's own "Valide" child through VarToIntegerDef with default 0. A missing or
// non-integer value gives false, and any value above 0, such as 2, gives true. This is a different
// flag from the FileInfo header's "Valide" that the submission code sets.
bool TXMLMORProjet::Get_Valide() { return VarToIntegerDef(ChildValue("Valide"), 0) > 0; }
// Stored as 1 or 0, the form the reader above turns back into true or false.
void TXMLMORProjet::Set_Valide(bool Value) { SetChildValue("Valide", plat::Variant(Value ? 1 : 0)); }

// ---------------------------------------------------------------------------------------------------------

void TXMLMOR::RegisterChildClasses(plat::TXMLRegistrations& r) const
{
    // The file header sits beside the project under the root; the submission flag and the version
    // stamp live there.
    r.Add("FileInfo", XmlClass<TXMLFileInfo>());
    r.Add("Projet", XmlClass<TXMLMORProjet>());
}
IXMLFileInfoPtr TXMLMOR::Get_FileInfo() { return ChildAs<IXMLFileInfo>("FileInfo"); }
IXMLMORProjetPtr TXMLMOR::Get_Projet() { return ChildAs<IXMLMORProjet>("Projet"); }

plat::TXMLNodeClass MORRootClass() { return XmlClass<TXMLMOR>(); }

// Binds the document's element named MORRootNodeName to the MOR root class and returns it as the
// root interface, from which all typed nodes are reached.
IXMLMORPtr GetMOR(plat::XmlDocument& Doc)
{
    return plat::IntfCast<IXMLMOR>(plat::GetDocBinding(Doc, MORRootNodeName, MORRootClass()));
}
