/*
 * Declares the interfaces and implementation classes of the project element and its sections, with
 * the utility section's large member set generated from one X-macro table. XJ_VELTA_MEMBERS lists
 * each member once. Expanding it with XJ_VELTA_SIG yields the pure virtual interface, with
 * XJ_VELTA_OVERRIDE the implementation's overrides, and with XJ_VELTA_TAG_NAME the tag constants
 * of the section's own cells, so all three stay in step. Each row's Kind is pasted onto a macro
 * prefix, so every kind used in the table needs a macro in each family. IXMLProject gathers the
 * sections, and the TXML classes declare the accessors and child registrations behind the
 * interfaces.
 */
#pragma once
// "Project" of the family's project document: its derogations and programme sections. The utility section
// "Velta" is, beside its own children, a facade over the project the project services hold open: its
// forwarding members reach that project's reference study ("Etude" of the first "VocationItem") or its root,
// whatever document holds this section. The federal ("IIE"), calibration ("DOV") and programme-information
// ("ProgXJInfo") sections have units of their own.
#include <memory>
#include <string>

#include "TXMLDOVProject.h"
#include "TXMLIIEProject.h"
#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.Interfaces.h"
#include "XJ.EE.XML.TORVA.Classes.h"

using IXMLDerogationListPtr = std::shared_ptr<IXMLDerogationList>;
// Forward-declared so the pointer alias can come before the class, whose body is generated from
// the table further down.
class IXMLVeltaProject;
using IXMLVeltaProjectPtr = std::shared_ptr<IXMLVeltaProject>;
using IXMLIIEProjectPtr = std::shared_ptr<IXMLIIEProject>;
using IXMLDOVProjectPtr = std::shared_ptr<IXMLDOVProject>;
using IXMLProgXJInfoPtr = std::shared_ptr<IXMLProgXJInfo>;

// The text ID is the key that TXMLDerogationList::FindByID matches, so when two entries share an
// ID, only the first can be reached by that lookup.
class IXMLDerogation : public virtual plat::TXMLNode {
public:
    virtual std::string Get_ID() = 0;
    virtual int Get_Value() = 0;   // 0 when absent, empty or not a number
    virtual int Get_Version() = 0;
    virtual std::shared_ptr<IXMLValidationInformation> Get_ValidationInformation() = 0;
    virtual void Set_ID(const std::string& Value) = 0;
    virtual void Set_Value(int Value) = 0;
    virtual void Set_Version(int Value) = 0;
};
using IXMLDerogationPtr = std::shared_ptr<IXMLDerogation>;

// "ProposedBuildingBInfo": the forecasts of the second proposed building.
class IXMLVeltaBuildingInfo : public virtual plat::TXMLNode {
public:
    // These four names are also rows 116–119 of the utility table, where they are StudyCell
    // forwarders read from the reference study rather than from this node.
    virtual IXMLElementCoquillePtr Get_EnergyForecastElectricity() = 0;
    virtual IXMLElementCoquillePtr Get_EnergyForecastNaturalGas() = 0;
    virtual IXMLElementCoquillePtr Get_EnergyForecastPropane() = 0;
    virtual IXMLElementCoquillePtr Get_EnergyForecastMazout() = 0;
};
// Reached through row 159 of the utility table as an OwnSub child, so
// Get_InfoArchitecturaleElectromecanique returns this interface.
class IXMLInfoArchitecturaleElectromecanique : public virtual plat::TXMLNode {
public:
    virtual IXMLElementCoquillePtr Get_FichierJoint() = 0;
    virtual IXMLElementCoquillePtr Get_NomFichier() = 0;
    virtual IXMLElementCoquillePtr Get_DescBatiment() = 0;
    virtual IXMLElementCoquillePtr Get_DescSystemes() = 0;
    virtual IXMLElementCoquillePtr Get_DescEconomies() = 0;
};
// Reached through row 162 of the utility table as an OwnSub child; its one value is plain text.
class IXMLPMERefrigeration : public virtual plat::TXMLNode {
public:
    virtual std::string Get_Projet() = 0;
    virtual void Set_Projet(const std::string& Value) = 0;
};

