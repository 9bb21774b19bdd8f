#pragma once
// This application's own document: the request for financial support, document element "MOR".
//
// "MOR" holds the file header "FileInfo" and the project "Projet"; the project holds its sites under
// "SiteMain" (each "Site" with its place, area, and the energy balances before and after the works with their
// savings and aid). Leaves are value cells. Every accessor creates its element, empty, when the document lacks
// it, so reading can grow the document. The phase elements, "Sites", "MultiPhase", "EconomiesRelativeTotal",
// "Adresse2" and the plain "Valide" of "Projet" are declared for the file format and never filled here.
//
// Values are stored in imperial units: areas in square feet, energies in kWh (fuels in kWh equivalent),
// aid in dollars, relative savings in percent.
#include <memory>

#include "Plat.XmlBinding.h"
#include "XJ.EE.XML.Basics.interfaces.h"

class IXMLFileInfo;

namespace plat {
class XmlDocument;
}   // namespace plat

#define XJ_MOR_INTERFACE(Name) \
    class Name; \
    using Name##Ptr = std::shared_ptr<Name>;
XJ_MOR_INTERFACE(IXMLMOR)
XJ_MOR_INTERFACE(IXMLMORProjet)
XJ_MOR_INTERFACE(IXMLMORSiteMain)
XJ_MOR_INTERFACE(IXMLMORLesSites)
XJ_MOR_INTERFACE(IXMLMORSite)
XJ_MOR_INTERFACE(IXMLMORLieuConsommation)
XJ_MOR_INTERFACE(IXMLMORConsommation)
XJ_MOR_INTERFACE(IXMLMORBatimentBilanEnergie)
XJ_MOR_INTERFACE(IXMLMORPhaseMain)
XJ_MOR_INTERFACE(IXMLMORLesPhases)
XJ_MOR_INTERFACE(IXMLMORPhase)
#undef XJ_MOR_INTERFACE
using IXMLFileInfoPtr = std::shared_ptr<IXMLFileInfo>;

class IXMLMORBatimentBilanEnergie : public virtual plat::IXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Electricite() = 0;
    virtual IXMLElementCoquillePtr Get_GazNaturel() = 0;
    virtual IXMLElementCoquillePtr Get_Propane() = 0;
    virtual IXMLElementCoquillePtr Get_Mazout() = 0;
    virtual IXMLElementCoquillePtr Get_Total() = 0;
};

class IXMLMORConsommation : public virtual plat::IXMLNode {
public:
    virtual IXMLMORBatimentBilanEnergiePtr Get_BatimentAvant() = 0;
    virtual IXMLMORBatimentBilanEnergiePtr Get_BatimentApres() = 0;
    virtual IXMLElementCoquillePtr Get_EconomiesElectrique() = 0;
    virtual IXMLElementCoquillePtr Get_EconomiesBatiment() = 0;
    virtual IXMLElementCoquillePtr Get_EconomiesAdmissibles() = 0;
    virtual IXMLElementCoquillePtr Get_EconomiesRelatives() = 0;
    virtual IXMLElementCoquillePtr Get_AppuiFinancier() = 0;
};

class IXMLMORLieuConsommation : public virtual plat::IXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Adresse1() = 0;
    virtual IXMLElementCoquillePtr Get_Adresse2() = 0;
    virtual IXMLElementCoquillePtr Get_Ville() = 0;
    virtual IXMLElementCoquillePtr Get_CodePostal() = 0;
};

class IXMLMORSite : public virtual plat::IXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Nom() = 0;
    virtual IXMLMORLieuConsommationPtr Get_Lieu() = 0;
    virtual IXMLElementCoquillePtr Get_Superficie() = 0;
    virtual IXMLMORConsommationPtr Get_Consommation() = 0;
};

