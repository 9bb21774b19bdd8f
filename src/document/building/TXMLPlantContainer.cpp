/*
 * Helpers shared by the boiler and chiller group lists: finding the document root and its version,
 * the naming, confirmation and refusal dialogs, the model project, a study's New flag and deep
 * copies of items.
 */
#include "TXMLPlantContainer.h"

#include "Plat.UIServices.h"
#include "TXMLElementCoquille.h"
#include "XJ.EE.CaptionsRes.h"
#include "XJ.EE.KAL.Types.h"
#include "XJ.EE.Sim.Types.h"
#include "XJ.EE.XML.RootServices.h"
#include "XJ.EE.XML.VersionTexts.h"
#include "XJ.EE.kallib.h"
#include "XJ.Localization.h"

std::string ElementId(const plat::TXMLNode& Element) { return std::string(Element.FindChildRef("Id").Text()); }

namespace plant {

IXMLVocationContainerPtr RootOfList(const plat::TXMLNode& List)
{
    // The list's parent is the container; two more steps reach VocationItem and then the root, and
    // a missing parent anywhere gives null.
    std::shared_ptr<plat::TXMLNode> node = List.ParentNode();
    for (int step = 0; node && step < 2; ++step) node = node->ParentNode();
    return std::dynamic_pointer_cast<IXMLVocationContainer>(node);
}

bool VersionAddsGroups(const plat::TXMLNode& List)
{
    auto root = RootOfList(List);
    const std::string version = root ? std::string(root->FindChildRef("Version").Text()) : std::string();
    return CompareVersionStrings(version, "4.1") >= 0;
}

void RefuseAddition(const std::string& Message)
{
    IXJRootContainerHost* host = GetRootContainerHost();
    // In silent mode no dialog is shown: the error flag is recorded and the exception ends the
    // update.
    if (host && host->SilentMode()) {
        host->AddUpdateFlag(ufError);
        throw eKALException("Erreur durant la mise a jour silentieuse");
    }
    FrameMessageDlg(Message, plat::mtWarning, {plat::mbOK}, 0);
}

bool AskNewName(const std::string& Caption, const std::string& Prompt, std::string& Name)
{
    // Name is overwritten with the localized untitled text before the dialog, so the caller's
    // value is not proposed.
    Name = GetLocalizer().GetRessString(&STRSanstitre);
    return InputQueryDlg(Caption, Prompt, Name);
}

bool AskName(const std::string& Caption, const std::string& Prompt, std::string& Name)
{
    return InputQueryDlg(Caption, Prompt, Name);
}

bool AskYesNo(const std::string& Question)
{
    return FrameMessageDlg(Question, plat::mtConfirmation, {plat::mbYes, plat::mbNo}, 0) == plat::mrYes;
}

bool ConfirmDeletion(const std::string& Name)
{
    return AskYesNo("Confirmez la suppression de « " + Name + " » s'il vous plaît.");
}

std::string NewItemId() { return NewUniqueID(); }

TXJTemperatureLevelType RefrigerationLevelType(int Level)
{
    switch (Level) {
    case 0: return rtlLow;
    case 1: return rtlMedium;
    case 2: return rtlHigh;
    default: return rtlNone;
    }
}

IXMLCVCPtr PackagedMonozoneSystem(const IXMLZonePtr& Zone)
{
    auto system = Zone ? Zone->GetCVC() : nullptr;
    if (!system || !system->IsPackaged() || !system->IsMonozone() || system->IsMakeUpAir()) return nullptr;
    return system;
}

int RefrigerationRecoveryDefault(const IXMLZonePtr& Zone)
{
    // The result is 0 for a new construction and 2501 otherwise; a null zone passes a null
    // vocation, which StudyIsNew reads as not new.
    return StudyIsNew(Zone ? Zone->GetVocation() : nullptr) ? 0 : 2501;
}

TXJProject* ModelProject()
{
    IXJRootContainerHost* host = GetRootContainerHost();
    return host ? host->SimulationProject() : nullptr;
}

bool StudyIsNew(const IXMLVocationPtr& Vocation)
{
    auto study = Vocation ? Vocation->FindChildNode("Etude") : nullptr;
    auto cell =
        study ? std::dynamic_pointer_cast<IXMLElementCoquille>(study->FindChildNode(tags::etude::New)) : nullptr;
    // A missing variant, study or New cell reads as false; FindChildNode adds nothing to the
    // document.
    return cell && cell->ValueAsBoolean(false);
}

std::shared_ptr<plat::TXMLNode> AppendCopy(plat::TXMLNode& List, const plat::TXMLNode& Item)
{
    return List.AppendNode(Item.CloneNode(true));
}

}   // namespace plant