// The members of the utility section in their order: X(Position, Kind, Element, Interface).
// Kinds: Own* read or write this section's child; Study* forward to the current reference study, Root* to
// the current root (the 156 forwarders); StudyDrop fetches the study's cell and drops it.
#define XJ_VELTA_MEMBERS(X) \
    X(1, OwnCell, ModeSaisi, _) \
    X(2, OwnCell, CodeFormulaire, _) \
    X(3, StudyCell, GenericElement1, _) \
    X(4, StudyDrop, GenericElement1, _) \
    X(5, StudyCell, AdmProjectNo, _) \
    X(6, StudyCell, AdmSoumissionCreationDate, _) \
    X(7, StudyCell, AdmProjectPhase, _) \
    X(8, StudyCell, AdmSimToolUsed, _) \
    X(9, StudyCell, ProjectClass, _) \
    X(10, StudyCell, AdmSoummisionReceptionDate, _) \
    X(11, StudyText, AdmVerificationComment, _) \
    X(12, StudyText, AdmReviewerName, _) \
    X(13, StudyText, AdmReviewerTelephone, _) \
    X(14, StudyText, AdmReviewerExtension, _) \
    X(15, StudyText, AdmReviewerEmail, _) \
    X(16, StudyText, AdmReviewerFirm, _) \
    X(17, StudyFlag, AdmTechicalValidated, _) \
    X(18, StudyFlag, AdmAdminValidated, _) \
    X(19, StudyFlag, AdmRequestChanges, _) \
    X(20, StudyCell, ProjectTitle, _) \
    X(21, StudyCell, Vocation, _) \
    X(22, StudyCell, RealVocation, _) \
    X(23, StudyCell, New, _) \
    X(24, StudyCell, Renovation, _) \
    X(25, StudyCell, Expansion, _) \
    X(26, StudyCell, Maintenance, _) \
    X(27, StudyCell, ProjectAdress1, _) \
    X(28, StudyCell, ProjectAdress2, _) \
    X(29, StudyCell, ProjectProvince, _) \
    X(30, StudyCell, ProjectPostalCode, _) \
    X(31, StudyCell, ProjectConstruction, _) \
    X(32, StudyCell, CodeSCIAN, _) \
    X(33, StudyCell, ClientXJAccountProject, _) \
    X(34, StudyCell, ClientAccountProject, _) \
    X(35, StudyCell, ProjectOtherOrgOther, _) \
    X(36, StudyCell, ProjectOtherEnergyOth, _) \
    X(37, StudyCell, ProjectTown, _) \
    X(38, StudyCell, ClientXJAccountProjectTarif, _) \
    X(39, StudyCell, ClientXJAccountNumber, _) \
    X(40, StudyCell, BTRateAvailable, _) \
    X(41, StudyCell, ProjectRun, _) \
    X(42, StudyCell, ProjectOtherOrg, _) \
    X(43, StudyCell, ProjectOtherEnergy, _) \
    X(44, StudyCell, WorkStatement, _) \
    X(45, StudyCell, ClientName, _) \
    X(46, StudyCell, ClientNumber, _) \
    X(47, StudyCell, BldgManager, _) \
    X(48, StudyCell, ClientAdmRecipientName, _) \
    X(49, StudyCell, ClientAdmRecipientTtile, _) \
    X(50, StudyCell, ClientAdmRecipientEmail, _) \
    X(51, StudyCell, ClientAdmRecipientTel, _) \
    X(52, StudyCell, ClientAdmRecipientTelExt, _) \
    X(53, StudyCell, ClientAdmRecipientNameGender, _) \
    X(54, StudyCell, ClientTechnicalManagerNameGender, _) \
    X(55, StudyCell, ClientTechnicalManagerEmail, _) \
    X(56, StudyCell, ClientTechnicalManagerName, _) \
    X(57, StudyCell, ClientTechnicalManagerTitle, _) \
    X(58, StudyCell, ClientTechnicalManagerTel, _) \
    X(59, StudyCell, ClientTechnicalManagerTelExt, _) \
    X(60, StudyCell, ClientMailingAdress1, _) \
    X(61, StudyCell, ClientMailingAdress2, _) \
    X(62, StudyCell, ClientMailingAdressProv, _) \
    X(63, StudyCell, ClientMailingAdressPostalCode, _) \
    X(64, StudyCell, ClientMailingAdressTown, _) \
    X(65, StudyCell, ClientMailingAdressIsSite, _) \
    X(66, StudyCell, ClientTechMailingAdress1, _) \
    X(67, StudyCell, ClientTechMailingAdress2, _) \
    X(68, StudyCell, ClientTechMailingAdressProv, _) \
    X(69, StudyCell, ClientTechMailingAdressPostalCode, _) \
    X(70, StudyCell, ClientTechMailingAdressTown, _) \
    X(71, StudyCell, ClientTechMailingAdressIsSite, _) \
    X(72, StudyCell, ClientTechMailingAdressIsClientAdm, _) \
    X(73, StudyCell, PrescNo, _) \
    X(74, StudyCell, PrescNatureActivite, _) \
    X(75, StudyCell, PrescCompanyName, _) \
    X(76, StudyCell, PrescRespName, _) \
    X(77, StudyCell, PrescRespFonction, _) \
    X(78, StudyCell, PrescRespTel, _) \
    X(79, StudyCell, PrescRespTelExt, _) \
    X(80, StudyCell, PrescRespEMail, _) \
    X(81, StudyCell, PrescRespGender, _) \
    X(82, StudyCell, PrescRespTitle, _) \
    X(83, StudyCell, PrescRespNumber, _) \
    X(84, StudyCell, PrescMailingAdress1, _) \
    X(85, StudyCell, PrescMailingAdress2, _) \
    X(86, StudyCell, PrescMailingAdressProv, _) \
    X(87, StudyCell, PrescMailingAdressPostalCode, _) \
    X(88, StudyCell, PrescMailingAdressTown, _) \
    X(89, StudyCell, PrescMailingAdressIsSite, _) \
    X(90, StudyCell, EnergyHistoryElectricity, _) \
    X(91, StudyCell, EnergyHistoryNaturalGas, _) \
    X(92, StudyCell, EnergyHistoryPropane, _) \
    X(93, StudyCell, EnergyHistoryMazout2, _) \
    X(94, StudyCell, EnergyHistoryMazout6, _) \
    X(95, StudyCell, EnergyHistoryElectricityCosts, _) \
    X(96, StudyCell, EnergyHistoryNaturalGasCosts, _) \
    X(97, StudyCell, EnergyHistoryPropaneCosts, _) \
    X(98, StudyCell, EnergyHistoryMazout2Costs, _) \
    X(99, StudyCell, EnergyHistoryMazout6Costs, _) \
    X(100, StudyCell, EEnergyElectricityR, _) \
    X(101, StudyCell, EEnergyNaturalGasR, _) \
    X(102, StudyCell, EEnergyPropaneR, _) \
    X(103, StudyCell, EEnergyMazoutR, _) \
    X(104, StudyCell, EEnergyElectricityX, _) \
    X(105, StudyCell, EEnergyNaturalGasX, _) \
    X(106, StudyCell, EEnergyPropaneX, _) \
    X(107, StudyCell, EEnergyMazoutX, _) \
    X(108, StudyCell, EEnergyElectricityN, _) \
    X(109, StudyCell, EEnergyElectricityNCorrected, _) \
    X(110, StudyCell, EEnergyNaturalGasN, _) \
    X(111, StudyCell, EEnergyNaturalGasNCorrected, _) \
    X(112, StudyCell, EEnergyPropaneN, _) \
    X(113, StudyCell, EEnergyPropaneNCorrected, _) \
    X(114, StudyCell, EEnergyMazoutN, _) \
    X(115, StudyCell, EEnergyMazoutNCorrected, _) \
    X(116, StudyCell, EnergyForecastElectricity, _) \
    X(117, StudyCell, EnergyForecastNaturalGas, _) \
    X(118, StudyCell, EnergyForecastPropane, _) \
    X(119, StudyCell, EnergyForecastMazout, _) \
    X(120, StudyCell, EEMesureOtherCosts, _) \
    X(121, StudyCell, EEMesureEquipmentCosts, _) \
    X(122, StudyCell, EEMesureInstallationCosts, _) \
    X(123, StudyCell, EEMesureTotalCosts, _) \
    X(124, StudyCell, TotalCosts, _) \
    X(125, StudyCell, AideFinanciere, _) \
    X(126, StudyCell, AidekWh, _) \
    X(127, StudyCell, NetEnergySavings, _) \
    X(128, StudyCell, NetEnergySavingsPct, _) \
    X(129, StudyCell, TotalConsumption, _) \
    X(130, StudyCell, ProjectCosts, _) \
    X(131, StudyCell, EEMesureOtherCostsData, _) \
    X(132, StudyCell, ProjectCostsData, _) \
    X(133, StudyCell, EnergyHistoryElectricityFrom, _) \
    X(134, StudyCell, EnergyHistoryNaturalGasFrom, _) \
    X(135, StudyCell, EnergyHistoryPropaneFrom, _) \
    X(136, StudyCell, EnergyHistoryMazout2From, _) \
    X(137, StudyCell, EnergyHistoryMazout6From, _) \
    X(138, StudyCell, MesuresGenerated, _) \
    X(139, StudyCell, GeneratedNetElectricSaving, _) \
    X(140, StudyCell, GeneratedNetGazSaving, _) \
    X(141, StudyCell, GeneratedNetPropaneSaving, _) \
    X(142, StudyCell, GeneratedNetMazoutSaving, _) \
    X(143, StudyCell, TotalNetElectricSaving, _) \
    X(144, StudyCell, TotalNetGazSaving, _) \
    X(145, StudyCell, TotalNetPropaneSaving, _) \
    X(146, StudyCell, TotalNetMazoutSaving, _) \
    X(147, StudyNetwork, DistributionNetwork, _) \
    X(148, RootInt, AcceptedAdm, _) \
    X(149, OwnCell, VeltaEnabled, _) \
    X(150, OwnCell, SurveyCost, _) \
    X(151, OwnCell, BuildingCategory, _) \
    X(152, OwnCell, IsEligible, _) \
    X(153, OwnCell, NiveauService, _) \
    X(154, OwnSub, AdministrativeInfoValidation, IXMLValidationInformation) \
    X(155, OwnSub, ExternalProjectValidation, IXMLValidationInformation) \
    X(156, OwnSub, InternalProjectValidation, IXMLValidationInformation) \
    X(157, OwnSub, ProposedBuildingBInfo, IXMLVeltaBuildingInfo) \
    X(158, OwnInt, ProjectCount, _) \
    X(159, OwnSub, InfoArchitecturaleElectromecanique, IXMLInfoArchitecturaleElectromecanique) \
    X(160, OwnCell, InformationConfirmed, _) \
    X(161, OwnText, PMEMainProjectData, _) \
    X(162, OwnSub, PMERefrigeration, IXMLPMERefrigeration) \
    X(163, OwnPMEProjets, PMEProjets, _) \
    X(164, OwnRAX, RAXMeasures, _) \
    X(165, RootIntSet, AcceptedAdm, _) \
    X(166, StudyTextSet, AdmVerificationComment, _) \
    X(167, StudyTextSet, AdmReviewerName, _) \
    X(168, StudyTextSet, AdmReviewerTelephone, _) \
    X(169, StudyTextSet, AdmReviewerExtension, _) \
    X(170, StudyTextSet, AdmReviewerEmail, _) \
    X(171, StudyTextSet, AdmReviewerFirm, _) \
    X(172, StudyFlagSet, AdmTechicalValidated, _) \
    X(173, StudyFlagSet, AdmAdminValidated, _) \
    X(174, StudyFlagSet, AdmRequestChanges, _) \
    X(175, OwnTextSet, PMEMainProjectData, _) \
    X(176, OwnIntSet, ProjectCount, _) \
    X(177, Repair, Repair, _)