// The "Site" children of "SiteMain", beside "NoDossier"; positions count sites only.
class IXMLMORLesSites : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLMORSitePtr Add() = 0;
    virtual IXMLMORSitePtr Insert(int Index) = 0;
    virtual IXMLMORSitePtr Get_Item(int Index) = 0;   // EListError out of range
};

class IXMLMORSiteMain : public virtual plat::IXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_NoDossier() = 0;
    virtual IXMLMORLesSitesPtr Get_Site() = 0;
};

class IXMLMORPhase : public virtual plat::IXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_NoDossier() = 0;
    virtual IXMLMORConsommationPtr Get_Consommation() = 0;
    virtual IXMLElementCoquillePtr Get_Nom() = 0;
};

class IXMLMORLesPhases : public virtual plat::IXMLNodeCollection {
public:
    virtual IXMLMORPhasePtr Add() = 0;
    virtual IXMLMORPhasePtr Insert(int Index) = 0;
    virtual IXMLMORPhasePtr Get_Item(int Index) = 0;
};

class IXMLMORPhaseMain : public virtual plat::IXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Nom() = 0;
    virtual IXMLMORLieuConsommationPtr Get_Lieu() = 0;
    virtual IXMLElementCoquillePtr Get_Superficie() = 0;
    virtual IXMLMORLesPhasesPtr Get_Phase() = 0;
};

class IXMLMORProjet : public virtual plat::IXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_Nature() = 0;
    virtual IXMLElementCoquillePtr Get_Secteur() = 0;
    virtual IXMLElementCoquillePtr Get_Titre() = 0;
    virtual IXMLElementCoquillePtr Get_MultiPhase() = 0;
    virtual IXMLElementCoquillePtr Get_EconomiesAdmissibleTotal() = 0;
    virtual IXMLElementCoquillePtr Get_EconomiesElectriqueTotal() = 0;
    virtual IXMLElementCoquillePtr Get_EconomiesRelativeTotal() = 0;
    virtual IXMLElementCoquillePtr Get_AppuiFinancierTotal() = 0;
    virtual IXMLElementCoquillePtr Get_ConsommationTotaleElectriqueAvant() = 0;
    virtual IXMLElementCoquillePtr Get_DateDebutTravauxPrevue() = 0;
    virtual IXMLElementCoquillePtr Get_DateDebutTravauxReelle() = 0;
    virtual IXMLElementCoquillePtr Get_DateFinTravauxPrevue() = 0;
    virtual IXMLMORSiteMainPtr Get_SiteMain() = 0;
    virtual IXMLMORPhaseMainPtr Get_PhaseMain() = 0;
    // The plain text child "Valide" (not the header's flag): True when it reads as an integer above 0.
    virtual bool Get_Valide() = 0;
    virtual void Set_Valide(bool Value) = 0;
};

class IXMLMOR : public virtual plat::IXMLNode {
public:
    virtual IXMLFileInfoPtr Get_FileInfo() = 0;
    virtual IXMLMORProjetPtr Get_Projet() = 0;
};

// ---------------------------------------------------------------------------------------------------------
// Binding classes. Each registers the classes of its children once for the class (RegisterChildClasses);
// the two list holders also create their list view in AfterConstruction.

