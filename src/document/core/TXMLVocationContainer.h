#pragma once
// The document element "Root" of the family's project document: its building variants ("VocationItem", the
// first the reference building, the second the proposed building), the document-wide sections, the
// classifications of the project, and the repair pass run on every document prepared from the template.
#include "XJ.EE.XML.Interfaces.h"

// The document-wide sections of the root read by name.
namespace tags::root {
inline constexpr TXmlTag VocationItem{"VocationItem"};
inline constexpr TXmlTag EnergyHistory{"EnergyHistory"};
inline constexpr TXmlTag Project{"Project"};
}   // namespace tags::root

// The "VocationItem" children of the root, each bound as TXMLVocation.
class TXMLVocationList : public virtual IXMLVocationList {
public:
    IXMLVocationPtr Get_Item(int Index) override;
    IXMLVocationPtr Add() override;
    IXMLVocationPtr Insert(int Index) override;
    IXMLVocationPtr FindByIndex(int VocationNumber) override;
};

class TXMLVocationContainer : public virtual IXMLVocationContainer {
public:
    IXMLVocationListPtr Get_VocationItem() override { return FVocationItem; }
    IXMLHistoryContainerPtr Get_EnergyHistory() override;
    IXMLValidationContainerPtr Get_Validations() override;
    // The plain leaves read their text and add nothing.
    std::string Get_Version() override;
    std::string Get_GSUSVersion() override;
    std::string Get_SubmittedVersion() override;
    std::string Get_CurrentVersion() override;
    int Get_AcceptedTechnical() override;
    int Get_AcceptedAdm() override;
    int Get_Revision() override;
    IXMLMesuresContainerPtr Get_Mesures() override;
    IXMLMoteurContainerPtr Get_Moteur() override;
    double Get_AideFinanciere() override;
    IXMLRessourcesPtr Get_Ressources() override;
    IXMLProjectPtr Get_Project() override;
    IXMLFileContainerPtr Get_Files() override;
    IXMLPrevalidationTemplatesPtr Get_PrevalidationTemplates() override;
    IXMLPrevalidationItemsPtr Get_PrevalidationItems() override;
    IXMLRequiredDocumentTemplatesPtr Get_RequiredDocumentTemplates() override;
    IXMLRequiredDocumentsPtr Get_RequiredDocuments() override;
    void Set_Version(const std::string& Value) override;
    void Set_GSUSVersion(const std::string& Value) override;
    void Set_SubmittedVersion(const std::string& Value) override;
    void Set_CurrentVersion(const std::string& Value) override;
    void Set_AcceptedTechnical(int Value) override;
    void Set_AcceptedAdm(int Value) override;
    void Set_Revision(int Value) override;
    void Set_AideFinanciere(double Value) override;
    std::uint8_t GetProjectClass() override;
    std::uint8_t GetSavingsRatioClass() override;
    std::uint8_t GetCompletedWorkClass() override;
    // The zones' part only (in a category with the EXPLOITATION option, a fresh-air rate other than its per
    // occupant or per surface rate); the systems' static-pressure part needs the HVAC family's standard
    // pressures and is added with it.
    bool HasNonStandardValues() override;
    IXMLListeAppuiUnitairePtr Get_AppuisUnitaire() override;
    void Repair() override;
    // Looks the weather item up before writing: a list without item 1 leaves the cell as it was.
    void AutoFill(std::uint8_t A, std::uint8_t B, double Value, int N1, int N2, std::uint8_t C,
                  std::uint8_t D) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    void AfterConstruction() override;

private:
    IXMLVocationListPtr FVocationItem;   // created with the node, held for its life
    IXMLEtudeContainerPtr ReferenceStudy();
};