// The names of the section's own cells.
#define XJ_VELTA_TAG_NAME(Pos, Kind, E, T) XJ_VELTA_TAG_NAME_##Kind(E)
// Only OwnCell and OwnSub rows name a tag; every other kind expands to nothing. That is why rows
// repeating an element (AcceptedAdm, PMEMainProjectData, ProjectCount, the Adm* study members)
// define no duplicate constant. Of the 177 rows, 14 produce a name: 8 OwnCell and 6 OwnSub.
#define XJ_VELTA_TAG_NAME_OwnCell(E) XJ_TAG_NAME_Cell(E)
// Forwarding kinds need no tag of this section because their element lives in the study or root. A
// kind added to the table still needs an entry here, even an empty one, or the pasted macro name
// is undefined.
#define XJ_VELTA_TAG_NAME_StudyCell(E)
#define XJ_VELTA_TAG_NAME_StudyDrop(E)
#define XJ_VELTA_TAG_NAME_StudyText(E)
#define XJ_VELTA_TAG_NAME_StudyFlag(E)
#define XJ_VELTA_TAG_NAME_StudyNetwork(E)
#define XJ_VELTA_TAG_NAME_RootInt(E)
#define XJ_VELTA_TAG_NAME_OwnSub(E) XJ_TAG_NAME_Cell(E)
// OwnInt and OwnText read this section's own children yet emit no constant, so their element names
// are absent from tags::velta.
#define XJ_VELTA_TAG_NAME_OwnInt(E)
#define XJ_VELTA_TAG_NAME_OwnText(E)
#define XJ_VELTA_TAG_NAME_OwnPMEProjets(E)
#define XJ_VELTA_TAG_NAME_OwnRAX(E)
#define XJ_VELTA_TAG_NAME_RootIntSet(E)
#define XJ_VELTA_TAG_NAME_StudyTextSet(E)
#define XJ_VELTA_TAG_NAME_StudyFlagSet(E)
#define XJ_VELTA_TAG_NAME_OwnTextSet(E)
#define XJ_VELTA_TAG_NAME_OwnIntSet(E)
#define XJ_VELTA_TAG_NAME_Repair(E)
namespace tags::velta {
// Expanded inside the namespace, so each generated name is qualified as tags::velta::E; the
// template evaluator reads tags::velta::NiveauService this way.
XJ_VELTA_MEMBERS(XJ_VELTA_TAG_NAME)
}   // namespace tags::velta
// The sections of "Project" read by name, and the cells of a building's "...BuildingBInfo".
namespace tags::project {
// The template evaluator looks these sections up with the literals "Project" and "Velta" rather
// than these constants, so renaming an element means changing both places.
inline constexpr TXmlTag Velta{"Velta"};
inline constexpr TXmlTag DOV{"DOV"};
}   // namespace tags::project
namespace tags::veltaBuildingInfo {
// Same names as the four IXMLVeltaBuildingInfo getters.
inline constexpr TXmlTag EnergyForecastElectricity{"EnergyForecastElectricity"};
inline constexpr TXmlTag EnergyForecastNaturalGas{"EnergyForecastNaturalGas"};
inline constexpr TXmlTag EnergyForecastPropane{"EnergyForecastPropane"};
inline constexpr TXmlTag EnergyForecastMazout{"EnergyForecastMazout"};
}   // namespace tags::veltaBuildingInfo