class TXMLMORBatimentBilanEnergie : public IXMLMORBatimentBilanEnergie {
public:
    IXMLElementCoquillePtr Get_Electricite() override;
    IXMLElementCoquillePtr Get_GazNaturel() override;
    IXMLElementCoquillePtr Get_Propane() override;
    IXMLElementCoquillePtr Get_Mazout() override;
    IXMLElementCoquillePtr Get_Total() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMORConsommation : public IXMLMORConsommation {
public:
    IXMLMORBatimentBilanEnergiePtr Get_BatimentAvant() override;
    IXMLMORBatimentBilanEnergiePtr Get_BatimentApres() override;
    IXMLElementCoquillePtr Get_EconomiesElectrique() override;
    IXMLElementCoquillePtr Get_EconomiesBatiment() override;
    IXMLElementCoquillePtr Get_EconomiesAdmissibles() override;
    IXMLElementCoquillePtr Get_EconomiesRelatives() override;
    IXMLElementCoquillePtr Get_AppuiFinancier() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMORLieuConsommation : public IXMLMORLieuConsommation {
public:
    IXMLElementCoquillePtr Get_Adresse1() override;
    IXMLElementCoquillePtr Get_Adresse2() override;
    IXMLElementCoquillePtr Get_Ville() override;
    IXMLElementCoquillePtr Get_CodePostal() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMORSite : public IXMLMORSite {
public:
    IXMLElementCoquillePtr Get_Nom() override;
    IXMLMORLieuConsommationPtr Get_Lieu() override;
    IXMLElementCoquillePtr Get_Superficie() override;
    IXMLMORConsommationPtr Get_Consommation() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMORSiteList : public IXMLMORLesSites {
public:
    IXMLMORSitePtr Add() override;
    IXMLMORSitePtr Insert(int Index) override;
    IXMLMORSitePtr Get_Item(int Index) override;
};

class TXMLMORSiteMain : public IXMLMORSiteMain {
public:
    IXMLElementCoquillePtr Get_NoDossier() override;
    IXMLMORLesSitesPtr Get_Site() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;

private:
    IXMLMORLesSitesPtr FSite;
};

class TXMLMORPhase : public IXMLMORPhase {
public:
    IXMLElementCoquillePtr Get_NoDossier() override;
    IXMLMORConsommationPtr Get_Consommation() override;
    IXMLElementCoquillePtr Get_Nom() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMORPhaseList : public IXMLMORLesPhases {
public:
    IXMLMORPhasePtr Add() override;
    IXMLMORPhasePtr Insert(int Index) override;
    IXMLMORPhasePtr Get_Item(int Index) override;
};

class TXMLMORPhaseMain : public IXMLMORPhaseMain {
public:
    IXMLElementCoquillePtr Get_Nom() override;
    IXMLMORLieuConsommationPtr Get_Lieu() override;
    IXMLElementCoquillePtr Get_Superficie() override;
    IXMLMORLesPhasesPtr Get_Phase() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;

private:
    IXMLMORLesPhasesPtr FPhase;
};

class TXMLMORProjet : public IXMLMORProjet {
public:
    IXMLElementCoquillePtr Get_Nature() override;
    IXMLElementCoquillePtr Get_Secteur() override;
    IXMLElementCoquillePtr Get_Titre() override;
    IXMLElementCoquillePtr Get_MultiPhase() override;
    IXMLElementCoquillePtr Get_EconomiesAdmissibleTotal() override;
    IXMLElementCoquillePtr Get_EconomiesElectriqueTotal() override;
    IXMLElementCoquillePtr Get_EconomiesRelativeTotal() override;
    IXMLElementCoquillePtr Get_AppuiFinancierTotal() override;
    IXMLElementCoquillePtr Get_ConsommationTotaleElectriqueAvant() override;
    IXMLElementCoquillePtr Get_DateDebutTravauxPrevue() override;
    IXMLElementCoquillePtr Get_DateDebutTravauxReelle() override;
    IXMLElementCoquillePtr Get_DateFinTravauxPrevue() override;
    IXMLMORSiteMainPtr Get_SiteMain() override;
    IXMLMORPhaseMainPtr Get_PhaseMain() override;
    bool Get_Valide() override;
    void Set_Valide(bool Value) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLMOR : public IXMLMOR {
public:
    IXMLFileInfoPtr Get_FileInfo() override;
    IXMLMORProjetPtr Get_Projet() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// The root element name and class the document wrapper is given for this document.
inline constexpr const char* MORRootNodeName = "MOR";
plat::TXMLNodeClass MORRootClass();
// The document element of doc bound as "MOR" (created when the document has none).
IXMLMORPtr GetMOR(plat::XmlDocument& Doc);
