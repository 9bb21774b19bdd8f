#pragma once
// What the family's project root, its building variants and the project container ask of the project
// services: the template, the choice lists, the user's options, the busy and update state, and the two
// questions of an upgrade. The project services install themselves at start-up (non-owning; nullptr
// detaches). Without them: no template, no list, options off, nothing is told, and every question is
// answered No.
#include <memory>
#include <string>
#include <string_view>

#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.StaticDeclaration.h"
#include "XJ.EE.XML.Building.TagNames.h"
#include "XJ.EE.XML.Interfaces.h"

class TXJItemList;
class TXJProject;

class IXJRootContainerHost {
public:
    virtual ~IXJRootContainerHost() = default;
    virtual IXMLVocationContainerPtr TemplateRoot() = 0;
    virtual std::shared_ptr<plat::XmlDocument> TemplateDoc() = 0;
    virtual TXJItemList* GetList(const std::string& Name) = 0;   // none (after telling the user) when unknown
    virtual bool AutoFillOption() = 0;
    virtual bool ShowAllWarnings() = 0;
    virtual void SetProjectKind(TXJProjectKind Kind) = 0;
    virtual bool IsProjectLoading() = 0;
    virtual void SetIsProjectLoading(bool Value) = 0;
    virtual void SetProjectUpdatedDuringOpen(bool Value) = 0;
    virtual void ClearUpdateFlags() = 0;
    // The flavour that takes streams of an older version without asking.
    virtual bool AcceptsStreamUpgrades() = 0;
    // The reference study's "New" of the project the services hold; false without one.
    virtual bool CurrentProjectIsNew() = 0;
    // The simulation model object, for the model's defaults; none before start-up.
    virtual TXJProject* SimulationProject() = 0;
    // The upgrade confirmation (the validated form when Validated); True for Yes.
    virtual bool ConfirmUpgrade(bool Validated) = 0;
    // The save-as dialog proposing Proposed; False when cancelled.
    virtual bool AskSaveAsName(const std::string& Proposed, std::string& Chosen) = 0;
    // The services' silent mode (an upgrade without dialogs) and the flags of what the upgrade did.
    virtual bool SilentMode() { return false; }
    virtual void AddUpdateFlag(TXJUpdateFlag /*Flag*/) {}
    // The services' product, for the steps that belong to one product only.
    virtual TXJFlavour Flavour() { return flUnknown; }
};

void SetRootContainerHost(IXJRootContainerHost* Host);
IXJRootContainerHost* GetRootContainerHost();

// A value cell child of an element by its tag-table constant, created when missing (the accessors' rule). The child must be registered
// as a cell by its parent's class: otherwise EIntfCastError.
IXMLElementCoquillePtr CellOf(plat::TXMLNode& Parent, TXmlTag Name);
// Readers with the document's defaults for an empty cell (0, False, "").
double CellAsDouble(plat::TXMLNode& Parent, TXmlTag Name);
double CellNumber(plat::TXMLNode& Parent, TXmlTag Name);   // Get_ValueDouble
int CellAsInteger(plat::TXMLNode& Parent, TXmlTag Name);
int CellAsId(plat::TXMLNode& Parent, TXmlTag Name);
bool CellAsBoolean(plat::TXMLNode& Parent, TXmlTag Name);
std::string CellAsString(plat::TXMLNode& Parent, TXmlTag Name);

// A child's text read without adding the child: "" when it is missing or empty.
std::string TextOf(const plat::TXMLNode& Node, std::string_view Name);
// A value's text: "" for Null and Empty.
std::string TextOf(const plat::Variant& Value);