// The two modes differ only in the Tail pasted after the parameter list: "= 0" for the interface,
// override for TXMLVeltaProject. Every expansion here ignores Pos. T is used only by OwnSub, and
// the other rows pass _ as a placeholder.
#define XJ_VELTA_SIG(Pos, Kind, E, T) XJ_VELTA_SIG_##Kind(E, T, = 0)
#define XJ_VELTA_OVERRIDE(Pos, Kind, E, T) XJ_VELTA_SIG_##Kind(E, T, override)
// Each per-kind macro supplies its own semicolon, so one table row expands to one complete
// declaration.
#define XJ_VELTA_SIG_OwnCell(E, T, Tail) virtual IXMLElementCoquillePtr Get_##E() Tail;
#define XJ_VELTA_SIG_StudyCell(E, T, Tail) virtual IXMLElementCoquillePtr Get_##E() Tail;
// StudyDrop generates Fetch plus the element name rather than Get_, so GenericElement1 can appear
// in rows 3 and 4 without the two members colliding.
#define XJ_VELTA_SIG_StudyDrop(E, T, Tail) virtual void Fetch##E() Tail;
#define XJ_VELTA_SIG_StudyText(E, T, Tail) virtual std::string Get_##E() Tail;
#define XJ_VELTA_SIG_StudyFlag(E, T, Tail) virtual bool Get_##E() Tail;
#define XJ_VELTA_SIG_StudyNetwork(E, T, Tail) virtual IXMLEC_DistributionNetworkPtr Get_##E() Tail;
// RootInt here and RootIntSet below both use AcceptedAdm, giving a Get_/Set_ pair on the root.
#define XJ_VELTA_SIG_RootInt(E, T, Tail) virtual int Get_##E() Tail;
// Returns the interface named in the row's fourth column. For example, row 157 gives
// std::shared_ptr<IXMLVeltaBuildingInfo> Get_ProposedBuildingBInfo().
#define XJ_VELTA_SIG_OwnSub(E, T, Tail) virtual std::shared_ptr<T> Get_##E() Tail;
#define XJ_VELTA_SIG_OwnInt(E, T, Tail) virtual int Get_##E() Tail;
#define XJ_VELTA_SIG_OwnText(E, T, Tail) virtual std::string Get_##E() Tail;
#define XJ_VELTA_SIG_OwnPMEProjets(E, T, Tail) virtual std::shared_ptr<IXMLPMEProjets> Get_##E() Tail;
#define XJ_VELTA_SIG_OwnRAX(E, T, Tail) virtual std::shared_ptr<plat::TXMLNode> Get_##E() Tail;
// The *Set kinds yield Set_ members named after their element, so a setter row pairs with its
// getter only when both rows use the same element. The table keeps every setter in rows 165–176,
// after all getters.
#define XJ_VELTA_SIG_RootIntSet(E, T, Tail) virtual void Set_##E(int Value) Tail;
#define XJ_VELTA_SIG_StudyTextSet(E, T, Tail) virtual void Set_##E(const std::string& Value) Tail;
#define XJ_VELTA_SIG_StudyFlagSet(E, T, Tail) virtual void Set_##E(bool Value) Tail;
#define XJ_VELTA_SIG_OwnTextSet(E, T, Tail) virtual void Set_##E(const std::string& Value) Tail;
#define XJ_VELTA_SIG_OwnIntSet(E, T, Tail) virtual void Set_##E(int Value) Tail;
// Repair ignores both arguments and fixes its own name, so a second Repair row would redeclare the
// same member and fail to compile.
#define XJ_VELTA_SIG_Repair(E, T, Tail) virtual void Repair() Tail;

// Every member is pure virtual through XJ_VELTA_SIG; TXMLVeltaProject overrides them by expanding
// the same table.
class IXMLVeltaProject : public virtual plat::TXMLNode {
public:
    XJ_VELTA_MEMBERS(XJ_VELTA_SIG)
};
// Derogations is a list view over child entries, while the other four getters each return a single
// section node.
class IXMLProject : public virtual plat::TXMLNode {
public:
    virtual IXMLDerogationListPtr Get_Derogations() = 0;
    virtual IXMLVeltaProjectPtr Get_Velta() = 0;
    virtual IXMLDOVProjectPtr Get_DOV() = 0;
    virtual IXMLIIEProjectPtr Get_IIE() = 0;
    virtual IXMLProgXJInfoPtr Get_ProgXJInfo() = 0;
};

// RegisterChildClasses is where a child element name is given its class, as
// TXMLRequiredDocumentTemplate does for its nested template list.
class TXMLDerogation : public virtual IXMLDerogation {
public:
    std::string Get_ID() override;
    int Get_Value() override;
    int Get_Version() override;
    std::shared_ptr<IXMLValidationInformation> Get_ValidationInformation() override;
    void Set_ID(const std::string& Value) override;
    void Set_Value(int Value) override;
    void Set_Version(int Value) override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// FindByID only looks, so a caller that needs an entry for a new ID must create it with Add or
// Insert after a null result.
class TXMLDerogationList : public virtual IXMLDerogationList {
public:
    IXMLDerogationPtr Get_Item(int Index) override;
    IXMLDerogationPtr FindByID(const std::string& ID) override;   // exact, first in order; adds nothing
    IXMLDerogationPtr Add() override;
    IXMLDerogationPtr Insert(int Index) override;
    void RemoveZeroDerogations() override;
    int GetUsedCount() override;
};

// The forecast cells are this node's own children and are registered in its RegisterChildClasses.
class TXMLVeltaBuildingInfo : public virtual IXMLVeltaBuildingInfo {
public:
    IXMLElementCoquillePtr Get_EnergyForecastElectricity() override;
    IXMLElementCoquillePtr Get_EnergyForecastNaturalGas() override;
    IXMLElementCoquillePtr Get_EnergyForecastPropane() override;
    IXMLElementCoquillePtr Get_EnergyForecastMazout() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

class TXMLInfoArchitecturaleElectromecanique : public virtual IXMLInfoArchitecturaleElectromecanique {
public:
    IXMLElementCoquillePtr Get_FichierJoint() override;
    IXMLElementCoquillePtr Get_NomFichier() override;
    IXMLElementCoquillePtr Get_DescBatiment() override;
    IXMLElementCoquillePtr Get_DescSystemes() override;
    IXMLElementCoquillePtr Get_DescEconomies() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
};

// Unlike its siblings, it declares no child registrations; its one value travels as plain text.
class TXMLPMERefrigeration : public virtual IXMLPMERefrigeration {
public:
    std::string Get_Projet() override;
    void Set_Projet(const std::string& Value) override;
};

// The forwarding members raise eKALException "Aucun projet ouvert." when there is no project services
// object, no open project or no reference variant, before anything is created. "PMEProjets" has no list
// (none); "RAXMeasures" is a plain node. Repair re-validates "BuildingCategory" against its choice list.
class TXMLVeltaProject : public virtual IXMLVeltaProject {
public:
    // Expands to one override per table row, in table order, matching IXMLVeltaProject member for
    // member.
    XJ_VELTA_MEMBERS(XJ_VELTA_OVERRIDE)

    // The open project's root and reference study, looked up on every call.
    static IXMLVocationContainerPtr GetCurrentRoot();
    static IXMLEtudeContainerPtr GetCurrentStudy();

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;

private:
    // No item element is defined for "PMEProjets": no list object is ever made, the accessor answers none.
    std::shared_ptr<IXMLPMEProjets> FPMEProjets;
};

class TXMLProject : public virtual IXMLProject {
public:
    // Returns the member as held: until something assigns FDerogations, it is an empty shared_ptr
    // and callers get null.
    IXMLDerogationListPtr Get_Derogations() override { return FDerogations; }
    IXMLVeltaProjectPtr Get_Velta() override;
    IXMLDOVProjectPtr Get_DOV() override;
    IXMLIIEProjectPtr Get_IIE() override;
    IXMLProgXJInfoPtr Get_ProgXJInfo() override;

protected:
    void RegisterChildClasses(plat::TXMLRegistrations& r) const override;
    // Overridden alongside FDerogations, the only data member of this class.
    void AfterConstruction() override;

private:
    IXMLDerogationListPtr FDerogations;   // the list view over this element's "Derogation" children
};
